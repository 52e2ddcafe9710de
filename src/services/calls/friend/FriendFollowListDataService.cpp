#include "services/calls/friend/FriendFollowListDataService.h"

#include <utility>

namespace Brevant::Data::Service::Friend {

using TypeMap::Friend::FriendFollowListDataRes;

void FriendFollowListDataService::GetFriendFollowData(
    ServicePost::OnSuccess<FriendFollowListDataRes> onSuccess,
    ServicePost::OnError<FriendFollowListDataRes> onError) {
    Core::Manager::NetworkManager::Post<FriendFollowListDataRes>(
        GetFollowListData,
        ServicePost::Answer<FriendFollowListDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Friend
