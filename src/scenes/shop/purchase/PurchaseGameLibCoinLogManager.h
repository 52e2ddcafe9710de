#pragma once

#include <cstdint>
#include <functional>

#include "platform/quenta/Payment.h"
#include "platform/quenta/TransactionHistory.h"

namespace Solvane::Purchase {

// The pages of the jewel history, kept by page number until a new history sequence starts.
class PurchaseGameLibCoinLogManager {
public:
    using OnFailure = QuentaGameLib::Payment::OnFailure;

    // The page kept under pageNo, else the service's lines from offset on, kept under pageNo.
    static void GetCoinLog(std::int32_t pageNo, std::int32_t limit, std::int32_t offset,
                           std::function<void(const QuentaGameLib::TransactionHistory&)> onSuccess,
                           OnFailure onFailure);
    static void ResetHistoryCache();
};

}  // namespace Solvane::Purchase
