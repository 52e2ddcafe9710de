/*
 * Sets the bomb lottery rate and charged bomb type for the length of a timed mode.
 */
#include "puzzle/skills/bomb/SkillAppearBomb.h"

#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace Brevant::Scenes::Puzzle {

void SkillAppearBomb::Dispose() {
    SkillBase::Dispose();
    target = nullptr;
}

void SkillAppearBomb::modeOn() {
    openAllTouches();
    AppData::SetBombLotteryRate(param.rate);
    AppData::SetChargeBombType(param.forceBombType);
    openPlayClock();
}

void SkillAppearBomb::modeOff() {
    EffectSkillEssany::EndLoop();
    // Both return to fixed neutral values, not to whatever was set before the mode began.
    AppData::SetBombLotteryRate(0.0f);
    AppData::SetChargeBombType(BlockItem::E_BombType::eNon);
}

}  // namespace Brevant::Scenes::Puzzle
