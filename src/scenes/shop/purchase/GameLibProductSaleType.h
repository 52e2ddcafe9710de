#pragma once

#include <cstdint>

namespace Solvane::Purchase {

// How the shop labels a product's offer, decided from its campaign mode, whether it is consumable and its
// limited count (PurchaseGameLibProductManager::GetProductSaleType).
enum class GameLibProductSaleType : std::int32_t {
    CampaignNone = 0,
    FirstLimited = 1,
    CountLimited = 2,
    Increase = 3,
    PriceDown = 4,
    IncreaseLimited = 5,
    PriceDownLimited = 6,
    Exception = 7,
};

}  // namespace Solvane::Purchase
