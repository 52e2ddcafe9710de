#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SliderWidget;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The play's remaining time: a gauge of the share left and the whole seconds left.
class UITimeGauge : public Engine::Component {
public:
    // A full time at least this long is shown as endless.
    static constexpr float EndlessTime = 999.0f;

    Engine::Ref<Engine::TextWidget> _timerText;
    Engine::Ref<Engine::SliderWidget> _timeSlider;

    void Init() {}
    void UpdateTimerValue(float rate, float fullTime);

    // The whole seconds shown for `rate` of `fullTime` left.
    static int32_t ShownSeconds(float rate, float fullTime);

protected:
    void OnStart() override;

private:
    void showText(int32_t seconds);

    int32_t oldValue = -1;
};

}  // namespace Brevant::Scenes::Puzzle
