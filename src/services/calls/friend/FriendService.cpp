#include "services/calls/friend/FriendService.h"

#include <limits>
#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Friend {
namespace {

using namespace TypeMap::Friend;
using Core::Manager::DataManager;
using Core::Manager::NetworkManager;

App::ClientData::SendHeartFlagContainer& heartSendFlags() {
    return *DataManager::Instance().SendHeartFlags();
}

// The players the answer names as followed; an id no user can have names no one.
std::vector<std::uint32_t> followedByAnswer(const AddFollowRes& answer, std::vector<std::uint32_t> asked) {
    if (!answer.followIdList) {
        return asked;
    }
    std::vector<std::uint32_t> followed;
    for (std::uint64_t id : *answer.followIdList) {
        if (id <= std::numeric_limits<std::uint32_t>::max()) {
            followed.push_back(static_cast<std::uint32_t>(id));
        }
    }
    return followed;
}

}  // namespace

void FriendService::RequestFollow(std::uint32_t userId, OnSuccess<FriendAddFollowDataRes> onSuccess,
                                  OnError<FriendAddFollowDataRes> onError, OnCancel onCancel) {
    RequestFollow(std::vector<std::uint32_t>{userId}, std::move(onSuccess), std::move(onError),
                  std::move(onCancel));
}

void FriendService::RequestFollow(std::vector<std::uint32_t> userIds,
                                  OnSuccess<FriendAddFollowDataRes> onSuccess,
                                  OnError<FriendAddFollowDataRes> onError, OnCancel onCancel) {
    FriendAddFollowDataReq request{.followIdList = userIds,
                                   .twitterId = ServicePost::StoredUserId(),
                                   .accessToken = ServicePost::StoredToken(),
                                   .accessTokenSecret = ServicePost::StoredTokenSecret()};
    auto mark = [asked = std::move(userIds)](const FriendAddFollowDataRes& answer) {
        if (answer.addFollow.result) {
            heartSendFlags().AddUsers(followedByAnswer(answer.addFollow, asked));
        }
    };
    NetworkManager::Post<FriendAddFollowDataReq, FriendAddFollowDataRes>(
        UrlAddFollow, std::move(request),
        ServicePost::Answer<FriendAddFollowDataRes>(
            ServicePost::AfterChange<FriendAddFollowDataRes>(std::move(onSuccess), std::move(mark)),
            std::move(onError), std::move(onCancel)));
}

void FriendService::RequestAddBlockData(std::int32_t userId, OnSuccess<FriendAddBlockDataRes> onSuccess,
                                        OnError<FriendAddBlockDataRes> onError, OnCancel onCancel) {
    auto unmark = [userId](const FriendAddBlockDataRes&) { heartSendFlags().RemoveUser(userId); };
    NetworkManager::Post<FriendAddBlockDataReq, FriendAddBlockDataRes>(
        UrlAddBlock, FriendAddBlockDataReq{.blockUserId = userId},
        ServicePost::Answer<FriendAddBlockDataRes>(
            ServicePost::AfterChange<FriendAddBlockDataRes>(std::move(onSuccess), std::move(unmark)),
            std::move(onError), std::move(onCancel)));
}

void FriendService::RequestCancelBlock(std::int32_t userId, OnSuccess<FriendCancelBlockDataRes> onSuccess,
                                       OnError<FriendCancelBlockDataRes> onError, OnCancel onCancel) {
    auto mark = [userId](const FriendCancelBlockDataRes&) {
        if (userId >= 0) {
            heartSendFlags().AddUser(static_cast<std::uint32_t>(userId));
        }
    };
    NetworkManager::Post<FriendCancelBlockDataReq, FriendCancelBlockDataRes>(
        UrlCancelBlock, FriendCancelBlockDataReq{.unBlockUserId = userId},
        ServicePost::Answer<FriendCancelBlockDataRes>(
            ServicePost::AfterChange<FriendCancelBlockDataRes>(std::move(onSuccess), std::move(mark)),
            std::move(onError), std::move(onCancel)));
}

FriendLinkedListReq FriendService::linkedListRequest() {
    return {.twitterId = ServicePost::StoredUserId(),
            .accessToken = ServicePost::StoredToken(),
            .accessTokenSecret = ServicePost::StoredTokenSecret()};
}

void FriendService::RequestBlockData(OnSuccess<FriendBlockDataRes> onSuccess,
                                     OnError<FriendBlockDataRes> onError) {
    NetworkManager::Post<FriendBlockDataReq, FriendBlockDataRes>(
        UrlGetBlockData, linkedListRequest(),
        ServicePost::Answer<FriendBlockDataRes>(std::move(onSuccess), std::move(onError)));
}

void FriendService::RequestFollowerData(OnSuccess<FriendFollowerDataRes> onSuccess,
                                        OnError<FriendFollowerDataRes> onError) {
    NetworkManager::Post<FriendFollowerDataReq, FriendFollowerDataRes>(
        UrlGetFollowerData, linkedListRequest(),
        ServicePost::Answer<FriendFollowerDataRes>(std::move(onSuccess), std::move(onError)));
}

void FriendService::RequestFollowData(OnSuccess<FriendFollowDataRes> onSuccess,
                                      OnError<FriendFollowDataRes> onError) {
    NetworkManager::Post<FriendFollowDataReq, FriendFollowDataRes>(
        UrlGetFollowData, linkedListRequest(),
        ServicePost::Answer<FriendFollowDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Friend
