#pragma once

#include "scenes/shop/purchase/IPurchaseGameLibBalanceEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibProductEventHandler.h"

namespace Solvane::Purchase {

// The jewel product page: the products on sale and the balance.
class IPurchaseGameLibShopProductEventHandler : public virtual IPurchaseGameLibProductEventHandler,
                                                public virtual IPurchaseGameLibBalanceEventHandler {};

}  // namespace Solvane::Purchase
