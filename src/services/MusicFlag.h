#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::MusicFlag {

// The plays of one stage counted on this device.
struct MusicFlag : PrimaryRecord<MusicFlag, std::int32_t> {
    std::int32_t musicId = 0;
    std::int32_t playCount = 0;

    SOLVANE_RECORD(MusicFlag, musicId, playCount)
    SOLVANE_PRIMARY_KEY(MusicFlag, musicId)
};

}  // namespace Brevant::Data::Record::MusicFlag
