#include "devtools/DebugView.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Support {
namespace {

using Solvane::NativeInterfaces::NativeUtilitiesPluginInterface;

// A device that refuses the question has no figure to show.
std::optional<std::int64_t> figure(std::optional<std::int64_t> (*ask)()) {
    try {
        return ask();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string kilobytes(std::optional<std::int64_t> value) {
    return value ? std::to_string(*value) + "KB" : std::string("-");
}

}  // namespace

void DebugView::SetComboTimer(float timePassed, float passedRatio, float maxTime) {
    if (Engine::SliderWidget* slider = _debug_ComboTimer.Get()) {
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

std::string DebugView::MemoryLine() {
    const auto used = figure(&NativeUtilitiesPluginInterface::GetUsedMemorySize);
    const auto system = figure(&NativeUtilitiesPluginInterface::GetSystemMemorySize);
    std::string line = "Memory " + kilobytes(used) + " / " + kilobytes(system);
    if (used && system && *system > 0) {
        line += " (" + std::to_string(*used * 100 / *system) + "%)";
    }
    return line;
}

}  // namespace Brevant::Support
