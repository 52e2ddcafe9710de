/*
 * Builds a member's support skill by splitting the member level into a skill level and progress,
 * fetching the passive row for that level and parsing its motion text. The popup lines are then
 * computed from the row's type and the current motion, so a motion replaced through SetMotion
 * changes them too.
 */
#include "player/skills/SupportSkill.h"

#include <charconv>
#include <string>

#include "foundation/data/JsonUtilityEx.h"
#include "foundation/log/Debug.h"
#include "foundation/text/T.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/SkillPassiveMstTableExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::SkillPassiveMstTableExtension;
using Solvane::Localize::T;

namespace {

constexpr std::int32_t levelsPerSkillLevel = 10;
// Must equal the highest EffectType value, or EffectTexts would reject a newly added type as
// undefined.
constexpr std::int32_t lastEffectType = 15;

SupportSkill::Row passiveRow(std::int32_t memberId, std::int32_t level) {
    const auto row = SkillPassiveMstTableExtension::GetSkillPassiveMst(
        MemberMasterTables::Current().skillPassives, memberId, level);
    if (row) {
        return *row;
    }
    // Stands in for a missing row with a type and a motion that parses, so that construction can
    // go on; the other columns keep their defaults.
    SupportSkill::Row plain;
    plain.type = static_cast<std::int32_t>(SupportSkill::EffectType::ComboJudgement);
    plain.motionData = R"({"trigger":9,"rate":800,"effect":9,"value1":10000,"value2":20})";
    return plain;
}

// A changing skill needs the derived motion, whose extra attribute and strength would be lost if
// the text were read as the base type.
std::shared_ptr<SupportSkill::SupportMotion> parseMotion(const SupportSkill::Row& row) {
    using Extensions::JsonUtilityEx;
    if (static_cast<SupportSkill::EffectType>(row.type) == SupportSkill::EffectType::Metamorphose) {
        return std::make_shared<SupportSkill::SupportMotion::ChangeType>(
            JsonUtilityEx::FromJson<SupportSkill::SupportMotion::ChangeType>(row.motionData));
    }
    return std::make_shared<SupportSkill::SupportMotion>(
        JsonUtilityEx::FromJson<SupportSkill::SupportMotion>(row.motionData));
}

// Percentages show one decimal, whatever the device's locale.
std::string oneDecimal(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the returned end. The
    // callers pass 32-bit integers divided by 10, which need at most 12 characters here.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

SkillEffectText percentLine(std::string_view titleKey, float percent) {
    return SkillEffectText(T::Get()->GetString(titleKey),
                           T::Get()->GetString("Common_Pers", oneDecimal(percent)));
}

}  // namespace

// Member level 37 gives skill level 4 with 7 of 10 steps done; member level 40 gives level 5 with
// 0. The level must be set before the row is looked up, and the row before its motion is parsed.
SupportSkill::SupportSkill(std::int32_t memberId, std::int32_t memberCurrentLevel)
    : currentLevel(memberCurrentLevel / levelsPerSkillLevel + 1),
      currentExp(memberCurrentLevel % levelsPerSkillLevel) {
    skillMD = passiveRow(memberId, currentLevel);
    motion = parseMotion(skillMD);
}

std::int32_t SupportSkill::MaxLevel() const {
    return SkillPassiveMstTableExtension::GetMaxLevel(MemberMasterTables::Current().configs);
}

float SupportSkill::ExpProgress() const {
    return static_cast<float>(currentExp) / static_cast<float>(levelsPerSkillLevel);
}

std::int32_t SupportSkill::ExpProgressPercent() const {
    return static_cast<std::int32_t>(ExpProgress() * 100.0f);
}

// Reads through the motion pointer, so SetMotion must not have left it null.
std::vector<SkillEffectText> SupportSkill::EffectTexts() const {
    std::vector<SkillEffectText> lines;
    if (Type() != EffectType::ComboJudgement) {
        // The rate is stored in thousandths: 255 shows as 25.5 percent.
        lines.push_back(percentLine("SkillData_0004", static_cast<float>(motion->rate) / 10.0f));
    }
    // Without this check an unknown type would reach the default case of addEffectLine and be
    // shown as a percentage. The rate line added above is still returned.
    if (skillMD.type < 1 || skillMD.type > lastEffectType) {
        Debug::LogWarning("[SupportSkill] 未定義のスキルタイプ");
        return lines;
    }
    addEffectLine(lines);
    return lines;
}

void SupportSkill::addEffectLine(std::vector<SkillEffectText>& lines) const {
    const auto pieces = [&](std::string_view titleKey) {
        lines.emplace_back(T::Get()->GetString(titleKey),
                           T::Get()->GetString("SkillData_0012", motion->value1, motion->value2));
    };
    switch (Type()) {
        case EffectType::RandomErase:
            pieces("SkillData_0009");
            return;
        case EffectType::Metamorphose:
            pieces("SkillData_0010");
            return;
        case EffectType::CreateBomb:
        case EffectType::CreateTimeBomb:
        case EffectType::CreateCoinBomb:
        case EffectType::CreateScoreBomb:
            pieces("SkillData_0011");
            return;
        default:
            // Here value1 is a multiplier in thousandths, with 1000 meaning no change, and the
            // line shows the gain: 1250 gives 25.0 percent and the plain row's 10000 gives 900.0.
            // A value below 1000 shows as negative.
            lines.push_back(percentLine("SkillData_0008", static_cast<float>(motion->value1 - 1000) / 10.0f));
    }
}

}  // namespace Brevant::App::ClientData
