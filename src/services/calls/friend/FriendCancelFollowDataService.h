#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Data::Service::Friend {

// The unfollow; the player's heart-send flag is marked not followed once the server accepted it.
class FriendCancelFollowDataService {
public:
    static constexpr const char* CancelFollow = "/api/friend/cancel_follow";

    static void GetCancelFollowData(
        std::int32_t _id, ServicePost::OnSuccess<TypeMap::Friend::FriendCancelFollowDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Friend::FriendCancelFollowDataRes> onError,
        ServicePost::OnCancel onCancel);
};

}  // namespace Brevant::Data::Service::Friend
