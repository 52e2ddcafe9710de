/*
 * Adds the outcomes of two spending-alert requests to the shared busy-state interface, whose
 * virtual base lets one screen combine several such interfaces.
 */
#pragma once

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/PurchaseAlertSetting.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of reading and storing the player's spending alert.
class IPurchaseGameLibAlertEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    virtual void OnQueryPurchaseAlertSetting(const QuentaGameLib::PurchaseAlertSetting& setting) = 0;
    virtual void OnQueryPurchaseAlertSettingFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
    // Carries no setting, so a screen that shows the stored values keeps what it sent or queries
    // again.
    virtual void OnUpdatePurchaseAlertSetting() = 0;
    virtual void OnUpdatePurchaseAlertSettingFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
