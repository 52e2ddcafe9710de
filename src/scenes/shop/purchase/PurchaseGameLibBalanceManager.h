#pragma once

#include <functional>

#include "platform/quenta/Balance.h"
#include "platform/quenta/Payment.h"

namespace Solvane::Purchase {

// The payment service's jewel balance, kept for the run until a purchase or a fresh request forgets it.
class PurchaseGameLibBalanceManager {
public:
    using OnFailure = QuentaGameLib::Payment::OnFailure;

    // The balance of every day (days -1): the kept one when there is one, else the service's, which is
    // kept.
    static void QueryBalance(std::function<void(const QuentaGameLib::Balance&)> onSuccess,
                             OnFailure onFailure);
    static void ClearCache();
};

}  // namespace Solvane::Purchase
