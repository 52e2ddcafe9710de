/*
 * Builds a member's center skill from its master row, the experience needed for the next level and
 * the parsed definition. The constructor gathers all three, and the progress and text methods then
 * pass them to the shared helpers. A level-up preview builds a second skill through the same
 * constructor.
 */
#include "player/skills/CenterSkill.h"

#include "player/skills/ActiveSkillEffectTexts.h"
#include "player/skills/SkillProgress.h"
#include "player/skills/SkillViewerMode.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/SkillActiveMstTableExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::SkillActiveMstTableExtension;

namespace {

constexpr const char* plainSkillDefinition =
    R"({"pickupType":2,"positionX":0,"positionY":-75.0,"pickupRangeSize":300,"skillType":0,)"
    R"("pickupWait":2.0,"effectWait":0.4,"afterWait":0})";

// In viewer mode the lookup is skipped, so the row stays null and takes the same path as a member
// without one.
CenterSkill::Row skillRow(std::int32_t member, std::int32_t level) {
    std::shared_ptr<CenterSkill::Row> row;
    if (!SkillViewerMode::Current().on) {
        row = SkillActiveMstTableExtension::GetSkillActiveMst(MemberMasterTables::Current().skillActives,
                                                              member, level);
    }
    if (row) {
        return *row;
    }
    // Only the definition is filled in. The level and the other columns keep the row type's
    // defaults, so CurrentLevel() then does not report the level that was asked for.
    CenterSkill::Row plain;
    plain.effectData = plainSkillDefinition;
    return plain;
}

}  // namespace

CenterSkill::CenterSkill(std::int32_t member, std::int32_t level, std::int32_t experience)
    : skillMD(skillRow(member, level)), skillActiveExperience(experience), memberId(member) {
    const MemberMasterTables& tables = MemberMasterTables::Current();
    expNextLevel =
        SkillActiveMstTableExtension::GetNextLevelExp(tables.skillActiveGrowths, tables.configs, &skillMD);
    // The id handed over for the error text is the member's, not the skill row's.
    effectData = Scenes::Puzzle::EffectData::Parse(skillMD.effectData, member);
}

std::int32_t CenterSkill::MaxLevel() const {
    return SkillActiveMstTableExtension::GetMaxLevel(MemberMasterTables::Current().configs);
}

float CenterSkill::ExpProgress() const {
    return SkillProgress::Ratio(skillActiveExperience, expNextLevel, IsMaxLevel());
}

std::int32_t CenterSkill::ExpProgressPercent() const {
    return SkillProgress::Percent(skillActiveExperience, expNextLevel, IsMaxLevel());
}

std::vector<SkillEffectText> CenterSkill::EffectTexts() const {
    return ActiveSkillEffectTexts::Create({Category(), SkillType(), NeedNum(), effectData, "CenterSkill"});
}

CenterSkill CenterSkill::EstimateCenterSkillUp() const {
    const std::int32_t gained = skillActiveExperience + 1;
    // With 5 points needed, a skill at 4 reaches 5 and moves to the next level with 0 experience,
    // while one at 3 stays and holds 4. A next-level need of 0 means there is no level to gain, so
    // the point is just added.
    if (expNextLevel > 0 && gained >= expNextLevel) {
        return CenterSkill(memberId, CurrentLevel() + 1, 0);
    }
    return CenterSkill(memberId, CurrentLevel(), gained);
}

}  // namespace Brevant::App::ClientData
