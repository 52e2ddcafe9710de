#include "services/calls/card/CardService.h"

#include <utility>

namespace Brevant::Data::Service::Card {

void CardService::GetCardDataList(ServicePost::OnSuccess<TypeMap::Card::UserCardDataRes> onSuccess,
                                  ServicePost::OnError<TypeMap::Card::UserCardDataRes> onError) {
    using TypeMap::Card::UserCardDataReq;
    using TypeMap::Card::UserCardDataRes;
    Core::Manager::NetworkManager::Post<UserCardDataReq, UserCardDataRes>(
        GetCardDataListUrl, UserCardDataReq{},
        ServicePost::Answer<UserCardDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Card
