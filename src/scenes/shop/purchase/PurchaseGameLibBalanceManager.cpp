/*
 * Keeps one balance in the current session and answers from it until ClearCache empties it. With
 * the slot empty, a query goes to Payment and its answer refills the slot.
 */
#include "scenes/shop/purchase/PurchaseGameLibBalanceManager.h"

#include <optional>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Solvane::Purchase {

using Brevant::Extensions::ActionExtension;
using QuentaGameLib::Balance;
using QuentaGameLib::Payment;

namespace {

// The balance of every day rather than of a period.
constexpr std::int32_t AllDays = -1;

// The session looks the slot up by type, so this type, local to the file, keeps it apart from the
// other managers' caches.
struct BalanceCache {
    std::optional<Balance> balanceCache;
};

std::optional<Balance>& balanceCache() {
    return Engine::Session::Current().Get<BalanceCache>().balanceCache;
}

}  // namespace

void PurchaseGameLibBalanceManager::QueryBalance(std::function<void(const Balance&)> onSuccess,
                                                 OnFailure onFailure) {
    if (const std::optional<Balance>& cached = balanceCache()) {
        // Runs inside QueryBalance, before it returns, unlike an answer that has to be fetched.
        ActionExtension::SafeCall(onSuccess, *cached);
        return;
    }
    Payment::queryBalance(
        AllDays,
        [onSuccess](const Balance& answer) {
            balanceCache() = answer;
            ActionExtension::SafeCall(onSuccess, answer);
        },
        std::move(onFailure));
}

void PurchaseGameLibBalanceManager::ClearCache() {
    // queryFreshBalance relies on this: it clears first, so the query that follows cannot be
    // answered from the slot.
    balanceCache().reset();
}

}  // namespace Solvane::Purchase
