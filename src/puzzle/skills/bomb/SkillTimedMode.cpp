/*
 * Runs a timed skill as one coroutine: effect wait, fever, modeOn, effect time, modeOff, finish.
 * This routine calls modeOff only when it is resumed through the whole effect time.
 */
#include "puzzle/skills/bomb/SkillTimedMode.h"

namespace Brevant::Scenes::Puzzle {

void SkillTimedMode::openPlayClock() {
    Timer::SetIsTimerUpdate(true);
}

Engine::Routine SkillTimedMode::skillExecution() {
    for (Engine::Routine wait = waitFor(param.waitForEffect, pauseShut); wait.MoveNext();) {
        co_yield nullptr;
    }
    enterFever();
    modeOn();
    for (Engine::Routine wait = waitEffectTime(Timer::IsTimerUpdateSupport); wait.MoveNext();) {
        co_yield nullptr;
    }
    modeOff();
    finishRun();
}

}  // namespace Brevant::Scenes::Puzzle
