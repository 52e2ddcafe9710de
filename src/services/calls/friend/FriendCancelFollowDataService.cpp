#include "services/calls/friend/FriendCancelFollowDataService.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Friend {

using namespace TypeMap::Friend;
using Core::Manager::NetworkManager;

void FriendCancelFollowDataService::GetCancelFollowData(
    std::int32_t _id, ServicePost::OnSuccess<FriendCancelFollowDataRes> onSuccess,
    ServicePost::OnError<FriendCancelFollowDataRes> onError, ServicePost::OnCancel onCancel) {
    auto unmark = [_id](const FriendCancelFollowDataRes&) {
        Core::Manager::DataManager::Instance().SendHeartFlags()->RemoveUser(_id);
    };
    NetworkManager::Post<FriendCancelFollowDataReq, FriendCancelFollowDataRes>(
        CancelFollow, FriendCancelFollowDataReq{.followId = _id},
        ServicePost::Answer<FriendCancelFollowDataRes>(
            ServicePost::AfterChange<FriendCancelFollowDataRes>(std::move(onSuccess), unmark),
            std::move(onError), std::move(onCancel)));
}

}  // namespace Brevant::Data::Service::Friend
