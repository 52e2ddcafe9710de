#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::Card {

// One card placed in a team, as the team-formation load sends it.
struct UserCardDeckData : PrimaryRecord<UserCardDeckData, std::int32_t> {
    std::int32_t teamNo = 0;
    std::int32_t positionId = 0;  // 0 leader, 1 first support, 2 second support
    std::int32_t slotId = 0;      // 1 to 3
    std::int32_t userCardId = 0;

    SOLVANE_RECORD(UserCardDeckData, teamNo, positionId, slotId, userCardId)
    SOLVANE_PRIMARY_KEY(UserCardDeckData, teamNo)
};

}  // namespace Brevant::Data::Record::Card
