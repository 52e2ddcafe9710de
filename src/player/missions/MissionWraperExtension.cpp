#include "player/missions/MissionWraperExtension.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace Brevant::App::ClientData::Mission {

namespace {

using Order = MissionLimitation::Order;

bool teamMeetsAll(const MissionLimitation& limitation, const MissionTeam& team) {
    for (std::size_t i = 0; i < team.size(); ++i) {
        const auto earlier = team.begin() + static_cast<std::ptrdiff_t>(i);
        const bool repeated = std::any_of(team.begin(), earlier, [&team, i](const MissionMember& member) {
            return member.personalMstId == team[i].personalMstId;
        });
        if (repeated || limitation.IsLimitation(Order::All, team[i])) {
            return false;
        }
    }
    return true;
}

bool teamMeetsRule(const MissionLimitation& limitation, Order order, const MissionTeam& team) {
    const auto passes = [&limitation, order](const MissionMember& member) {
        return !limitation.IsLimitation(order, member);
    };
    switch (order) {
        case Order::All:
            return teamMeetsAll(limitation, team);
        case Order::Leader:
            return passes(team[0]);
        case Order::Support:
            return passes(team[1]) || passes(team[2]);
        case Order::Target:
            return std::any_of(team.begin(), team.end(), passes);
        case Order::None:
            break;
    }
    return true;
}

}  // namespace

bool MissionWraperExtension::IsValidate(const MissionWraper& record, const MissionTeam& team) {
    if (!record.HasLimitation()) {
        return true;
    }
    const MissionLimitation& limitation = record.LimitationType();
    const auto order = static_cast<std::int32_t>(limitation.ToOrder());
    for (Order bit : {Order::All, Order::Leader, Order::Support, Order::Target}) {
        if (static_cast<std::int32_t>(bit) > order) {
            break;
        }
        if (!limitation[bit]->IsAllCheckNull() && !teamMeetsRule(limitation, bit, team)) {
            return false;
        }
    }
    return true;
}

}  // namespace Brevant::App::ClientData::Mission
