/*
 * Writes the puzzle's debug figures to a combo slider and to two text widgets. Show is the
 * per-update entry: it derives the combo time, refreshes the memory line at intervals and joins it
 * with the frame line and the puzzle's own text. Widgets that are not set are skipped.
 */
#include "devtools/DebugView.h"

#include <cstdio>

#include "engine/loop/FrameTimes.h"
#include "engine/loop/Time.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/text/CompositeFormat.h"
#include "platform/NativeCallFailure.h"

namespace Brevant::Support {
namespace {

using Solvane::NativeInterfaces::NativeUtilitiesPluginInterface;

// A failed native call becomes an empty value, which figure prints as "?". Other exceptions pass
// through.
template <class Read>
std::optional<std::int64_t> measured(Read read) {
    try {
        return read();
    } catch (const Platform::NativeCallFailure&) {
        return std::nullopt;
    }
}

std::string figure(std::optional<std::int64_t> value) {
    return value ? std::to_string(*value) : std::string("?");
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void DebugView::SetComboTimer(float timePassed, float passedRatio, float maxTime) {
    if (Engine::SliderWidget* slider = _debug_ComboTimer.Get()) {
        // Set without notifying, so that showing the timer does not trigger the slider's change
        // listeners.
        slider->SetValueWithoutNotify(timePassed > 0.0f ? passedRatio : 0.0f);
    }
    if (Engine::TextWidget* text = _debug_ComboTimerText.Get()) {
        text->SetText(Solvane::CompositeFormat::Format("Combo : {0} / {1}", timePassed, maxTime));
    }
}

void DebugView::SetDebugText(std::string_view text) {
    if (Engine::TextWidget* memory = _debug_MemoryText.Get()) {
        memory->SetText(text);
    }
}

void DebugView::Show(const Scenes::Puzzle::PuzzleDebugFigures& figures) {
    // The figures hold the time left, so the time passed is the difference: length 3.0 with 1.2
    // left gives 1.8.
    SetComboTimer(figures.comboLength - figures.comboRestTime, figures.comboRate, figures.comboLength);
    const double now = Engine::Time::RealtimeSinceStartup();
    // The empty text forces a reading on the first call. Later calls reuse the text until
    // MemoryInterval has passed, which keeps the native calls out of most frames.
    if (memoryText.empty() || now - memoryReadAt >= MemoryInterval) {
        memoryText = MemoryText(measured([] { return NativeUtilitiesPluginInterface::GetUsedMemorySize(); }),
                                measured([] { return NativeUtilitiesPluginInterface::GetSystemMemorySize(); }));
        memoryReadAt = now;
    }
    SetDebugText(memoryText + "\n" +
                 FrameText(Engine::Time::UnscaledDeltaTime(), Engine::FrameTimes::LastMilliseconds()) + "\n" +
                 figures.text);
}

std::string DebugView::MemoryText(std::optional<std::int64_t> usedKilobytes,
                                  std::optional<std::int64_t> systemKilobytes) {
    std::string text = "Memory " + figure(usedKilobytes) + " KB / " + figure(systemKilobytes) + " KB";
    // The share needs both readings and a total above zero, which also rules out a division by
    // zero. 512000 of 2048000 KB adds " (25.0%)".
    if (usedKilobytes && systemKilobytes && *systemKilobytes > 0) {
        const double share = 100.0 * static_cast<double>(*usedKilobytes) / static_cast<double>(*systemKilobytes);
        text += " (" + fixed(share, 1) + "%)";
    }
    return text;
}

std::string DebugView::FrameText(float frameSeconds, double workMilliseconds) {
    // A frame time of zero shows a rate of 0.0 instead of dividing by it; 0.02 seconds gives 50.0.
    // The milliseconds are a separate measurement, not derived from this rate.
    const double rate = frameSeconds > 0.0f ? 1.0 / static_cast<double>(frameSeconds) : 0.0;
    return "FPS " + fixed(rate, 1) + "  Frame " + fixed(workMilliseconds, 1) + " ms";
}

}  // namespace Brevant::Support
