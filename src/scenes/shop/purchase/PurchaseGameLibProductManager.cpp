/*
 * Forwards the product and ticket queries to Payment, and maps a product's campaign mode,
 * consumable value and limited count to a sale type. It keeps no state, so the calls do not depend
 * on one another.
 */
#include "scenes/shop/purchase/PurchaseGameLibProductManager.h"

#include <utility>

#include "scenes/shop/purchase/GameLibCampaignMode.h"

namespace Solvane::Purchase {

using QuentaGameLib::Payment;

void PurchaseGameLibProductManager::GetProductList(
    std::function<void(const QuentaGameLib::ProductList&)> onSuccess, OnFailure onFailure) {
    Payment::queryProductList(std::move(onSuccess), std::move(onFailure));
}

void PurchaseGameLibProductManager::GetTicketStatusList(
    std::function<void(const std::vector<QuentaGameLib::Ticket>&)> onSuccess, OnFailure onFailure) {
    Payment::queryTicketStatus(std::move(onSuccess), std::move(onFailure));
}

GameLibProductSaleType PurchaseGameLibProductManager::GetProductSaleType(std::int32_t campaignMode,
                                                                         std::int32_t consumable,
                                                                         std::int32_t limitedCount) {
    // Zero marks a limited product; any other value, negative ones included, counts as not
    // limited.
    const bool limited = consumable == 0;
    switch (static_cast<GameLibCampaignMode>(campaignMode)) {
        case GameLibCampaignMode::CampaignNone:
            if (!limited) {
                return GameLibProductSaleType::CampaignNone;
            }
            // Example: mode CampaignNone with consumable 0 gives FirstLimited for a limitedCount
            // of 0 and CountLimited for 3. With consumable 1 the count is not looked at.
            return limitedCount == 0 ? GameLibProductSaleType::FirstLimited
                                     : GameLibProductSaleType::CountLimited;
        case GameLibCampaignMode::CampaignIncrease:
            return GameLibProductSaleType::Increase;
        case GameLibCampaignMode::CampaignBargain:
            return GameLibProductSaleType::PriceDown;
        case GameLibCampaignMode::CampaignLimitedAmountUp:
            // The two limited campaigns need a limited product; otherwise the product is labelled
            // as if it had no campaign.
            return limited ? GameLibProductSaleType::IncreaseLimited : GameLibProductSaleType::CampaignNone;
        case GameLibCampaignMode::CampaignLimitedPriceDown:
            return limited ? GameLibProductSaleType::PriceDownLimited : GameLibProductSaleType::CampaignNone;
    }
    // Reached when the number matches no case above, since the switch has no default.
    return GameLibProductSaleType::Exception;
}

}  // namespace Solvane::Purchase
