#include "services/calls/card/CardSellService.h"

#include <utility>

namespace Brevant::Data::Service::CardSell {

void CardSellService::SellCard(const std::vector<std::int32_t>& cardIdList,
                               ServicePost::OnSuccess<TypeMap::CardSell::UserCardSellRes> onSuccess,
                               ServicePost::OnError<TypeMap::CardSell::UserCardSellRes> onError) {
    using TypeMap::CardSell::UserCardSellReq;
    using TypeMap::CardSell::UserCardSellRes;
    Core::Manager::NetworkManager::Post<UserCardSellReq, UserCardSellRes>(
        SellCardUrl, UserCardSellReq(cardIdList),
        ServicePost::Answer<UserCardSellRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardSell
