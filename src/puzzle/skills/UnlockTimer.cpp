/*
 * Steps the cool-down and compares each result with LastResult, so OnFill is called on the change
 * to full and not on every full frame.
 */
#include "puzzle/skills/UnlockTimer.h"

#include <limits>

#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/timers/GameTimer.h"

namespace Brevant::Scenes::Puzzle {

UnlockTimer::UnlockTimer(int32_t coolTime) : Timer(static_cast<float>(coolTime)), DefaultCoolTime(coolTime) {}

void UnlockTimer::ForceUnlock() {
    Set(static_cast<float>(DefaultCoolTime), true);
    // Makes the next full step count as a change, even if the timer was full before.
    LastResult = false;
}

void UnlockTimer::Reset() {
    Timer::Reset();
    LastResult = false;
    Extensions::ActionExtension::SafeCall(OnUpdate, 0.0f);
}

bool UnlockTimer::Update(float deltaTime, bool enable) {
    // Leaves LastResult alone, so a fill still to be reported waits until the timer is enabled.
    if (!enable) {
        return false;
    }
    const bool result = !GameTimer::PauseUpdateTimer() && step(deltaTime);
    if (result != LastResult) {
        if (result) {
            Extensions::ActionExtension::SafeCall(OnFill);
        }
        LastResult = result;
    } else if (!result) {
        Extensions::ActionExtension::SafeCall(OnUpdate, Rest());
    }
    return result;
}

void UnlockTimer::Dispose() {
    OnUpdate = nullptr;
    OnFill = nullptr;
}

// The largest cool time is only a placeholder; the overridden Update does no counting.
UnlockTimer::Null::Null() : UnlockTimer(std::numeric_limits<int32_t>::max()) {}

bool UnlockTimer::Null::Update(float /*deltaTime*/, bool /*enable*/) {
    return false;
}

}  // namespace Brevant::Scenes::Puzzle
