#pragma once

#include "services/calls/ServicePost.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Data::Service::Friend {

// The friend ranking: the followed players with the player's own row, unordered. The heart-send flags
// of players no longer followed are marked so before the caller hears of the answer.
class FriendRankingDataService {
public:
    // A logical error reaches onError without the answer; an answer without its follow data is the
    // client's error.
    static void GetRankingData(ServicePost::OnSuccess<TypeMap::Friend::FriendFollowDataRes> onSuccess,
                               ServicePost::OnError<TypeMap::Friend::FriendFollowDataRes> onError);
};

}  // namespace Brevant::Data::Service::Friend
