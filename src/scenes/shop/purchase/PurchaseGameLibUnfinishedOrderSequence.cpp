/*
 * Runs the query and the restore of unfinished orders, each as one start followed by one of three
 * outcomes: success, failure or nothing found. Both pass nothing() as the last callback, so an
 * empty result reaches the handler through the same method whichever call was made.
 */
#include "scenes/shop/purchase/PurchaseGameLibUnfinishedOrderSequence.h"

#include "scenes/shop/purchase/PurchaseGameLibOrderManager.h"

namespace Solvane::Purchase {

using QuentaGameLib::Order;

std::function<void()> PurchaseGameLibUnfinishedOrderSequence::nothing() const {
    return WhileAlive([this] { finish([](Handler& handler) { handler.OnQueryUnfinishedOrderNothing(); }); });
}

void PurchaseGameLibUnfinishedOrderSequence::QueryUnfinishedOrder() {
    start();
    PurchaseGameLibOrderManager::QueryUnfinishedOrder(
        WhileAlive([this](const Order& order) {
            finish([order](Handler& handler) { handler.OnQueryUnfinishedOrder(order); });
        }),
        failWith(&Handler::OnQueryUnfinishedOrderFailure), nothing());
}

void PurchaseGameLibUnfinishedOrderSequence::RestoreOrder() {
    start();
    PurchaseGameLibOrderManager::RestoreOrder(
        WhileAlive([this] { finish([](Handler& handler) { handler.OnRestoreOrderFinished(); }); }),
        failWith(&Handler::OnRestoreOrderFailure), nothing());
}

}  // namespace Solvane::Purchase
