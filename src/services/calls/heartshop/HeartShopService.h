#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/heartshop/HeartShopMessages.h"

namespace Brevant::Data::Service::HeartShop {

// The heart shop: its offers, and the exchange of jewels for the hearts of one offer.
class HeartShopService {
public:
    enum class ShopType : std::int32_t { Heart = 1 };

    static constexpr const char* GetHeartShopApi = "/api/shop/select_shop_item_list";
    static constexpr const char* UrlChangeShopTargetItem = "/api/shop/change_shop_target_item";

    static void GetHeartShop(ShopType type,
                             ServicePost::OnSuccess<TypeMap::HeartShop::GetHeartShopRes> OnSuccess,
                             ServicePost::OnError<TypeMap::HeartShop::GetHeartShopRes> OnError);
    // Sends the player's whole jewel balance as it stands now, with the master data version, stamped.
    static void HeartExchange(ShopType type, std::int32_t itemTag,
                              ServicePost::OnSuccess<TypeMap::HeartShop::HeartExchangeRes> OnSuccess,
                              ServicePost::OnError<TypeMap::HeartShop::HeartExchangeRes> OnError);
    // The exchange request as it is made now.
    static TypeMap::HeartShop::HeartExchangeReq MakeExchangeRequest(ShopType type, std::int32_t itemTag);
};

}  // namespace Brevant::Data::Service::HeartShop
