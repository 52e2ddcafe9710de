/*
 * Turns one team's card lists into entries of a card placement save. Entries are appended and what
 * the list already holds is kept, so several teams can fill one request in turn.
 */
#include "services/team/TeamCardSlots.h"

namespace Brevant::Data::TypeMap::Member {

void TeamCardSlots::AppendEntries(std::vector<MemberCardReq::EditCardData>& entries) const {
    for (std::int32_t positionId = 0; positionId < static_cast<std::int32_t>(positions.size());
         ++positionId) {
        const Position& cards = positions[positionId];
        // An absent list and an empty one differ: the first leaves the position out of the save,
        // the second sends a take-off for all three slots.
        if (!cards) {
            continue;
        }
        std::array<bool, 3> filled{};
        for (const PlacedCard& card : *cards) {
            entries.push_back({.positionId = positionId,
                               .slotId = card.slotId,
                               .teamNo = teamNo,
                               .userCardId = card.userCardId,
                               .takeOffFlag = false});
            // Keeps the index inside the array: a card in slot 5 has been sent above but marks
            // nothing here.
            if (card.slotId >= 1 && card.slotId <= 3) {
                filled[card.slotId - 1] = true;
            }
        }
        // A slot a card names outside 1 to 3 is filled by it, so only these three can be left empty.
        for (std::int32_t slotId = 1; slotId <= 3; ++slotId) {
            // With cards in slots 1 and 3, only filled[1] is false, so one take-off follows, for
            // slot 2.
            if (!filled[slotId - 1]) {
                entries.push_back({.positionId = positionId,
                                   .slotId = slotId,
                                   .teamNo = teamNo,
                                   .userCardId = 0,
                                   .takeOffFlag = true});
            }
        }
    }
}

}  // namespace Brevant::Data::TypeMap::Member
