#pragma once

#include <cstdint>
#include <vector>

#include "player/missions/MissionLimitation.h"
#include "player/missions/MissionMember.h"

namespace Brevant::App::ClientData::Mission {

// A limitation's team rule laid out flat once, when its record is built: the rules that hold an entry
// in order, each with its lists, and every list's ids side by side. A team is checked against many
// missions whenever the pre-game shows them, so the check walks only these comparisons.
class MissionTeamRule {
public:
    // The rule of no limitation, which every team meets.
    MissionTeamRule() = default;
    explicit MissionTeamRule(const MissionLimitation& limitation);

    // Every member meets the All rule with no character twice, the leader the Leader rule, one support
    // the Support rule and one member the Target rule; a rule without entries sets no condition.
    bool IsMetBy(const MissionTeam& team) const;

private:
    struct List {
        std::int32_t MissionMember::*value;
        std::uint32_t begin;
        std::uint32_t end;
    };
    struct Check {
        MissionLimitation::Order order;
        std::uint32_t begin;
        std::uint32_t end;
    };

    bool meets(const Check& check, const MissionTeam& team) const;
    // Whether the member's value is among none of a list's ids, for any of the check's lists.
    bool fails(const Check& check, const MissionMember& member) const;

    std::vector<Check> checks;
    std::vector<List> lists;
    std::vector<std::int32_t> ids;
};

}  // namespace Brevant::App::ClientData::Mission
