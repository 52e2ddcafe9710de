#pragma once

#include <vector>

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/ProductList.h"
#include "platform/quenta/Ticket.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of asking the products on sale.
class IPurchaseGameLibProductEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    // The whole list of the store with the state of the player's passes; sorting out the passes is the
    // screen's.
    virtual void OnProductsPopulated(const QuentaGameLib::ProductList& productList,
                                     const std::vector<QuentaGameLib::Ticket>& ticketStatusList) = 0;
    // The whole list of the store; sorting out the jewel packs is the screen's.
    virtual void OnProductsPopulated(const QuentaGameLib::ProductList& productList) = 0;
    virtual void OnQueryProductListFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
