#pragma once

#include "services/calls/ServicePost.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Data::Service::CardGacha {

// The card draws open now; the caller hears them in sortOrder.
class CardGachaGetOpenListService {
public:
    static constexpr const char* GetGachaOpenList = "/api/card_gacha/get_card_gacha_open_list";

    static void GetGachaOpenListData(
        ServicePost::OnSuccess<TypeMap::CardGacha::CardGachaGetGachaOpenListDataRes> onSuccess,
        ServicePost::OnError<TypeMap::CardGacha::CardGachaGetGachaOpenListDataRes> onError);
};

}  // namespace Brevant::Data::Service::CardGacha
