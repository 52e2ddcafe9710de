/*
 * Turns an active skill's kind and parsed definition into titled lines of catalog text. Create
 * writes the gauge line first and then lets addKindLine append at most one line, chosen by the
 * skill's type. For the erasing and changing kinds the definition's pickup type decides further
 * whether the line shows a random range, a target count or a size. The small helpers above them
 * each format one such value.
 */
#include "player/skills/ActiveSkillEffectTexts.h"

#include <string>

#include "foundation/log/Debug.h"
#include "foundation/text/T.h"

namespace Brevant::App::ClientData {

using Scenes::Puzzle::SkillDefine;
using Solvane::Localize::T;

namespace {

// A definition with this pickup type gets no kind line, whatever the skill's type.
constexpr std::int32_t gaugeOnlyPickup = 8;
constexpr std::int32_t randomCountPickup = 6;
constexpr std::int32_t targetListPickup = 9;

SkillEffectText effectLine(std::string_view titleKey, std::string value) {
    return SkillEffectText(T::Get()->GetString(titleKey), std::move(value));
}

std::string randomRange(const Scenes::Puzzle::EffectData& effect) {
    return T::Get()->GetString("SkillData_0202", effect.skillRandomMin, effect.skillRandomMax);
}

// An absent target list counts as 0 targets, so this can be called for a definition without one.
std::string targetCount(const Scenes::Puzzle::EffectData& effect) {
    return T::Get()->GetString(
        "SkillData_0204",
        static_cast<std::int32_t>(effect.skillTargetMulti ? effect.skillTargetMulti->size() : 0));
}

// The definition's text completes the catalog key: a text of "3" would look up "SkillData_Size3".
std::string rangeSize(const Scenes::Puzzle::EffectData& effect) {
    return T::Get()->GetString("SkillData_Size" + effect.text);
}

SkillEffectText skillTime(const Scenes::Puzzle::EffectData& effect) {
    return effectLine("SkillData_0101", T::Get()->GetString("SkillData_0200", effect.skillTime));
}

// Erasing and changing pieces share their forms and differ only in the title of a range.
SkillEffectText pickupLine(const Scenes::Puzzle::EffectData& effect, std::string_view randomTitle,
                           std::string_view rangeTitle) {
    if (effect.pickupType == randomCountPickup) {
        return effectLine(randomTitle, randomRange(effect));
    }
    if (effect.pickupType == targetListPickup) {
        return effectLine("SkillData_0102", targetCount(effect));
    }
    // Every other pickup type is described by its size, so the definition's text must then
    // complete an existing catalog key.
    return effectLine(rangeTitle, rangeSize(effect));
}

}  // namespace

std::vector<SkillEffectText> ActiveSkillEffectTexts::Create(const Skill& skill) {
    std::vector<SkillEffectText> lines;
    lines.push_back(effectLine("SkillData_0100", T::Get()->GetPluralString("Common_Num", "Common_Num",
                                                                           skill.needNum, skill.needNum)));
    // The check for a definition must come first, as both the pickup type and addKindLine read
    // through the optional.
    if (skill.effect && skill.effect->pickupType != gaugeOnlyPickup) {
        addKindLine(skill, lines);
    }
    return lines;
}

// Needs a skill whose effect is present, which Create checks before calling.
void ActiveSkillEffectTexts::addKindLine(const Skill& skill, std::vector<SkillEffectText>& lines) {
    const Scenes::Puzzle::EffectData& effect = *skill.effect;
    using Type = SkillDefine::ESkillType;
    switch (skill.type) {
        case Type::eDelete:
            lines.push_back(pickupLine(effect, "SkillData_0107", "SkillData_0108"));
            return;
        case Type::eTypeChange:
            lines.push_back(pickupLine(effect, "SkillData_0109", "SkillData_0110"));
            return;
        case Type::eToBombRandom:
            lines.push_back(effectLine("SkillData_0103", randomRange(effect)));
            return;
        case Type::eReCollect:
        case Type::eDeleteMostType:
        case Type::eChangeMostTypeTarget:
            // The number shown is one above the stored one: a num of 2 reads as 3.
            lines.push_back(
                effectLine("SkillData_0102", T::Get()->GetString("SkillData_0201", effect.num + 1)));
            return;
        case Type::eForceGrouping:
            lines.push_back(effectLine("SkillData_0106", rangeSize(effect)));
            return;
        case Type::eRandomPointRange:
            lines.push_back(effectLine("SkillData_0105", T::Get()->GetString("SkillData_0204", effect.num)));
            return;
        // These kinds have no line of their own; returning here keeps them out of the warning
        // below.
        case Type::eAddCausingExpAttr:
        case Type::eChangeToMostType:
            return;
        case Type::eEraseLeadeDistraction:
            if (skill.category == SkillDefine::Category::Tumbleon) {
                lines.push_back(skillTime(effect));
                return;
            }
            // In any other category this kind falls through to the warning.
            break;
        case Type::eBombToSupplyTarget:
        case Type::ePhysicsStop:
        case Type::eEraseLeader:
        case Type::eEasyBombCreate:
        case Type::eEasyChain:
        case Type::eCausingExplosion:
        case Type::eTimerGain:
            lines.push_back(skillTime(effect));
            return;
    }
    // Also reached by a type number outside the enum, since the skills cast it straight from their
    // row. The gauge line is already in the list, so the popup still shows something.
    Debug::LogWarning("[" + std::string(skill.className) + "] 未定義のスキルタイプ");
}

}  // namespace Brevant::App::ClientData
