#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brevant::Scenes::Events::Ranking {

// What a ranking row shows of its numbers, the same in the macaron and the tower ranking.
class EventRankingRowTexts {
public:
    // A friend's overall place when the overall ranking does not list it.
    static constexpr std::int32_t NotRegistrationRank = -1;
    // The badges of places 1, 2 and 3, then the number badge.
    static constexpr int BadgeCount = 4;
    static constexpr int NumberBadge = 3;
    // The span toggles are four: the whole event and its three period parts.
    static constexpr std::int32_t LastPeriod = 3;

    // The badge a place shows: 0 to 2 for places 1 to 3, NumberBadge from 4, -1 (none) below 1.
    static int BadgeOf(std::int32_t rank);
    // "--" for a friend the overall ranking does not list, else "{0}位" with separators.
    static std::string OverallRank(std::int32_t totalRank);
    // The third score detail with separators, "0" when the server sent fewer than three.
    static std::string FullClears(const std::vector<std::int32_t>& scoreDetail);
    // A period part a response names, held to the spans there are toggles for.
    static std::int32_t HeldPeriod(std::int32_t currentPeriod);
    // The scroll position that brings the player's row into view: its index plus 2, 1 when the list
    // does not hold the player.
    template <class Rows, class IsOwn>
    static int OwnScrollPosition(const Rows& rows, IsOwn isOwn) {
        int index = 0;
        for (const auto& row : rows) {
            if (isOwn(row)) {
                return index + 2;
            }
            ++index;
        }
        return 1;
    }
};

}  // namespace Brevant::Scenes::Events::Ranking
