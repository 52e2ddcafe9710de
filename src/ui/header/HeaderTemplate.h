#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// "Common/Header", the strip along the top of the out-game screens: the menu button, the hearts with
// their reserve, timer and shop button, gold, jewels with their shop button, and the star count; a
// heart above the counter rises and fades when a play takes one.
class HeaderTemplate {
public:
    static constexpr float BarHeight = 96.0f;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
