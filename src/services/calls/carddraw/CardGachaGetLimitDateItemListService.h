#pragma once

#include "services/calls/ServicePost.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Data::Service::CardGacha {

// The player's time-limited draw tickets.
class CardGachaGetLimitDateItemListService {
public:
    static constexpr const char* GetLimitDateItemList = "/api/card_gacha/get_limit_date_item_list";

    static void GetGachaLimitDateItemListData(
        ServicePost::OnSuccess<TypeMap::CardGacha::CardGachaGetLimitDateItemListDataRes> onSuccess,
        ServicePost::OnError<TypeMap::CardGacha::CardGachaGetLimitDateItemListDataRes> onError);
};

}  // namespace Brevant::Data::Service::CardGacha
