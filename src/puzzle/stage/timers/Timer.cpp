/*
 * Counts time up to an end value and keeps the pause gates in the session's TimerGates; the steps
 * here do not consult those gates, so a caller passes its decision in as the enable flag.
 */
#include "puzzle/stage/timers/Timer.h"

#include "puzzle/stage/timers/TimerGates.h"

namespace Brevant::Scenes::Puzzle {

void Timer::Set(float time, bool setToEnd) {
    max_ = time;
    time_ = setToEnd ? time : 0.0f;
}

void Timer::AddTime(float time) {
    time_ -= time;
    if (time_ < 0.0f) {
        // time_ is negative here, so this lengthens the end: 3 of 60 counted, 5 given back, leaves
        // 0 of 62.
        max_ -= time_;
        time_ = 0.0f;
    }
}

bool Timer::Update(float deltaTime, bool enable) {
    return enable && step(deltaTime);
}

bool Timer::step(float deltaTime) {
    // With an end of 1.0 and steps of 0.4, the third step reaches 1.2 and returns false; the
    // fourth clamps to 1.0 and returns true.
    if (time_ < max_) {
        time_ += deltaTime;
        return false;
    }
    time_ = max_;
    return true;
}

bool Timer::IsTimerUpdate() {
    return TimerGates::Current().isTimerUpdate;
}
void Timer::SetIsTimerUpdate(bool open) {
    TimerGates::Current().isTimerUpdate = open;
}
bool Timer::IsTimerUpdateSupport() {
    return TimerGates::Current().isTimerUpdateSupport;
}
void Timer::SetIsTimerUpdateSupport(bool open) {
    TimerGates::Current().isTimerUpdateSupport = open;
}
bool Timer::TmpTimerUpdate() {
    return TimerGates::Current().tmpTimerUpdate;
}
void Timer::SetTmpTimerUpdate(bool open) {
    TimerGates::Current().tmpTimerUpdate = open;
}
bool Timer::TmpTimerUpdateSupport() {
    return TimerGates::Current().tmpTimerUpdateSupport;
}
void Timer::SetTmpTimerUpdateSupport(bool open) {
    TimerGates::Current().tmpTimerUpdateSupport = open;
}

}  // namespace Brevant::Scenes::Puzzle
