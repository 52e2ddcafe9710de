/*
 * Carries the alert setting between a screen and the alert manager: start marks the screen busy,
 * then either finish delivers the success or failWith's callback delivers the error.
 */
#include "scenes/shop/purchase/PurchaseGameLibAlertSequence.h"

#include "scenes/shop/purchase/PurchaseGameLibAlertManager.h"

namespace Solvane::Purchase {

using QuentaGameLib::PurchaseAlertSetting;

void PurchaseGameLibAlertSequence::GetPurchaseAlertSetting() {
    start();
    PurchaseGameLibAlertManager::QueryPurchaseAlertSetting(
        WhileAlive([this](const PurchaseAlertSetting& setting) {
            // Copies the setting into the action, which the handler may run after this callback
            // has returned.
            finish([setting](Handler& handler) { handler.OnQueryPurchaseAlertSetting(setting); });
        }),
        failWith(&Handler::OnQueryPurchaseAlertSettingFailure));
}

void PurchaseGameLibAlertSequence::UpdatePurchaseAlertSetting(bool alert, double thresholdAmount) {
    start();
    // The wrapped callbacks drop the report if the screen closes, but the request already sent is
    // not withdrawn.
    PurchaseGameLibAlertManager::UpdatePurchaseAlertSetting(
        alert, thresholdAmount,
        WhileAlive([this] { finish([](Handler& handler) { handler.OnUpdatePurchaseAlertSetting(); }); }),
        failWith(&Handler::OnUpdatePurchaseAlertSettingFailure));
}

}  // namespace Solvane::Purchase
