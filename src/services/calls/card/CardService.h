#pragma once

#include "services/calls/ServicePost.h"
#include "services/card/CardMessages.h"

namespace Brevant::Data::Service::Card {

// Every card the player owns.
class CardService {
public:
    static constexpr const char* GetCardDataListUrl = "/api/card/card_data_list";

    static void GetCardDataList(ServicePost::OnSuccess<TypeMap::Card::UserCardDataRes> onSuccess,
                                ServicePost::OnError<TypeMap::Card::UserCardDataRes> onError);
};

}  // namespace Brevant::Data::Service::Card
