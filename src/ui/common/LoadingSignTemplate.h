#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The app-wide busy sign: a screen canvas that takes touches while shown, with the sign's picture in the
// lower right corner, and the row of three small characters above the centre that a prepared play shows.
class LoadingSignTemplate {
public:
    static constexpr int HideWaitFrames = 3;
    static constexpr float SignSize = 96.0f;
    static constexpr float CornerMargin = 24.0f;
    static constexpr float TumbleonSize = 120.0f;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
