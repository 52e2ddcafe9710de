#pragma once

#include <memory>

#include "platform/quenta/AgeVerification.h"
#include "platform/quenta/Order.h"
#include "platform/quenta/Product.h"
#include "scenes/shop/purchase/IPurchaseGameLibOrderEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibHandlerSequence.h"

namespace Solvane::Purchase {

// The jewel product page's purchase: whether the player may buy the product (age group, the minor's
// spending limit, the adult's spending alert) with the order it opens, and then the order's submission.
class PurchaseGameLibOrderSequence
    : public PurchaseGameLibHandlerSequence<IPurchaseGameLibOrderEventHandler> {
public:
    explicit PurchaseGameLibOrderSequence(const std::shared_ptr<IPurchaseGameLibOrderEventHandler>& handler)
        : PurchaseGameLibHandlerSequence(handler) {}

    // The age check, the order query, and for an adult the spending alert: one start, one finish.
    void OrderPropriety(const QuentaGameLib::Product& product);
    // The store purchase of the order; its success forgets the kept balance.
    void OrderSubmit(const QuentaGameLib::Order& order);

private:
    void queryOrder(const QuentaGameLib::Product& product, const QuentaGameLib::AgeVerification& age);
    void queryAlert(const QuentaGameLib::Product& product, const QuentaGameLib::AgeVerification& age,
                    const QuentaGameLib::Order& order);
};

}  // namespace Solvane::Purchase
