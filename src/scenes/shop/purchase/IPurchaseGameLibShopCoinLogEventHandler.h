#pragma once

#include "scenes/shop/purchase/IPurchaseGameLibBalanceEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibCoinLogEventHandler.h"

namespace Solvane::Purchase {

// The purchase history: the pages of the jewel history and the balance.
class IPurchaseGameLibShopCoinLogEventHandler : public virtual IPurchaseGameLibCoinLogEventHandler,
                                                public virtual IPurchaseGameLibBalanceEventHandler {};

}  // namespace Solvane::Purchase
