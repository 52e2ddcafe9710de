/*
 * Runs a mode for a limited time: an opening wait, the fever entry, modeOn, the timed hold, then
 * modeOff and the end of the run.
 */
#include "puzzle/skills/SkillTimedMode.h"

#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/PuzzlePopupFlags.h"

namespace Brevant::Scenes::Puzzle {

void SkillTimedMode::openPlayClock() {
    Timer::SetIsTimerUpdate(true);
}

Engine::Routine SkillTimedMode::skillExecution() {
    startWait(param.waitForEffect);
    while (!waitDone(!PuzzlePopupFlags::IsPauseOpened())) {
        co_yield nullptr;
    }
    enterFever();
    modeOn();
    startWait(param.efxTime);
    // A discarded skill leaves the hold early but still reaches modeOff.
    while (!EffectSkillEssany::IsDiscardSkill() && !waitDone(Timer::IsTimerUpdateSupport())) {
        co_yield nullptr;
    }
    modeOff();
    finishRun();
}

}  // namespace Brevant::Scenes::Puzzle
