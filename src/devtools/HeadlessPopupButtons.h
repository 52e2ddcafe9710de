#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {
class Component;
}

namespace Brevant::Support {

// Where a visit from Home's menu taps: the menu button of Home's header, a named button of a popup's
// contents, a popup's close; none while a finger would not reach it.
class HeadlessPopupButtons {
public:
    static std::optional<Engine::Vec2> ButtonIn(const Engine::Component* contents, const char* name);
    static std::optional<Engine::Vec2> FrameClose(const Engine::Component* contents);
    // Home's own header's, not one a screen before it left behind.
    static std::optional<Engine::Vec2> HeaderMenu();
    // Whether Home stands with its chain ended, no popup moving and nothing over it.
    static bool HomeStandsFree();
};

}  // namespace Brevant::Support
