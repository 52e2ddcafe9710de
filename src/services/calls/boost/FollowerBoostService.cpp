#include "services/calls/boost/FollowerBoostService.h"

#include <utility>

namespace Brevant::Data::Service::FollowerBoost {

using namespace TypeMap::FollowerBoost;
using Core::Manager::NetworkManager;

void FollowerBoostService::SetFollowerBoost(OnSuccess<SetFollowerBoostRes> _onSuccess,
                                            OnError<SetFollowerBoostRes> _onError) {
    NetworkManager::Post<UseFollowerBoostReq, SetFollowerBoostRes>(
        UrlUseCheeringBoost, ServicePost::Prepared(UseFollowerBoostReq{}),
        ServicePost::Answer<SetFollowerBoostRes>(std::move(_onSuccess), std::move(_onError)));
}

void FollowerBoostService::GetFollowerBoostList(OnSuccess<GetFollowerBoostListRes> _onSuccess,
                                                OnError<GetFollowerBoostListRes> _onError) {
    NetworkManager::Post<GetFollowerBoostListReq, GetFollowerBoostListRes>(
        getFollowerBoostListUrl, ServicePost::Prepared(GetFollowerBoostListReq{}),
        ServicePost::Answer<GetFollowerBoostListRes>(std::move(_onSuccess), std::move(_onError)));
}

void FollowerBoostService::ExtensionFollowerBoost(OnSuccess<ExtendFollowerBoostRes> _onSuccess,
                                                  OnError<ExtendFollowerBoostRes> _onError) {
    NetworkManager::Post<ExtendFollowerBoostReq, ExtendFollowerBoostRes>(
        extensionFollowerBoostUrl, ExtendFollowerBoostReq{},
        ServicePost::Answer<ExtendFollowerBoostRes>(std::move(_onSuccess), std::move(_onError)));
}

void FollowerBoostService::GetFollowerBoostCount(OnSuccess<GetFollowerBoostCountRes> _onSuccess,
                                                 OnError<GetFollowerBoostCountRes> _onError) {
    NetworkManager::Post<GetFollowerBoostCountReq, GetFollowerBoostCountRes>(
        getFollowerBoostCountUrl, ServicePost::Prepared(GetFollowerBoostCountReq{}),
        ServicePost::Answer<GetFollowerBoostCountRes>(std::move(_onSuccess), std::move(_onError)));
}

}  // namespace Brevant::Data::Service::FollowerBoost
