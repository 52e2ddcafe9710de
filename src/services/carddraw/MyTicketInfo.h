#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"

namespace Brevant::Data::TypeMap::CardGacha {

// A stock of tickets the player holds, as the card shop lists its time-limited draw tickets.
struct MyTicketInfo {
    std::int32_t itemMstId = 0;
    std::string itemName;
    std::int32_t itemNum = 0;
    std::int32_t tableId = 0;  // the server's row of this stock
    std::int32_t deadline = 0;
    Solvane::DateTime deadlineTime;  // when the tickets expire

    SOLVANE_RECORD(MyTicketInfo, itemMstId, itemName, itemNum, tableId, deadline, deadlineTime)
};

}  // namespace Brevant::Data::TypeMap::CardGacha
