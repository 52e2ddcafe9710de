#pragma once

#include "services/boost/FollowerBoostMessages.h"
#include "services/calls/ServicePost.h"

namespace Brevant::Data::Service::FollowerBoost {

// The cheering boost calls. The answers go to the caller as they came; nothing of the player's model
// changes here.
class FollowerBoostService {
public:
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;

    static constexpr const char* UrlUseCheeringBoost = "/api/cheering_boost/use_cheering_boost";
    static constexpr const char* getFollowerBoostListUrl = "/api/cheering_boost/select_cheering_boost";
    static constexpr const char* extensionFollowerBoostUrl = "/api/cheering_boost/add_cheering_boost";
    static constexpr const char* getFollowerBoostCountUrl = "/api/cheering_boost/select_cheering_boost_count";

    // Starts the player's own boost, once it is paid for.
    static void SetFollowerBoost(OnSuccess<TypeMap::FollowerBoost::SetFollowerBoostRes> _onSuccess,
                                 OnError<TypeMap::FollowerBoost::SetFollowerBoostRes> _onError);
    static void GetFollowerBoostList(OnSuccess<TypeMap::FollowerBoost::GetFollowerBoostListRes> _onSuccess,
                                     OnError<TypeMap::FollowerBoost::GetFollowerBoostListRes> _onError);
    // Extends the own boost after it was posted on the social network.
    static void ExtensionFollowerBoost(OnSuccess<TypeMap::FollowerBoost::ExtendFollowerBoostRes> _onSuccess,
                                       OnError<TypeMap::FollowerBoost::ExtendFollowerBoostRes> _onError);
    static void GetFollowerBoostCount(OnSuccess<TypeMap::FollowerBoost::GetFollowerBoostCountRes> _onSuccess,
                                      OnError<TypeMap::FollowerBoost::GetFollowerBoostCountRes> _onError);
};

}  // namespace Brevant::Data::Service::FollowerBoost
