#pragma once

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/TransactionHistory.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of loading one page of the jewel history.
class IPurchaseGameLibCoinLogEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    virtual void OnGetCoinLogFinished(const QuentaGameLib::TransactionHistory& history) = 0;
    virtual void OnGetCoinLogFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
