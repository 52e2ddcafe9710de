#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SliderWidget;
class TextWidget;
}  // namespace Engine

namespace Brevant::Support {

// The puzzle's developer read-out, shown only with the puzzle's debug display switch: the combo
// window's time on a slider and in a text, and the frame's figures in a second text.
class DebugView : public Engine::Component {
public:
    Engine::Ref<Engine::SliderWidget> _debug_ComboTimer;
    Engine::Ref<Engine::TextWidget> _debug_ComboTimerText;
    Engine::Ref<Engine::TextWidget> _debug_MemoryText;

    // The slider shows the passed ratio while some time has passed, else 0.
    void SetComboTimer(float timePassed, float passedRatio, float maxTime);
    void SetDebugText(std::string_view text);
};

}  // namespace Brevant::Support
