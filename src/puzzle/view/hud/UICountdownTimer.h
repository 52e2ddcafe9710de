#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class StateAnimator;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The last seconds of a play, counted down 5, 4, 3, 2, 1 with a tick for each new second.
class UICountdownTimer : public Engine::Component {
public:
    static constexpr const char* FeverCountParameter = "FeverCount";
    static constexpr float UNDER_LIMIT = 0.0f;
    static constexpr float OVER_LIMIT = 5.0f;

    Engine::Ref<Engine::StateAnimator> _countDownAnim;
    Engine::Ref<Engine::TextWidget> _countText;

    void SetCount(float remainingSeconds);

    int32_t ShownCount() const { return oldCount; }

private:
    void setNumber(int32_t count);

    int32_t oldCount = -1;
    int32_t _nowCount = 0;
    int32_t _preCount = 0;
};

}  // namespace Brevant::Scenes::Puzzle
