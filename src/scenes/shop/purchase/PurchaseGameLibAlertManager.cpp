/*
 * Forwards the spending-alert requests to Payment. Nothing is kept between calls, so a query made
 * after an update goes to Payment again rather than to an older answer.
 */
#include "scenes/shop/purchase/PurchaseGameLibAlertManager.h"

#include <utility>

namespace Solvane::Purchase {

using QuentaGameLib::Payment;

void PurchaseGameLibAlertManager::QueryPurchaseAlert(
    const QuentaGameLib::Product& product, std::function<void(const QuentaGameLib::PurchaseAlert&)> onSuccess,
    OnFailure onFailure) {
    // The callbacks are parameters held by value and not used again here, so they can be moved on.
    Payment::queryPurchaseAlert(product, std::move(onSuccess), std::move(onFailure));
}

void PurchaseGameLibAlertManager::QueryPurchaseAlertSetting(
    std::function<void(const QuentaGameLib::PurchaseAlertSetting&)> onSuccess, OnFailure onFailure) {
    Payment::queryPurchaseAlertSetting(std::move(onSuccess), std::move(onFailure));
}

void PurchaseGameLibAlertManager::UpdatePurchaseAlertSetting(bool alert, double thresholdAmount,
                                                             std::function<void()> onSuccess,
                                                             OnFailure onFailure) {
    // Both values travel as one setting, so a caller that only switches the alert on or off must
    // still supply the threshold.
    Payment::updatePurchaseAlertSetting(QuentaGameLib::PurchaseAlertSetting(alert, thresholdAmount),
                                        std::move(onSuccess), std::move(onFailure));
}

}  // namespace Solvane::Purchase
