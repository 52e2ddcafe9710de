/*
 * Steps a timed show through its phases and reports its end once. PlayAnim starts it, Update
 * advances it by elapsed time, and both the last phase and a skip leave through end().
 */
#include "scenes/cards/strength/CardStrengthResultRoutine.h"

#include <utility>

namespace Brevant::Scenes::Cards {

void CardStrengthResultRoutine::PlayAnim(std::function<void()> onFinish, bool rose) {
    isAnimSkip = false;
    onFinishGuageAnim = std::move(onFinish);
    levelUp = rose;
    phase = Phase::Slots;
    waited = 0.0f;
    if (steps.lightSlots) {
        steps.lightSlots();
    }
}

void CardStrengthResultRoutine::Update(float deltaTime) {
    if (phase == Phase::Idle) {
        return;
    }
    waited += deltaTime;
    if (phase == Phase::Slots && waited >= SlotSeconds) {
        phase = Phase::Base;
        // Time beyond the threshold is dropped, so one long frame advances a single phase.
        waited = 0.0f;
        if (steps.lightBase) {
            steps.lightBase(levelUp);
        }
    } else if (phase == Phase::Base && waited >= BaseSeconds) {
        end();
    }
}

void CardStrengthResultRoutine::OnClickSkipAnim() {
    if (phase == Phase::Idle) {
        return;
    }
    isAnimSkip = true;
    end();
}

void CardStrengthResultRoutine::end() {
    // Set before the callbacks run; otherwise a PlayAnim made from the finish would be reset to
    // Idle.
    phase = Phase::Idle;
    if (steps.switchOff) {
        steps.switchOff();
    }
    // The finish may start the next show, so it is taken out first.
    auto finish = std::move(onFinishGuageAnim);
    onFinishGuageAnim = nullptr;
    if (finish) {
        finish();
    }
}

}  // namespace Brevant::Scenes::Cards
