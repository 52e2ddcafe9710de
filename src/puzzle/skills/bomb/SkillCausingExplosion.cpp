/*
 * Switches the induced-explosion state in AppData on and off around the effect time that
 * SkillTimedMode runs. Both hooks write the same three settings, so each one set by modeOn is
 * reset by modeOff.
 */
#include "puzzle/skills/bomb/SkillCausingExplosion.h"

#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace Brevant::Scenes::Puzzle {

void SkillCausingExplosion::modeOn() {
    openAllTouches();
    openPlayClock();
    AppData::SetIsCausingExplosion(true);
    AppData::SetCausingRangeRadius(param.causingRange);
    AppData::SetCausingBomb(param.causingBomb);
}

void SkillCausingExplosion::modeOff() {
    AppData::SetIsCausingExplosion(false);
    // Read from the options at this moment; modeOn saves no earlier radius.
    AppData::SetCausingRangeRadius(PuzzleOptions::Current().CausingRange());
    AppData::SetCausingBomb(false);
    EffectSkillEssany::EndLoop();
    if (target) {
        target->AddLossBlocks();
    }
}

}  // namespace Brevant::Scenes::Puzzle
