/*
 * Turns the tower answer into ranked rows and hands them out by index.
 */
#include "scenes/events/ranking/UIEventTowerRankingModel.h"

#include <utility>

namespace Brevant::Scenes::Events::Ranking {

void UIEventTowerRankingModel::Init(const Data::TypeMap::Event::EventTowerRankingRes& response) {
    auto ranked = response.eventTowerRanking.RankedByTotal();
    rankingUser.reserve(rankingUser.size() + ranked.size());
    std::int32_t place = 0;
    for (auto& user : ranked) {
        // Totals of 500, 500 and 300 take ranks 1, 2 and 3.
        rankingUser.push_back({std::move(user), ++place});
    }
}

// The pointer leads into the vector, so a later Init that makes it grow can invalidate it.
UIEventTowerRankingModel::RankingUser* UIEventTowerRankingModel::GetUser(int index) {
    return index >= 0 && index < UserCount() ? &rankingUser[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Brevant::Scenes::Events::Ranking
