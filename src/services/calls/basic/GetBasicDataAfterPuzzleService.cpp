#include "services/calls/basic/GetBasicDataAfterPuzzleService.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Basic {
namespace {

bool applyAfterPlay(const TypeMap::Basic::GetBasicDataAfterPuzzleRes& response) {
    const auto& play = response.getBasicDataAfterPuzzle;
    // Both parts are checked before the campaign changes, so that a refused answer changes nothing.
    if (!play.userMission || !play.presentData) {
        return false;
    }
    auto& data = Core::Manager::DataManager::Instance();
    data.GetMissions().UpdateDailyMissionCampaign(play.userMission->dailyCampaign);
    return data.UpdateFromResponse(play);
}

}  // namespace

void GetBasicDataAfterPuzzleService::GetBasicDataAfterPuzzle(std::int32_t stageType,
                                                             ServicePost::OnSuccess<Response> onSuccess,
                                                             ServicePost::OnError<Response> onError) {
    auto applied = ServicePost::Applied<Response>(
        applyAfterPlay, "the basic data after a play lacks the missions or the present box",
        std::move(onSuccess), onError);
    Core::Manager::NetworkManager::Post<TypeMap::Basic::GetBasicDataAfterPuzzleReq, Response>(
        Url, TypeMap::Basic::GetBasicDataAfterPuzzleReq{.stageType = stageType},
        ServicePost::Answer<Response>(std::move(applied), onError));
}

}  // namespace Brevant::Data::Service::Basic
