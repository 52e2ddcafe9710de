#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Support {

// The object template of the puzzle's developer read-out: an overlay canvas of its own, in the units of
// a 750 by 1334 screen, that takes no taps, with a dark box in the top left corner holding the combo
// window's slider and text and the figures' text under them, all wired to the root's `DebugView`.
class DebugViewTemplate {
public:
    static constexpr const char* Path = "Puzzle/DebugView";
    static constexpr float BoxWidth = 360.0f;
    static constexpr float BoxHeight = 300.0f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Support
