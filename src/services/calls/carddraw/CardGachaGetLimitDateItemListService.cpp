#include "services/calls/carddraw/CardGachaGetLimitDateItemListService.h"

#include <utility>

namespace Brevant::Data::Service::CardGacha {

using TypeMap::CardGacha::CardGachaGetLimitDateItemListDataRes;

void CardGachaGetLimitDateItemListService::GetGachaLimitDateItemListData(
    ServicePost::OnSuccess<CardGachaGetLimitDateItemListDataRes> onSuccess,
    ServicePost::OnError<CardGachaGetLimitDateItemListDataRes> onError) {
    Core::Manager::NetworkManager::Post<CardGachaGetLimitDateItemListDataRes>(
        GetLimitDateItemList,
        ServicePost::Answer<CardGachaGetLimitDateItemListDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardGacha
