#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/quenta/Payment.h"
#include "platform/quenta/ProductList.h"
#include "platform/quenta/Ticket.h"
#include "scenes/shop/purchase/GameLibProductSaleType.h"

namespace Solvane::Purchase {

// The payment service's product calls, and the offer label of a product.
class PurchaseGameLibProductManager {
public:
    using OnFailure = QuentaGameLib::Payment::OnFailure;

    static void GetProductList(std::function<void(const QuentaGameLib::ProductList&)> onSuccess,
                               OnFailure onFailure);
    // The state of the player's passes.
    static void GetTicketStatusList(std::function<void(const std::vector<QuentaGameLib::Ticket>&)> onSuccess,
                                    OnFailure onFailure);
    // A campaign mode the shop does not know is an Exception.
    static GameLibProductSaleType GetProductSaleType(std::int32_t campaignMode, std::int32_t consumable,
                                                     std::int32_t limitedCount);
};

}  // namespace Solvane::Purchase
