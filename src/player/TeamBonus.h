#pragma once

#include <cstdint>
#include <vector>

#include "player/Member.h"

namespace Brevant::App::ClientData {

// What a team of three different characters earns for sharing a group, a grade or a sub-unit: a
// percentage of each member's level score, at most 20, for the rates in force at the moment it is made.
// A flag tells that the team shares the trait even when an excluded member kept its rate out.
class TeamBonus {
public:
    // Every position holds a member.
    explicit TeamBonus(const std::vector<Member*>& members);

    bool sameGroup = false;
    bool sameGrade = false;
    bool sameUnit = false;
    std::int32_t bonus = 0;

    std::int32_t CalScoreAfterBonus(std::int32_t score) const { return score + CalcTeamBonus(score, bonus); }
    // Wraps as 32-bit arithmetic does; the division truncates toward zero.
    static std::int32_t CalcTeamBonus(std::int32_t score, std::int32_t bonus);
};

}  // namespace Brevant::App::ClientData
