#pragma once

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/Order.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of asking for and completing the orders that were paid but not completed.
class IPurchaseGameLibUnfinishedOrderEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    virtual void OnQueryUnfinishedOrder(const QuentaGameLib::Order& order) = 0;
    // There was no order that the store took payment for and the app did not complete.
    virtual void OnQueryUnfinishedOrderNothing() = 0;
    virtual void OnQueryUnfinishedOrderFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
    virtual void OnRestoreOrderFinished() = 0;
    virtual void OnRestoreOrderFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
