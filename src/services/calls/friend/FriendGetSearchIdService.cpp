#include "services/calls/friend/FriendGetSearchIdService.h"

#include <utility>

namespace Brevant::Data::Service::Friend {

using namespace TypeMap::Friend;

void FriendGetSearchIdService::GetFriendSearchIdData(
    std::string playerId, ServicePost::OnSuccess<FriendGetPlayerIdDataRes> onSuccess,
    ServicePost::OnError<FriendGetPlayerIdDataRes> onError, ServicePost::OnCancel onCancel) {
    Core::Manager::NetworkManager::Post<FriendGetPlayerIdDataReq, FriendGetPlayerIdDataRes>(
        GetSearchIdData,
        FriendGetPlayerIdDataReq{.playerId = std::move(playerId),
                                 .accessToken = ServicePost::StoredToken(),
                                 .accessTokenSecret = ServicePost::StoredTokenSecret()},
        ServicePost::Answer<FriendGetPlayerIdDataRes>(std::move(onSuccess), std::move(onError),
                                                      std::move(onCancel)));
}

}  // namespace Brevant::Data::Service::Friend
