#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "storage/records/AppRecordBase.h"

namespace Brevant::Data::Record::Friend {

// How a send of hearts went; only the number sent is shown.
struct SendAllHeartDataRecord : AppRecordBase {
    std::int32_t resultCode = 0;
    std::int32_t resultNum = 0;
    bool sendHeart = false;

    SOLVANE_RECORD(SendAllHeartDataRecord, resultCode, resultNum, sendHeart)
};

}  // namespace Brevant::Data::Record::Friend

namespace Brevant::Data::TypeMap::Friend {

// The one player to receive a heart.
struct SendHeartDataReq {
    std::vector<std::uint32_t> targetIdList;

    SOLVANE_RECORD(SendHeartDataReq, targetIdList)
};

struct SendAllHeartDataReq {
    std::vector<std::uint32_t> targetIdList;

    SOLVANE_RECORD(SendAllHeartDataReq, targetIdList)
};

struct SendHeartDataRes : AppResBase {
    Record::Friend::SendAllHeartDataRecord sendHeart;

    SOLVANE_RECORD(SendHeartDataRes, sendHeart)
};

struct SendAllHeartDataRes : AppResBase {
    Record::Friend::SendAllHeartDataRecord sendHeart;

    SOLVANE_RECORD(SendAllHeartDataRes, sendHeart)
};

}  // namespace Brevant::Data::TypeMap::Friend
