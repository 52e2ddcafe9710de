/*
 * Loads history pages through a map in the current session, keyed by page number. A page found
 * there is delivered at once; otherwise Payment is asked and its answer is stored before it is
 * delivered.
 */
#include "scenes/shop/purchase/PurchaseGameLibCoinLogManager.h"

#include <map>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Solvane::Purchase {

using Brevant::Extensions::ActionExtension;
using QuentaGameLib::Payment;
using QuentaGameLib::TransactionHistory;

namespace {

struct HistoryCache {
    std::map<std::int32_t, TransactionHistory> historyCache;
};

std::map<std::int32_t, TransactionHistory>& historyCache() {
    return Engine::Session::Current().Get<HistoryCache>().historyCache;
}

}  // namespace

void PurchaseGameLibCoinLogManager::GetCoinLog(std::int32_t pageNo, std::int32_t limit, std::int32_t offset,
                                               std::function<void(const TransactionHistory&)> onSuccess,
                                               OnFailure onFailure) {
    // The key is the page number alone, and limit and offset are ignored on a hit. Page 1 loaded
    // with limit 10 would also answer a request with limit 20, so the map must be reset when the
    // page size changes.
    if (auto cached = historyCache().find(pageNo); cached != historyCache().end()) {
        ActionExtension::SafeCall(onSuccess, cached->second);
        return;
    }
    Payment::queryTransactionHistory(
        offset, limit,
        [pageNo, onSuccess](const TransactionHistory& page) {
            historyCache().insert_or_assign(pageNo, page);
            ActionExtension::SafeCall(onSuccess, page);
        },
        std::move(onFailure));
}

void PurchaseGameLibCoinLogManager::ResetHistoryCache() {
    historyCache().clear();
}

}  // namespace Solvane::Purchase
