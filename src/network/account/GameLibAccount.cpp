/*
 * Forwards account questions to Payment and keeps no state of its own. The Xuid calls answer
 * through the callbacks, which are moved on to Payment.
 */
#include "network/account/GameLibAccount.h"

#include <utility>

#include "foundation/locator/DefaultContainer.h"
#include "network/account/IGameLibLoginConfig.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib {

using QuentaGameLib::Payment;

bool GameLibAccount::IsDeviceChanged() {
    return Payment::isDeviceChanged();
}

bool GameLibAccount::IsAuthorized() {
    return Payment::isAuthorized();
}

void GameLibAccount::ResetAuthorization() {
    Payment::resetAuthorization();
}

void GameLibAccount::GetXuid(OnXuid onSuccess, OnFailure onFailure) {
    Payment::queryXuid(std::move(onSuccess), std::move(onFailure));
}

void GameLibAccount::GetXuidWithRetry(OnXuid onSuccess, OnFailure onFailure) {
    // Resolved on each call and dereferenced directly, so an IGameLibLoginConfig must be bound
    // before the first call with retries.
    const std::int32_t retries =
        Common::DefaultContainer::Resolve<Login::IGameLibLoginConfig>()->XuidRetryCount();
    Payment::queryXUserIdWithRetry(retries, std::move(onSuccess), std::move(onFailure));
}

}  // namespace Solvane::GameLib
