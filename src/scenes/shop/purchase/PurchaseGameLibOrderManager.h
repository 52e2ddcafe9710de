#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/quenta/Order.h"
#include "platform/quenta/Payment.h"

namespace Solvane::Purchase {

// The payment service's order calls, with the two answers that are outcomes rather than failures: the
// minor's spending limit on an order query, and no unfinished order.
class PurchaseGameLibOrderManager {
public:
    using OnFailure = QuentaGameLib::Payment::OnFailure;
    using OnOrder = QuentaGameLib::Payment::OnOrder;
    using OnDone = std::function<void()>;

    // The order would pass the spending limit of the minor's age group.
    static constexpr std::int32_t QUERY_ORDER_EXCEEDED_MAX_AMOUNT = 16002;
    // There is no order that was paid but not completed.
    static constexpr std::int32_t RESTORE_ORDER_NO_REMAIN_ORDER = 17000;

    // An order that asks for caution is an order like any other here: the screens confirm every one.
    static void GetOrder(const std::string& productId, OnOrder onSuccess, OnDone onMinorLimitation,
                         OnFailure onFailure);
    static void OrderSubmit(const QuentaGameLib::Order& order, OnDone onSuccess, OnFailure onFailure);
    static void QueryUnfinishedOrder(OnOrder onSuccess, OnFailure onFailure, OnDone onNothing);
    static void RestoreOrder(OnDone onSuccess, OnFailure onFailure, OnDone onNothing);
};

}  // namespace Solvane::Purchase
