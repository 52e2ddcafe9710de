/*
 * Names the sort keys, directions and filters of the card lists by fixed numbers, with the chosen
 * filters carried together as a list.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Brevant::Common::Utility::CardSorting {

// The values are stored, so they never change.
enum class SortType : std::int32_t { GetDate = 0, Level = 1, Rare = 2, Score = 3 };
enum class SortOrder : std::int32_t { Asc = 0, Desc = 1 };
// Because the numbers are stored, a new filter needs an unused number, and a retired number must
// not pass to another filter.
enum class FilterType : std::int32_t {
    Rare1 = 0,
    Rare2 = 1,
    Rare3 = 2,
    Rare4 = 3,
    Rare5 = 4,
    Rare6 = 5,
    Rare7 = 6,
    Level1 = 7,
    Sozai = 8,
    SpecialSkill = 9,
    NoEvolution = 10,
    Evolution = 11,
    PassiveSkillScore = 12,
    PassiveSkillRemainTime = 13,
    PassiveSkillGold = 14,
    PassiveSkillSkillGauge = 15,
    PassiveSkillShowTimeGauge = 16,
    PassiveSkillNone = 17,
    PersonalFitCard = 18,
};

using FilterList = std::vector<FilterType>;

}  // namespace Brevant::Common::Utility::CardSorting
