/*
 * Gives a balance request its two outcomes; the base is virtual because the shop product and coin
 * log interfaces each join this one with another that shares it.
 */
#pragma once

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/Balance.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of asking the jewel balance.
class IPurchaseGameLibBalanceEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    virtual void OnQueryBalance(const QuentaGameLib::Balance& balance) = 0;
    virtual void OnQueryBalanceFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
