/*
 * Posts the heart shop's two requests, the list of offers and an exchange, with the caller's
 * callbacks wrapped by ServicePost::Answer. The exchange request is built by a method of its own
 * that reads the player's jewel total and the master data version, and it is stamped before it is
 * posted. The list request needs only the shop type and goes out unstamped.
 */
#include "services/calls/heartshop/HeartShopService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::HeartShop {

using TypeMap::HeartShop::GetHeartShopReq;
using TypeMap::HeartShop::GetHeartShopRes;
using TypeMap::HeartShop::HeartExchangeReq;
using TypeMap::HeartShop::HeartExchangeRes;

void HeartShopService::GetHeartShop(ShopType type, ServicePost::OnSuccess<GetHeartShopRes> OnSuccess,
                                    ServicePost::OnError<GetHeartShopRes> OnError) {
    GetHeartShopReq request;
    request.shopType = static_cast<std::int32_t>(type);
    Core::Manager::NetworkManager::Post<GetHeartShopReq, GetHeartShopRes>(
        GetHeartShopApi, request,
        ServicePost::Answer<GetHeartShopRes>(std::move(OnSuccess), std::move(OnError)));
}

HeartExchangeReq HeartShopService::MakeExchangeRequest(ShopType type, std::int32_t itemTag) {
    HeartExchangeReq request;
    request.shopType = static_cast<std::int32_t>(type);
    request.itemTag = itemTag;
    // The wire carries 32 bits; a larger balance is sent as the largest it can carry.
    const std::uint64_t total = Core::Manager::DataManager::Instance().User().JewelTotal();
    // The limit is applied in 64 bits, before the cast. A total of 3,000,000,000 goes out as
    // 2,147,483,647 and a total of 500 as 500; cast first, the larger one would turn negative.
    request.jewelNum = static_cast<std::int32_t>(
        std::min<std::uint64_t>(total, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())));
    request.clientVersion = ServicePost::MasterVersion();
    return request;
}

void HeartShopService::HeartExchange(ShopType type, std::int32_t itemTag,
                                     ServicePost::OnSuccess<HeartExchangeRes> OnSuccess,
                                     ServicePost::OnError<HeartExchangeRes> OnError) {
    // The request is made while the arguments are evaluated, so the balance is the one held at
    // this call, not at the answer.
    Core::Manager::NetworkManager::Post<HeartExchangeReq, HeartExchangeRes>(
        UrlChangeShopTargetItem, ServicePost::Stamped(MakeExchangeRequest(type, itemTag)),
        ServicePost::Answer<HeartExchangeRes>(std::move(OnSuccess), std::move(OnError)));
}

}  // namespace Brevant::Data::Service::HeartShop
