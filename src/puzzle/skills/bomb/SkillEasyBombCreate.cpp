/*
 * Lowers the shared bomb-creation threshold for the effect time and raises it by the same amount
 * afterwards.
 */
#include "puzzle/skills/bomb/SkillEasyBombCreate.h"

#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The shift is relative: with an enableCount of 2, a threshold of 7 goes to 5 and back to 7.
void shiftBombThreshold(int32_t by) {
    PuzzleOptions& options = PuzzleOptions::Current();
    options.SetEnableBombCreateNum(options.EnableBombCreateNum() + by);
}

}  // namespace

void SkillEasyBombCreate::modeOn() {
    openAllTouches();
    openPlayClock();
    shiftBombThreshold(-param.enableCount);
}

void SkillEasyBombCreate::modeOff() {
    EffectSkillEssany::EndLoop();
    shiftBombThreshold(param.enableCount);
}

}  // namespace Brevant::Scenes::Puzzle
