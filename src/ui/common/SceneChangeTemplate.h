#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The app-wide curtain: a screen canvas with the tiled curtain pattern drawn by the curtain shader, the
// row of three team icons in the middle, and the icons of every group's members.
class SceneChangeTemplate {
public:
    static constexpr float IconSize = 160.0f;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
