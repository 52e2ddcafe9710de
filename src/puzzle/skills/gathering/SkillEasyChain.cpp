/*
 * Switches shared play settings over when the timed mode starts and back when it ends.
 */
#include "puzzle/skills/gathering/SkillEasyChain.h"

#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace Brevant::Scenes::Puzzle {

void SkillEasyChain::modeOn() {
    openPlayClock();
    AppData::SetEnableRepeatTap(true);
    PuzzleTapManager::Instance().SetTouchEnable(PuzzleTapManager::TouchState::CenterSkill, true);
    PuzzleOptions& options = PuzzleOptions::Current();
    // Has to be read before the 1 goes in; the other way round modeOff would put back 1 and
    // single-piece erasing would outlast the skill.
    rememberedChainNum_ = options.EnableChainNum();
    options.SetEnableChainNum(1);
}

void SkillEasyChain::modeOff() {
    EffectSkillEssany::EndLoop();
    AppData::SetEnableRepeatTap(false);
    PuzzleOptions::Current().SetEnableChainNum(rememberedChainNum_);
}

}  // namespace Brevant::Scenes::Puzzle
