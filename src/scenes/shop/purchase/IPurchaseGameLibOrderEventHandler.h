#pragma once

#include <functional>

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/AgeVerification.h"
#include "platform/quenta/Order.h"
#include "platform/quenta/Product.h"
#include "platform/quenta/PurchaseAlert.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of opening an order for a product and of submitting it.
class IPurchaseGameLibOrderEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    // No age group is registered; once the player has registered one, `order` runs the check again.
    virtual void OnOrderFailureByUnregisteredAge(std::function<void()> order) = 0;
    // The adult's spending passes the alert's threshold: the screen warns before it submits `order`.
    virtual void OnPurchaseAlertLimitation(const QuentaGameLib::Order& order,
                                           const QuentaGameLib::PurchaseAlert& alert) = 0;
    // The order would pass the spending limit of the minor's age group.
    virtual void OnPurchaseMinorChargeLimitation(const QuentaGameLib::AgeVerification& ageVerification) = 0;
    // The order is open: the screen confirms it with the player and then submits it, or drops it.
    virtual void OnOrderPurchase(const QuentaGameLib::Order& order, const QuentaGameLib::Product& product,
                                 const QuentaGameLib::AgeVerification& ageVerification) = 0;
    virtual void OnOrderPurchaseSuccess() = 0;
    virtual void OnOrderProprietyFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
    virtual void OnOrderPurchaseFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
