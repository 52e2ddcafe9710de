#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/daily/DailyMissionMessages.h"

namespace Brevant::Data::Service::DailyMission {

// Receives the reward of one cleared daily mission.
class DailyMissionRewardReceiveService {
public:
    static constexpr const char* DailyMissionRewardReceiveUrl = "/api/daily_mission/receive_reward_data";

    // missionId: the mission's userDailyMissionDataId.
    static void DailyMissionRewardReceive(
        std::int64_t missionId,
        ServicePost::OnSuccess<TypeMap::DailyMission::DailyMissionRewardReceiveRes> onSuccess,
        ServicePost::OnError<TypeMap::DailyMission::DailyMissionRewardReceiveRes> onError);
};

}  // namespace Brevant::Data::Service::DailyMission
