#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::App::ClientData {

// A player already followed through the social-network link; the row of the follow history's file.
struct FollowByTwitterRecord : Data::PrimaryRecord<FollowByTwitterRecord, std::int64_t> {
    std::int64_t followedUserId = 0;

    SOLVANE_RECORD(FollowByTwitterRecord, followedUserId)
    SOLVANE_PRIMARY_KEY(FollowByTwitterRecord, followedUserId)
};

}  // namespace Brevant::App::ClientData
