#pragma once

#include <functional>
#include <memory>

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/Order.h"
#include "scenes/shop/purchase/IPurchaseGameLibUnfinishedOrderEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibUnfinishedOrderSequence.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI {

// The shop popup's start-up: the orders the store took payment for are completed first, then the jewel
// balance is synchronised, so that the pages open on current counts. A failed step is offered again
// through the payment error dialog; giving up ends the start-up without a page.
class ShopLogic : public UITouchCheck::Context,
                  public Solvane::Purchase::IPurchaseGameLibUnfinishedOrderEventHandler,
                  public std::enable_shared_from_this<ShopLogic> {
public:
    using Action = std::function<void()>;

    void Initialize(Action onSucceeded, Action onError);
    // The popup has gone: nothing it set runs again.
    void Drop();

    void OnProcessStart() override;
    void OnProcessFinished(std::function<void()> action) override;
    void OnQueryUnfinishedOrder(const QuentaGameLib::Order& order) override;
    void OnQueryUnfinishedOrderNothing() override;
    void OnQueryUnfinishedOrderFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnRestoreOrderFinished() override;
    void OnRestoreOrderFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;

private:
    void restore();
    void syncJewel();
    void onEndSyncJewel();
    void failRestore(const Solvane::GameLib::GameLibErrorModel& errorModel);

    Action onSucceeded;
    Action onError;
    std::unique_ptr<Solvane::Purchase::PurchaseGameLibUnfinishedOrderSequence> sequence;
};

}  // namespace Brevant::UI
