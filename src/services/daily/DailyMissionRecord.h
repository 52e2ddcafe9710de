#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Service::DailyMission {

// The state of one of the player's daily missions today, as the server counts it.
struct DailyMissionRecord : AppRecordBase {
    std::int64_t userDailyMissionDataId = 0;  // the player's instance; sent back to receive the reward
    std::int32_t dailyMissionMstId = 0;
    std::int32_t receivedFlag = 0;
    std::int32_t progress = 0;
    std::int32_t isEnabled = 0;

    // Only 1 counts: the server uses other values (2 among them) for states that are neither.
    bool IsReceived() const { return receivedFlag == 1; }
    bool IsClear() const { return isEnabled == 1; }

    SOLVANE_RECORD(DailyMissionRecord, userDailyMissionDataId, dailyMissionMstId, receivedFlag, progress,
                   isEnabled)
    SOLVANE_PRIMARY_KEY(DailyMissionRecord, userDailyMissionDataId)
};

}  // namespace Brevant::Data::Service::DailyMission
