/*
 * Copies one span's friends and overall players out of an answer and hands them out by index, null
 * when out of range.
 */
#include "scenes/events/ranking/UIMacaronRankingModel.h"

namespace Brevant::Scenes::Events::Ranking {

void UIMacaronRankingModel::Init(const Data::TypeMap::Event::MacaronRankingRes& response) {
    const auto& lists = response.eventRanking.userList;
    // Pointers handed out by GetUser earlier are invalid from here on.
    rankingUser.clear();
    rankingUser.reserve(lists.friends.size());
    std::int32_t place = 0;
    for (const auto& user : lists.friends) {
        // Places start at 1 and follow the list's order, so the friend at index 0 gets 1.
        rankingUser.push_back({user, ++place});
    }
    // Kept as sent, since these entries already carry their rank.
    rankingTotal = lists.total;
}

UIMacaronRankingModel::RankingUser* UIMacaronRankingModel::GetUser(int index) {
    return index >= 0 && index < UserCount() ? &rankingUser[static_cast<std::size_t>(index)] : nullptr;
}

Data::TypeMap::Event::MacaronRankingTotal* UIMacaronRankingModel::GetTotalUser(int index) {
    return index >= 0 && index < TotalCount() ? &rankingTotal[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Brevant::Scenes::Events::Ranking
