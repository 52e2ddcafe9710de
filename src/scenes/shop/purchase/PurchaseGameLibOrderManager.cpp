/*
 * Passes order requests to Payment and separates expected outcomes from real failures. Payment
 * reports both through its failure callback, so routing wraps that callback and picks out one code
 * per request.
 */
#include "scenes/shop/purchase/PurchaseGameLibOrderManager.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Solvane::Purchase {

using Brevant::Extensions::ActionExtension;
using QuentaGameLib::Payment;

namespace {

// onFailure, except for the one code that has a callback of its own.
Payment::OnFailure routing(std::int32_t outcomeCode, PurchaseGameLibOrderManager::OnDone onOutcome,
                           Payment::OnFailure onFailure) {
    // Owns both callbacks, since the answer may come after the calling method has returned.
    return [outcomeCode, onOutcome = std::move(onOutcome), onFailure = std::move(onFailure)](
               std::int32_t code, const std::string& message) {
        // For an order query, code 16002 runs onMinorLimitation and drops the message; another
        // code, such as 17000, goes to onFailure with its code and message unchanged.
        if (code == outcomeCode) {
            ActionExtension::SafeCall(onOutcome);
        } else {
            ActionExtension::SafeCall(onFailure, code, message);
        }
    };
}

}  // namespace

void PurchaseGameLibOrderManager::GetOrder(const std::string& productId, OnOrder onSuccess,
                                           OnDone onMinorLimitation, OnFailure onFailure) {
    // onSuccess is passed twice, the second time for an order that asks for caution, so it is
    // copied here rather than moved.
    Payment::queryOrder(
        productId, onSuccess,
        routing(QUERY_ORDER_EXCEEDED_MAX_AMOUNT, std::move(onMinorLimitation), std::move(onFailure)),
        onSuccess);
}

void PurchaseGameLibOrderManager::OrderSubmit(const QuentaGameLib::Order& order, OnDone onSuccess,
                                              OnFailure onFailure) {
    // No code is singled out on submission, so every failure reported reaches onFailure.
    Payment::submit(order, std::move(onSuccess), std::move(onFailure));
}

void PurchaseGameLibOrderManager::QueryUnfinishedOrder(OnOrder onSuccess, OnFailure onFailure,
                                                       OnDone onNothing) {
    // Having no unfinished order arrives as a failure code, which routing turns into onNothing.
    Payment::queryUnfinishedOrder(std::move(onSuccess), routing(RESTORE_ORDER_NO_REMAIN_ORDER,
                                                                std::move(onNothing), std::move(onFailure)));
}

void PurchaseGameLibOrderManager::RestoreOrder(OnDone onSuccess, OnFailure onFailure, OnDone onNothing) {
    // Uses the same code as the query above, so a restore that finds no order left ends in
    // onNothing, not in onSuccess or onFailure.
    Payment::restoreOrder(std::move(onSuccess),
                          routing(RESTORE_ORDER_NO_REMAIN_ORDER, std::move(onNothing), std::move(onFailure)));
}

}  // namespace Solvane::Purchase
