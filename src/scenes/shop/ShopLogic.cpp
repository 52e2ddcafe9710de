/*
 * Runs the shop's start-up as a chain of asynchronous steps: restore unfinished orders,
 * synchronise the jewel balance, then call the success action. The order sequence reports back
 * through the `On...` handlers, and both "nothing to restore" and "restore finished" lead to
 * `syncJewel`. Later callbacks hold the logic weakly, since the popup can close while a request or
 * dialog is pending.
 */
#include "scenes/shop/ShopLogic.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/account/IGameLibErrorHandler.h"
#include "player/DataManager.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {

using Extensions::ActionExtension;

void ShopLogic::Initialize(Action succeeded, Action error) {
    onSucceeded = std::move(succeeded);
    onError = std::move(error);
    restore();
}

void ShopLogic::restore() {
    // `shared_from_this` requires the logic to be owned by a `shared_ptr` already. Each retry
    // comes through here and replaces the previous sequence with a new one.
    sequence = std::make_unique<Solvane::Purchase::PurchaseGameLibUnfinishedOrderSequence>(shared_from_this());
    sequence->RestoreOrder();
}

// The logic itself may outlive this call, so a weak pointer can still lock; clearing both actions
// keeps such late callbacks from reaching the popup.
void ShopLogic::Drop() {
    onSucceeded = nullptr;
    onError = nullptr;
    sequence.reset();
}

void ShopLogic::OnProcessStart() {
    LoadingSign::SetEnable(true);
}

void ShopLogic::OnProcessFinished(std::function<void()> action) {
    // The busy sign stays up through the jewel sync that follows.
    ActionExtension::SafeCall(action);
}

void ShopLogic::OnQueryUnfinishedOrder(const QuentaGameLib::Order&) {}

void ShopLogic::OnQueryUnfinishedOrderNothing() {
    syncJewel();
}

void ShopLogic::OnRestoreOrderFinished() {
    syncJewel();
}

void ShopLogic::OnQueryUnfinishedOrderFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    failRestore(errorModel);
}

void ShopLogic::OnRestoreOrderFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    failRestore(errorModel);
}

void ShopLogic::syncJewel() {
    const std::weak_ptr<ShopLogic> weak = weak_from_this();
    // The sync offers its own retry through the payment error dialog; giving it up ends the start-up.
    Core::Manager::DataManager::Instance().User().SyncJewel(
        [weak] {
            if (const std::shared_ptr<ShopLogic> self = weak.lock()) {
                self->onEndSyncJewel();
            }
        },
        [weak] {
            // Lowered before the lock, so the busy sign goes down even when the logic has gone.
            LoadingSign::SetEnable(false);
            if (const std::shared_ptr<ShopLogic> self = weak.lock()) {
                ActionExtension::SafeCall(self->onError);
            }
        });
}

void ShopLogic::onEndSyncJewel() {
    LoadingSign::SetEnable(false);
    ActionExtension::SafeCall(onSucceeded);
}

// The handler receives both ways out: `end` reports the error to the popup, `retry` queries the
// orders again with the same stored actions. With no handler registered, `end` runs directly.
void ShopLogic::failRestore(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    LoadingSign::SetEnable(false);
    const std::weak_ptr<ShopLogic> weak = weak_from_this();
    Action end = [weak] {
        if (const std::shared_ptr<ShopLogic> self = weak.lock()) {
            ActionExtension::SafeCall(self->onError);
        }
    };
    // Without the retry a popup would wait pageless until it is closed.
    Action retry = [weak] {
        if (const std::shared_ptr<ShopLogic> self = weak.lock()) {
            self->restore();
        }
    };
    if (auto handler = Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()) {
        handler->OnFailure(errorModel, std::move(end), std::move(retry));
    } else {
        ActionExtension::SafeCall(end);
    }
}

}  // namespace Brevant::UI
