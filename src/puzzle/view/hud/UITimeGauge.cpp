#include "puzzle/view/hud/UITimeGauge.h"

#include <string>

#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"

namespace Brevant::Scenes::Puzzle {

// The scene wires the text after the component is made; a time handed over before the first frame
// stays.
void UITimeGauge::OnStart() {
    if (Engine::TextWidget* text = _timerText.Get(); text && oldValue < 0) {
        text->SetText("0");
    }
}

int32_t UITimeGauge::ShownSeconds(float rate, float fullTime) {
    float seconds = rate * fullTime;
    // The last fraction of a second still reads as a second left, so 0 shows only once time is up.
    if (rate > 0.0f && rate < 1.0f && seconds > 0.1f) {
        seconds += 1.0f;
    }
    return static_cast<int32_t>(seconds);
}

void UITimeGauge::UpdateTimerValue(float rate, float fullTime) {
    Engine::SliderWidget* slider = _timeSlider.Get();
    if (fullTime >= EndlessTime) {
        if (slider) {
            slider->SetNormalizedValue(1.0f);
        }
        showText(static_cast<int32_t>(EndlessTime));
        return;
    }
    if (slider) {
        slider->SetNormalizedValue(rate);
    }
    showText(ShownSeconds(rate, fullTime));
}

void UITimeGauge::showText(int32_t seconds) {
    if (seconds == oldValue) {
        return;
    }
    oldValue = seconds;
    if (Engine::TextWidget* text = _timerText.Get()) {
        text->SetText(std::to_string(seconds));
    }
}

}  // namespace Brevant::Scenes::Puzzle
