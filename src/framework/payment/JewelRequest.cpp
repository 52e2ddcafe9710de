/*
 * Asks the payment service for the jewel balance and passes it on as unsigned free and paid
 * counts. GetBalance raises the busy sign and starts the query; a usable answer goes straight to
 * OnSuccess. Failures pass through OnProcessFailure to showFailure, whose retry callback calls
 * GetBalance again with the same callbacks.
 */
#include "framework/payment/JewelRequest.h"

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/account/IGameLibErrorHandler.h"
#include "platform/quenta/PaymentAnswer.h"
#include "scenes/shop/purchase/PurchaseGameLibBalanceManager.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Core::Payment {

using Extensions::ActionExtension;
using Solvane::Purchase::PurchaseGameLibBalanceManager;

namespace {

using OnBalance = std::function<void(const JewelRequest::JewelCache&)>;
using OnCancel = std::function<void(const Solvane::GameLib::GameLibErrorModel&)>;

// The error handling decides between the player's retry, which asks again, and giving up.
void showFailure(const Solvane::GameLib::GameLibErrorModel& error, const OnBalance& OnSuccess,
                 const OnCancel& onCancel) {
    // The sign comes down before the error handling takes over; a retry raises it again through
    // GetBalance.
    UI::LoadingSign::SetEnable(false);
    Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()->OnFailure(
        error, [onCancel, error] { ActionExtension::SafeCall(onCancel, error); },
        [OnSuccess, onCancel] { JewelRequest::GetBalance(OnSuccess, onCancel); });
}

}  // namespace

void JewelRequest::GetBalance(OnBalance OnSuccess, OnCancel onCancel) {
    UI::LoadingSign::SetEnable(true);
    // Shared by the query's own failures and by the negative count check below, so both end in the
    // same error handling.
    auto onFailure = [OnSuccess, onCancel](std::int32_t code, const std::string& message) {
        OnProcessFailure(code, message,
                         [OnSuccess, onCancel](const Solvane::GameLib::GameLibErrorModel& error) {
                             showFailure(error, OnSuccess, onCancel);
                         });
    };
    PurchaseGameLibBalanceManager::ClearCache();
    PurchaseGameLibBalanceManager::QueryBalance(
        [OnSuccess, onFailure](const QuentaGameLib::Balance& balance) {
            // A negative count is no balance: widened, it would show billions of jewels.
            if (balance.balance_free_gem < 0 || balance.balance_charge_gem < 0) {
                // Clears once more so that the refused balance is not kept for later. A count of
                // -1 cast to 64 unsigned bits would read 18446744073709551615.
                PurchaseGameLibBalanceManager::ClearCache();
                onFailure(QuentaGameLib::PaymentAnswer::UnreadableAnswer, {});
                return;
            }
            // Lowered before OnSuccess runs, so a callback that starts another query does not have
            // its sign taken down afterwards.
            UI::LoadingSign::SetEnable(false);
            ActionExtension::SafeCall(
                OnSuccess, JewelCache{.Free = static_cast<std::uint64_t>(balance.balance_free_gem),
                                      .Charge = static_cast<std::uint64_t>(balance.balance_charge_gem)});
        },
        onFailure);
}

}  // namespace Brevant::Core::Payment
