#pragma once

#include "services/calls/ServicePost.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Data::Service::Friend {

// The player's follow, follower and block counts.
class FriendFollowListDataService {
public:
    static constexpr const char* GetFollowListData = "/api/friend/get_follow_data_list";

    static void GetFriendFollowData(
        ServicePost::OnSuccess<TypeMap::Friend::FriendFollowListDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Friend::FriendFollowListDataRes> onError);
};

}  // namespace Brevant::Data::Service::Friend
