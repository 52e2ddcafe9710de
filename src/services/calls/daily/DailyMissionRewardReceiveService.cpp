#include "services/calls/daily/DailyMissionRewardReceiveService.h"

#include <utility>

namespace Brevant::Data::Service::DailyMission {

void DailyMissionRewardReceiveService::DailyMissionRewardReceive(
    std::int64_t missionId,
    ServicePost::OnSuccess<TypeMap::DailyMission::DailyMissionRewardReceiveRes> onSuccess,
    ServicePost::OnError<TypeMap::DailyMission::DailyMissionRewardReceiveRes> onError) {
    using TypeMap::DailyMission::DailyMissionRewardReceiveReq;
    using TypeMap::DailyMission::DailyMissionRewardReceiveRes;
    Core::Manager::NetworkManager::Post<DailyMissionRewardReceiveReq, DailyMissionRewardReceiveRes>(
        DailyMissionRewardReceiveUrl, DailyMissionRewardReceiveReq{.userDailyMissionDataId = missionId},
        ServicePost::Answer<DailyMissionRewardReceiveRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::DailyMission
