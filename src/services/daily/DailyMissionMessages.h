#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/daily/DailyMissionRecord.h"

namespace Brevant::Data::TypeMap::DailyMission {

// The list request is the empty request.
struct DailyMissionDataListRes : AppResBase {
    // None when the answer carries no list: the mission model then keeps what it has.
    std::optional<std::vector<Service::DailyMission::DailyMissionRecord>> getUserDailyMissionDataList;

    SOLVANE_RECORD(DailyMissionDataListRes, getUserDailyMissionDataList)
};

struct DailyMissionRewardReceiveReq {
    std::int64_t userDailyMissionDataId = 0;

    SOLVANE_RECORD(DailyMissionRewardReceiveReq, userDailyMissionDataId)
};

struct DailyMissionRewardReceiveRecord {
    bool isReceive = false;  // the reward was handed over
    std::int32_t rewardId = 0;

    SOLVANE_RECORD(DailyMissionRewardReceiveRecord, isReceive, rewardId)
};

struct DailyMissionRewardReceiveRes : AppResBase {
    DailyMissionRewardReceiveRecord receiveRewardData;

    SOLVANE_RECORD(DailyMissionRewardReceiveRes, receiveRewardData)
};

}  // namespace Brevant::Data::TypeMap::DailyMission
