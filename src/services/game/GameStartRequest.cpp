/*
 * Files a chosen boost item's id under its payment, appending so that each list keeps the
 * selection's order.
 */
#include "services/game/GameStartRequest.h"

namespace Brevant::Data::TypeMap::Game {

void ItemList::add(std::int32_t itemMstId, Payment payment) {
    switch (payment) {
        case Payment::Gold:
            gold.push_back(itemMstId);
            break;
        case Payment::Jewel:
            jewel.push_back(itemMstId);
            break;
        // The constructor casts the selection's number to Payment, so a value such as 7 lands here
        // too.
        default:
            ticket.push_back(itemMstId);
            break;
    }
}

}  // namespace Brevant::Data::TypeMap::Game
