#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::History {

// A game user the player has followed through the social-network search; the id is the key, so each
// one is kept once.
struct FollowByTwitterRecord : PrimaryRecord<FollowByTwitterRecord, std::int64_t> {
    std::int64_t followedUserId = 0;

    SOLVANE_RECORD(FollowByTwitterRecord, followedUserId)
    SOLVANE_PRIMARY_KEY(FollowByTwitterRecord, followedUserId)
};

}  // namespace Brevant::Data::Record::History
