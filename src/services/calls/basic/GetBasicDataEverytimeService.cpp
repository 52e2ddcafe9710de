#include "services/calls/basic/GetBasicDataEverytimeService.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Basic {
namespace {

bool applyVisit(const TypeMap::Basic::GetBasicDataEverytimeRes& response) {
    const auto& visit = response.getBasicDataEverytime;
    // Checked first, so that a refused answer leaves the data manager as it was too.
    if (!visit.userMission) {
        return false;
    }
    auto& data = Core::Manager::DataManager::Instance();
    if (!data.UpdateFromResponse(visit)) {
        return false;
    }
    data.GetMissions().UpdateDailyMissionCampaign(visit.userMission->dailyCampaign);
    if (visit.userDailyMission) {
        data.GetMissions().UpdateDailyList(*visit.userDailyMission);
    }
    return true;
}

}  // namespace

void GetBasicDataEverytimeService::GetBasicDataEverytime(ServicePost::OnSuccess<Response> onSuccess,
                                                         ServicePost::OnError<Response> onError) {
    auto applied = ServicePost::Applied<Response>(
        applyVisit, "the visit's basic data lacks the account, the present box, the missions or the thanks",
        std::move(onSuccess), onError);
    Core::Manager::NetworkManager::Post<TypeMap::Basic::GetBasicDataEverytimeReq, Response>(
        Url,
        TypeMap::Basic::GetBasicDataEverytimeReq{.accessToken = ServicePost::StoredToken(),
                                                 .accessTokenSecret = ServicePost::StoredTokenSecret()},
        ServicePost::Answer<Response>(std::move(applied), onError));
}

}  // namespace Brevant::Data::Service::Basic
