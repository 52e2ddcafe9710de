#pragma once

#include <cstdint>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Data::Service::Friend {

// Follows, blocks and the friend lists. A follow, block or unblock the server accepted brings the
// heart-send flags in step before the caller hears of it; the lists change nothing of the model.
class FriendService {
public:
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;
    using OnCancel = ServicePost::OnCancel;

    static constexpr const char* UrlAddFollow = "/api/friend/add_follow";
    static constexpr const char* UrlAddBlock = "/api/friend/add_block";
    static constexpr const char* UrlCancelBlock = "/api/friend/cancel_block";
    static constexpr const char* UrlGetBlockData = "/api/friend/get_block_data";
    static constexpr const char* UrlGetFollowData = "/api/friend/get_follow_data";
    static constexpr const char* UrlGetFollowerData = "/api/friend/get_follower_data";

    static void RequestFollow(std::uint32_t userId,
                              OnSuccess<TypeMap::Friend::FriendAddFollowDataRes> onSuccess,
                              OnError<TypeMap::Friend::FriendAddFollowDataRes> onError, OnCancel onCancel);
    // Once the server carried the follow out, the players it names as followed are marked followed;
    // only an answer that names none marks every player asked for.
    static void RequestFollow(std::vector<std::uint32_t> userIds,
                              OnSuccess<TypeMap::Friend::FriendAddFollowDataRes> onSuccess,
                              OnError<TypeMap::Friend::FriendAddFollowDataRes> onError, OnCancel onCancel);
    static void RequestAddBlockData(std::int32_t userId,
                                    OnSuccess<TypeMap::Friend::FriendAddBlockDataRes> onSuccess,
                                    OnError<TypeMap::Friend::FriendAddBlockDataRes> onError,
                                    OnCancel onCancel);
    // The unblocked player counts as followed again until the next ranking says otherwise.
    static void RequestCancelBlock(std::int32_t userId,
                                   OnSuccess<TypeMap::Friend::FriendCancelBlockDataRes> onSuccess,
                                   OnError<TypeMap::Friend::FriendCancelBlockDataRes> onError,
                                   OnCancel onCancel);
    static void RequestBlockData(OnSuccess<TypeMap::Friend::FriendBlockDataRes> onSuccess,
                                 OnError<TypeMap::Friend::FriendBlockDataRes> onError);
    static void RequestFollowerData(OnSuccess<TypeMap::Friend::FriendFollowerDataRes> onSuccess,
                                    OnError<TypeMap::Friend::FriendFollowerDataRes> onError);
    static void RequestFollowData(OnSuccess<TypeMap::Friend::FriendFollowDataRes> onSuccess,
                                  OnError<TypeMap::Friend::FriendFollowDataRes> onError);

private:
    static TypeMap::Friend::FriendLinkedListReq linkedListRequest();
};

}  // namespace Brevant::Data::Service::Friend
