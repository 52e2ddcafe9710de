/*
 * Lays out a limitation's id lists once, so that judging a team needs no further look at the
 * limitation. The constructor fills three arrays: a check names a range of lists, and a list names
 * a range of ids. IsMetBy walks the checks, meets picks which positions have to pass, and fails
 * tests one member. MissionWraperExtension hands a team to the record's rule, after TeamOf has
 * turned a Unit into plain member values.
 */
#include "player/missions/MissionWraperExtension.h"

#include <cstddef>

#include "player/Member.h"
#include "player/missions/IntArrayExtension.h"
#include "player/missions/MissionTeamRule.h"
#include "player/teams/Unit.h"

namespace Brevant::App::ClientData::Mission {

namespace {

using Order = MissionLimitation::Order;

std::uint32_t sizeOf(const auto& items) {
    return static_cast<std::uint32_t>(items.size());
}

}  // namespace

// The team rule is laid out and walked here, beside the one check that reads it.
MissionTeamRule::MissionTeamRule(const MissionLimitation& limitation) {
    // Ranges are kept as offsets, not pointers, because ids and lists may move in memory while
    // they grow. Two lists of 3 and 2 ids under All become [0,3) and [3,5), and the check {All, 0,
    // 2}.
    for (Order order : {Order::All, Order::Leader, Order::Support, Order::Target}) {
        const MissionLimitation::Rule& rule = *limitation[order];
        const std::uint32_t first = sizeOf(lists);
        for (const MissionLimitation::Rule::Kind& kind : MissionLimitation::Rule::Kinds()) {
            const MissionLimitation::Rule::List& list = rule.*kind.list;
            if (Internal::IntArrayExtension::IsContain(list)) {
                const std::uint32_t begin = sizeOf(ids);
                ids.insert(ids.end(), list->begin(), list->end());
                lists.push_back({kind.value, begin, sizeOf(ids)});
            }
        }
        // An order that added no list gets no check and so restricts nothing.
        if (sizeOf(lists) != first) {
            checks.push_back({order, first, sizeOf(lists)});
        }
    }
}

bool MissionTeamRule::IsMetBy(const MissionTeam& team) const {
    for (const Check& check : checks) {
        if (!meets(check, team)) {
            return false;
        }
    }
    return true;
}

bool MissionTeamRule::meets(const Check& check, const MissionTeam& team) const {
    switch (check.order) {
        case Order::All:
            for (std::size_t i = 0; i < team.size(); ++i) {
                for (std::size_t earlier = 0; earlier < i; ++earlier) {
                    if (team[earlier].personalMstId == team[i].personalMstId) {
                        return false;
                    }
                }
                if (fails(check, team[i])) {
                    return false;
                }
            }
            return true;
        case Order::Leader:
            return !fails(check, team[0]);
        case Order::Support:
            // One passing support is enough, and the leader in position 0 is not asked.
            return !fails(check, team[1]) || !fails(check, team[2]);
        case Order::Target:
        case Order::None:
            break;
    }
    return !fails(check, team[0]) || !fails(check, team[1]) || !fails(check, team[2]);
}

// A member has to be listed in every list of the check, by one id in each. With lists {101, 102}
// and {3}, the values 102 and 3 pass, while 102 and 4 fail at the second list.
bool MissionTeamRule::fails(const Check& check, const MissionMember& member) const {
    for (std::uint32_t l = check.begin; l < check.end; ++l) {
        const List& list = lists[l];
        const std::int32_t value = member.*list.value;
        bool listed = false;
        for (std::uint32_t id = list.begin; id < list.end && !listed; ++id) {
            listed = ids[id] == value;
        }
        if (!listed) {
            return true;
        }
    }
    return false;
}

bool MissionWraperExtension::IsValidate(const MissionWraper& record, const MissionTeam& team) {
    return record.TeamRule().IsMetBy(team);
}

bool MissionWraperExtension::IsValidate(const MissionWraper& record, const Unit& unit) {
    return IsValidate(record, TeamOf(unit));
}

MissionTeam MissionWraperExtension::TeamOf(const Unit& unit) {
    MissionTeam team{};
    for (std::size_t i = 0; i < team.size(); ++i) {
        if (const Member* member = unit.Members[i]) {
            if (const auto row = member->GetMemberMD()) {
                team[i] = MissionMember::FromMst(*row);
            }
        }
    }
    return team;
}

}  // namespace Brevant::App::ClientData::Mission
