#include "services/calls/card/CardLimitService.h"

#include <utility>

namespace Brevant::Data::Service::CardLimit {

void CardLimitService::CardLimit(std::int32_t jewel,
                                 ServicePost::OnSuccess<TypeMap::CardLimit::CardLimitRes> onSuccess,
                                 ServicePost::OnError<TypeMap::CardLimit::CardLimitRes> onError) {
    using TypeMap::CardLimit::CardLimitReq;
    using TypeMap::CardLimit::CardLimitRes;
    Core::Manager::NetworkManager::Post<CardLimitReq, CardLimitRes>(
        CardLimitUrl, CardLimitReq(ServicePost::MasterVersion(), jewel),
        ServicePost::Answer<CardLimitRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardLimit
