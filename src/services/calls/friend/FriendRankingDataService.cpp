#include "services/calls/friend/FriendRankingDataService.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "services/calls/friend/FriendService.h"

namespace Brevant::Data::Service::Friend {

using Core::Manager::DataManager;
using Extensions::ActionExtension;
using TypeMap::Friend::FriendFollowDataRes;

void FriendRankingDataService::GetRankingData(ServicePost::OnSuccess<FriendFollowDataRes> onSuccess,
                                              ServicePost::OnError<FriendFollowDataRes> onError) {
    auto ranked = [onSuccess = std::move(onSuccess),
                   onError](const std::optional<FriendFollowDataRes>& answer) {
        if (!answer) {
            ActionExtension::SafeCall(onError, ServicePost::ClientError("the answer has no follow data"),
                                      std::optional<FriendFollowDataRes>{});
            return;
        }
        FriendFollowDataRes ranking = *answer;
        DataManager& data = DataManager::Instance();
        data.SendHeartFlags()->CheckFollowingList(
            ranking.getFollowData.follow.value_or(std::vector<Record::Friend::FriendData>{}));
        ranking.getFollowData.AddMyData(data.User().GetRankingData());
        ActionExtension::SafeCall(onSuccess, std::optional<FriendFollowDataRes>(std::move(ranking)));
    };
    auto failed = [onError](const Solvane::Http::DorroResError& error,
                            const std::optional<FriendFollowDataRes>&) {
        ActionExtension::SafeCall(onError, error, std::optional<FriendFollowDataRes>{});
    };
    FriendService::RequestFollowData(std::move(ranked), std::move(failed));
}

}  // namespace Brevant::Data::Service::Friend
