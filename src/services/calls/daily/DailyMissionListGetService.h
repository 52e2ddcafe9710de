#pragma once

#include "services/calls/ServicePost.h"
#include "services/daily/DailyMissionMessages.h"

namespace Brevant::Data::Service::DailyMission {

// The player's daily missions as the server counts them today.
class DailyMissionListGetService {
public:
    static constexpr const char* GetDailyMissionDataListUrl =
        "/api/daily_mission/get_user_daily_mission_data_list";

    static void GetDailyMissionDataList(
        ServicePost::OnSuccess<TypeMap::DailyMission::DailyMissionDataListRes> onSuccess,
        ServicePost::OnError<TypeMap::DailyMission::DailyMissionDataListRes> onError);
};

}  // namespace Brevant::Data::Service::DailyMission
