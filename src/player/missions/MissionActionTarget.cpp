/*
 * Reads a mission's goal out of its parsed target text. ToType, GetMax and LowerLimit each take
 * the first non-zero value, so the type, the number and the lower limit they report belong to the
 * same goal.
 */
#include "player/missions/MissionActionTarget.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace Brevant::App::ClientData::Mission {

namespace {

using GoalType = MissionActionTarget::Type;

// Searched by name in ToType and by type in TypeName, so a goal missing here reads as None both
// ways.
constexpr std::array<std::pair<std::string_view, GoalType>, 15> kGoalNames{{
    {"Score", GoalType::Score},
    {"Gold", GoalType::Gold},
    {"Combo", GoalType::Combo},
    {"Chain", GoalType::Chain},
    {"ShowTime", GoalType::ShowTime},
    {"Skill", GoalType::Skill},
    {"EraseAll", GoalType::EraseAll},
    {"EraseLeader", GoalType::EraseLeader},
    {"EraseTarget", GoalType::EraseTarget},
    {"BombAll", GoalType::BombAll},
    {"BombTime", GoalType::BombTime},
    {"BombScore", GoalType::BombScore},
    {"BombGold", GoalType::BombGold},
    {"ChainCount", GoalType::ChainCount},
    {"Macaron", GoalType::Macaron},
}};

// Lengths must match as well, so Chain does not hit ChainCount. The casts matter because tolower
// is undefined for negative char values other than EOF.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

MissionActionTarget::MissionActionTarget(Text text) : value(text.value) {
    // A limitation object is made only when there is a rule to hold.
    if (text.limitation.ToOrder() != MissionLimitation::Order::None) {
        limitation = std::make_shared<const MissionLimitation>(std::move(text.limitation));
    }
}

GoalType MissionActionTarget::ToType() const {
    const auto goal = value.FirstNonZero();
    if (!goal) {
        return GoalType::None;
    }
    const auto named = std::ranges::find_if(
        kGoalNames, [&goal](const auto& entry) { return sameIgnoringCase(entry.first, goal->key); });
    // A key outside the table gives None, the same result as having no goal at all.
    return named == kGoalNames.end() ? GoalType::None : named->second;
}

std::string_view MissionActionTarget::TypeName(Type type) {
    const auto named = std::ranges::find(kGoalNames, type, &std::pair<std::string_view, GoalType>::second);
    return named == kGoalNames.end() ? "None" : named->first;
}

std::int64_t MissionActionTarget::GetMax() const {
    const auto goal = value.FirstNonZero();
    return goal ? goal->number : 0;
}

std::int32_t MissionActionTarget::LowerLimit() const {
    const auto goal = value.FirstNonZero();
    return goal ? goal->lowerLimit : 0;
}

}  // namespace Brevant::App::ClientData::Mission
