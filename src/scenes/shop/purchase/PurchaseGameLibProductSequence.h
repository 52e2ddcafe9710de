#pragma once

#include <memory>

#include "scenes/shop/purchase/GameLibProductType.h"
#include "scenes/shop/purchase/IPurchaseGameLibShopProductEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibHandlerSequence.h"

namespace Solvane::Purchase {

// The jewel product page's products on sale, with the state of the passes for the pass page, and the
// balance.
class PurchaseGameLibProductSequence
    : public PurchaseGameLibHandlerSequence<IPurchaseGameLibShopProductEventHandler> {
public:
    explicit PurchaseGameLibProductSequence(
        const std::shared_ptr<IPurchaseGameLibShopProductEventHandler>& handler)
        : PurchaseGameLibHandlerSequence(handler) {}

    // The whole list of the store; for Ticket the state of the player's passes first.
    void GetProductList(GameLibProductType productType);
    // Always the service's balance, never a kept one.
    void GetBalance();
};

}  // namespace Solvane::Purchase
