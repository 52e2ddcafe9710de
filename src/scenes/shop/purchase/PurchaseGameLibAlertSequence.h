/*
 * Binds the two alert requests to one handler, to which their outcomes are reported later through
 * callbacks.
 */
#pragma once

#include <memory>

#include "scenes/shop/purchase/IPurchaseGameLibAlertEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibHandlerSequence.h"

namespace Solvane::Purchase {

// The options' spending alert: reading and storing the player's setting.
class PurchaseGameLibAlertSequence
    : public PurchaseGameLibHandlerSequence<IPurchaseGameLibAlertEventHandler> {
public:
    // A null handler throws std::invalid_argument in the base. The sequence holds the handler
    // weakly, so the caller must keep it alive.
    explicit PurchaseGameLibAlertSequence(const std::shared_ptr<IPurchaseGameLibAlertEventHandler>& handler)
        : PurchaseGameLibHandlerSequence(handler) {}

    void GetPurchaseAlertSetting();
    void UpdatePurchaseAlertSetting(bool alert, double thresholdAmount);
};

}  // namespace Solvane::Purchase
