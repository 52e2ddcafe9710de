/*
 * Turns the raw numbers of a ranking row into the badge and texts it shows, and holds a period to
 * the toggle range, without keeping any state.
 */
#include "scenes/events/ranking/EventRankingRowTexts.h"

#include <algorithm>

#include "foundation/extensions/LongExtension.h"

namespace Brevant::Scenes::Events::Ranking {

int EventRankingRowTexts::BadgeOf(std::int32_t rank) {
    if (rank < 1) {
        return -1;
    }
    // Place 3 gives badge 2, while places 4 and 50 both give 3, the number badge.
    return rank <= NumberBadge ? rank - 1 : NumberBadge;
}

std::string EventRankingRowTexts::OverallRank(std::int32_t totalRank) {
    if (totalRank == NotRegistrationRank) {
        return "--";
    }
    return Extensions::LongExtension::ToCammaSeparated(std::int64_t{totalRank}) + "位";
}

std::string EventRankingRowTexts::FullClears(const std::vector<std::int32_t>& scoreDetail) {
    if (scoreDetail.size() < 3) {
        return "0";
    }
    return Extensions::LongExtension::ToCammaSeparated(std::int64_t{scoreDetail[2]});
}

std::int32_t EventRankingRowTexts::HeldPeriod(std::int32_t currentPeriod) {
    // A period of 5 becomes 3 and -1 becomes 0.
    return std::clamp(currentPeriod, std::int32_t{0}, LastPeriod);
}

}  // namespace Brevant::Scenes::Events::Ranking
