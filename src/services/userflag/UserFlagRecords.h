#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::UserFlag {

// A stage the player has played, and how often, as the device keeps it.
struct MusicFlag : PrimaryRecord<MusicFlag, std::int32_t> {
    std::int32_t musicId = 0;  // the stage id
    std::int32_t playCount = 0;

    SOLVANE_RECORD(MusicFlag, musicId, playCount)
    SOLVANE_PRIMARY_KEY(MusicFlag, musicId)
};

// When a heart last went to a followed player, as the device keeps it.
struct SendHeartFlag : PrimaryRecord<SendHeartFlag, std::int32_t> {
    std::uint32_t userId = 0;
    Solvane::DateTime sentHeartTime;
    bool isFollowing = false;

    SOLVANE_RECORD(SendHeartFlag, userId, sentHeartTime, isFollowing)
    SOLVANE_PRIMARY_KEY(SendHeartFlag, userId)
};

}  // namespace Brevant::Data::TypeMap::UserFlag
