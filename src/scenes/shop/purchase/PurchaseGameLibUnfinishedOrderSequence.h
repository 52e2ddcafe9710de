#pragma once

#include <functional>
#include <memory>

#include "scenes/shop/purchase/IPurchaseGameLibUnfinishedOrderEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibHandlerSequence.h"

namespace Solvane::Purchase {

// The shop popup's completion of the orders the store took payment for and the app never completed.
class PurchaseGameLibUnfinishedOrderSequence
    : public PurchaseGameLibHandlerSequence<IPurchaseGameLibUnfinishedOrderEventHandler> {
public:
    explicit PurchaseGameLibUnfinishedOrderSequence(
        const std::shared_ptr<IPurchaseGameLibUnfinishedOrderEventHandler>& handler)
        : PurchaseGameLibHandlerSequence(handler) {}

    void QueryUnfinishedOrder();
    void RestoreOrder();

private:
    // The hand-over of "nothing unfinished", which both calls answer alike.
    std::function<void()> nothing() const;
};

}  // namespace Solvane::Purchase
