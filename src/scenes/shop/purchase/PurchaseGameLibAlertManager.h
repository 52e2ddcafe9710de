/*
 * Declares a stateless set of calls, each of which takes one callback for success and one for
 * failure.
 */
#pragma once

#include <functional>

#include "platform/quenta/Payment.h"
#include "platform/quenta/Product.h"
#include "platform/quenta/PurchaseAlert.h"
#include "platform/quenta/PurchaseAlertSetting.h"

namespace Solvane::Purchase {

// The payment service's spending-alert calls.
class PurchaseGameLibAlertManager {
public:
    using OnFailure = QuentaGameLib::Payment::OnFailure;

    // Whether buying the product must first show the alert.
    static void QueryPurchaseAlert(const QuentaGameLib::Product& product,
                                   std::function<void(const QuentaGameLib::PurchaseAlert&)> onSuccess,
                                   OnFailure onFailure);
    // Asks for the stored setting itself, independent of a product, whereas QueryPurchaseAlert
    // asks about one purchase.
    static void QueryPurchaseAlertSetting(
        std::function<void(const QuentaGameLib::PurchaseAlertSetting&)> onSuccess, OnFailure onFailure);
    // Success brings no setting back; a caller that needs the stored one calls
    // QueryPurchaseAlertSetting.
    static void UpdatePurchaseAlertSetting(bool alert, double thresholdAmount,
                                           std::function<void()> onSuccess, OnFailure onFailure);
};

}  // namespace Solvane::Purchase
