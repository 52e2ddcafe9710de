/*
 * Builds a card's special skill from its master row and parsed definition, and answers the popup
 * through the same helpers as the other active skill.
 */
#include "player/skills/SpecialSkill.h"

#include "player/skills/ActiveSkillEffectTexts.h"
#include "player/skills/SkillProgress.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/queries/SpecialSkillMstTableExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::CardMasterTables;
using Data::TypeMap::MasterData::SpecialSkillMstTableExtension;

SpecialSkill::SpecialSkill(std::int32_t skillId, std::int32_t level, std::int32_t experience)
    : skillActiveExperience(experience) {
    // Cards only ask for skills their master row names, so a missing row leaves an empty skill.
    const auto row = SpecialSkillMstTableExtension::GetSkillActiveMst(
        CardMasterTables::Current().specialSkills, skillId, level);
    // The row then keeps its defaults and the definition stays absent, so EffectTexts gives only
    // the gauge line.
    if (!row) {
        return;
    }
    skillMD = *row;
    effectData = Scenes::Puzzle::EffectData::Parse(skillMD.effectData, skillId);
}

std::int32_t SpecialSkill::MaxLevel() const {
    return SpecialSkillMstTableExtension::GetMaxLevel();
}

// Since expNextLevel keeps its initial 0, the experience does not affect the result: the ratio is
// 1 at the top level and 0 below it.
float SpecialSkill::ExpProgress() const {
    return SkillProgress::Ratio(skillActiveExperience, expNextLevel, IsMaxLevel());
}

std::int32_t SpecialSkill::ExpProgressPercent() const {
    return SkillProgress::Percent(skillActiveExperience, expNextLevel, IsMaxLevel());
}

// NeedNum() is 0 for these skills, so the gauge line is written with 0.
std::vector<SkillEffectText> SpecialSkill::EffectTexts() const {
    return ActiveSkillEffectTexts::Create({Category(), SkillType(), NeedNum(), effectData, "SpecialSkill"});
}

}  // namespace Brevant::App::ClientData
