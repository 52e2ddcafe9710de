#include "services/calls/daily/DailyMissionListGetService.h"

#include <utility>

namespace Brevant::Data::Service::DailyMission {

void DailyMissionListGetService::GetDailyMissionDataList(
    ServicePost::OnSuccess<TypeMap::DailyMission::DailyMissionDataListRes> onSuccess,
    ServicePost::OnError<TypeMap::DailyMission::DailyMissionDataListRes> onError) {
    using TypeMap::DailyMission::DailyMissionDataListRes;
    Core::Manager::NetworkManager::Post<DailyMissionDataListRes>(
        GetDailyMissionDataListUrl,
        ServicePost::Answer<DailyMissionDataListRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::DailyMission
