/*
 * Ranks the tower event's rows on a copy, so userList keeps the server's order.
 */
#include "services/event/EventRankingMessages.h"

#include <algorithm>

namespace Brevant::Data::TypeMap::Event {

std::vector<EventTowerRankingUser> EventTowerRankingData::RankedByTotal() const {
    std::vector<EventTowerRankingUser> ranked = userList;
    // std::sort could reorder equal totals; the comparison must stay strict, as >= is no valid
    // ordering.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const EventTowerRankingUser& a, const EventTowerRankingUser& b) {
                         return a.totalScore > b.totalScore;
                     });
    return ranked;
}

}  // namespace Brevant::Data::TypeMap::Event
