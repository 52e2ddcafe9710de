#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "puzzle/stage/PuzzleDebugFigures.h"

namespace Engine {
class SliderWidget;
class TextWidget;
}  // namespace Engine

namespace Brevant::Support {

// The puzzle's developer read-out, shown only with the puzzle's debug display switch: the combo
// window's time on a slider and in a text, and in a second text the process's memory, the frame rate
// and frame time, and the play's own figures.
class DebugView : public Engine::Component {
public:
    Engine::Ref<Engine::SliderWidget> _debug_ComboTimer;
    Engine::Ref<Engine::TextWidget> _debug_ComboTimerText;
    Engine::Ref<Engine::TextWidget> _debug_MemoryText;

    // The slider shows the passed ratio while some time has passed, else 0.
    void SetComboTimer(float timePassed, float passedRatio, float maxTime);
    void SetDebugText(std::string_view text);

    // The memory figures are read again after this many seconds: each reading asks the device.
    static constexpr double MemoryInterval = 1.0;

    // One frame of the play with the process's figures.
    void Show(const Scenes::Puzzle::PuzzleDebugFigures& figures);

    // "Memory <used> KB / <installed> KB (<share>%)"; a figure the device would not give reads "?", and
    // the share is left out without both.
    static std::string MemoryText(std::optional<std::int64_t> usedKilobytes,
                                  std::optional<std::int64_t> systemKilobytes);
    // "FPS <rate>  Frame <ms> ms": the rate from the frame's length (0 for a frame of no length) and the
    // time the last frame's work took.
    static std::string FrameText(float frameSeconds, double workMilliseconds);

private:
    std::string memoryText;
    double memoryReadAt = 0.0;
};

}  // namespace Brevant::Support
