#pragma once

#include <string>

#include "services/calls/ServicePost.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Data::Service::Friend {

// The search for a player by the player id typed in; the caller reads HasError of the answer first.
class FriendGetSearchIdService {
public:
    static constexpr const char* GetSearchIdData = "/api/friend/get_user_data_by_player_id";

    static void GetFriendSearchIdData(
        std::string playerId, ServicePost::OnSuccess<TypeMap::Friend::FriendGetPlayerIdDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Friend::FriendGetPlayerIdDataRes> onError,
        ServicePost::OnCancel onCancel);
};

}  // namespace Brevant::Data::Service::Friend
