#pragma once

#include <cstdint>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/card/CardMessages.h"

namespace Brevant::Data::Service::CardSell {

// Sells owned cards for medals.
class CardSellService {
public:
    static constexpr const char* SellCardUrl = "/api/card/sell";

    static void SellCard(const std::vector<std::int32_t>& cardIdList,
                         ServicePost::OnSuccess<TypeMap::CardSell::UserCardSellRes> onSuccess,
                         ServicePost::OnError<TypeMap::CardSell::UserCardSellRes> onError);
};

}  // namespace Brevant::Data::Service::CardSell
