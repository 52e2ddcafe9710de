#include "devtools/DebugView.h"

#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Support {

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

}  // namespace Brevant::Support
