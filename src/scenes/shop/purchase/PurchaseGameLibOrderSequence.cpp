/*
 * Runs the two halves of a purchase as chains of callbacks over the age, order and alert managers.
 * OrderPropriety checks the age, queryOrder opens the order and queryAlert follows for adults;
 * product, age and order are copied from step to step, since no field holds them. Each branch ends
 * in one finish or a failWith handler, so the private steps rely on the start made by
 * OrderPropriety. OrderSubmit is a separate flow with its own start.
 */
#include "scenes/shop/purchase/PurchaseGameLibOrderSequence.h"

#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"
#include "scenes/shop/purchase/PurchaseGameLibAlertManager.h"
#include "scenes/shop/purchase/PurchaseGameLibBalanceManager.h"
#include "scenes/shop/purchase/PurchaseGameLibOrderManager.h"

namespace Solvane::Purchase {

using QuentaGameLib::AgeVerification;
using QuentaGameLib::Order;
using QuentaGameLib::Product;
using QuentaGameLib::PurchaseAlert;

void PurchaseGameLibOrderSequence::OrderPropriety(const Product& product) {
    start();
    PurchaseGameLibAgeManager::VerifyAge(
        WhileAlive([this, product](const AgeVerification& age) {
            if (age.getGroup() == AgeVerification::AGE_GROUP_UNSUBMITTED) {
                // The retry runs the whole check again for the same product, with a new start,
                // because this run finishes on the next line. WhileAlive guards it since the
                // handler may hold it longer than the sequence lives.
                auto retry = WhileAlive([this, product] { OrderPropriety(product); });
                finish([retry](Handler& handler) { handler.OnOrderFailureByUnregisteredAge(retry); });
                return;
            }
            queryOrder(product, age);
        }),
        failWith(&Handler::OnOrderProprietyFailure));
}

void PurchaseGameLibOrderSequence::queryOrder(const Product& product, const AgeVerification& age) {
    PurchaseGameLibOrderManager::GetOrder(
        product.getProductId(), WhileAlive([this, product, age](const Order& order) {
            // Only the adult group goes on to the alert query; any other submitted group finishes
            // here with the purchase.
            if (age.getGroup() == AgeVerification::AGE_GROUP_ADULT) {
                queryAlert(product, age, order);
                return;
            }
            finish([order, product, age](Handler& handler) { handler.OnOrderPurchase(order, product, age); });
        }),
        WhileAlive([this, age] {
            finish([age](Handler& handler) { handler.OnPurchaseMinorChargeLimitation(age); });
        }),
        failWith(&Handler::OnOrderProprietyFailure));
}

void PurchaseGameLibOrderSequence::queryAlert(const Product& product, const AgeVerification& age,
                                              const Order& order) {
    PurchaseGameLibAlertManager::QueryPurchaseAlert(
        product, WhileAlive([this, product, age, order](const PurchaseAlert& alert) {
            if (alert.DisplayAlert) {
                finish([order, alert](Handler& handler) { handler.OnPurchaseAlertLimitation(order, alert); });
            } else {
                finish([order, product, age](Handler& handler) {
                    handler.OnOrderPurchase(order, product, age);
                });
            }
        }),
        failWith(&Handler::OnOrderProprietyFailure));
}

void PurchaseGameLibOrderSequence::OrderSubmit(const Order& order) {
    start();
    PurchaseGameLibOrderManager::OrderSubmit(
        order,
        // The jewels changed even when the screen has gone meanwhile.
        [report =
             WhileAlive([this] { finish([](Handler& handler) { handler.OnOrderPurchaseSuccess(); }); })] {
            // Cleared before the report, so a handler that asks for the balance on success is not
            // answered with the one kept from before the purchase.
            PurchaseGameLibBalanceManager::ClearCache();
            report();
        },
        failWith(&Handler::OnOrderPurchaseFailure));
}

}  // namespace Solvane::Purchase
