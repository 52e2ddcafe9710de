/*
 * Pages through the history by turning a page number into an offset and asking the coin log
 * manager. The current page changes only in the success callback, so a failed load leaves it in
 * place.
 */
#include "scenes/shop/purchase/PurchaseGameLibCoinLogSequence.h"

#include <algorithm>

#include "scenes/shop/purchase/PurchaseGameLibCoinLogManager.h"

namespace Solvane::Purchase {

using QuentaGameLib::TransactionHistory;

PurchaseGameLibCoinLogSequence::PurchaseGameLibCoinLogSequence(const std::shared_ptr<Handler>& handler,
                                                               std::int32_t logCountPerPage)
    : PurchaseGameLibHandlerSequence(handler),
      logCountPerPage_(logCountPerPage < 1 ? DefaultLogCountPerPage : logCountPerPage) {
    // Kept pages carry no page size, so those of a sequence with another size must not answer this
    // one.
    PurchaseGameLibCoinLogManager::ResetHistoryCache();
}

void PurchaseGameLibCoinLogSequence::LoadFirstPage() {
    load(0);
}

void PurchaseGameLibCoinLogSequence::LoadNextPage() {
    load(pageNo_ + 1);
}

void PurchaseGameLibCoinLogSequence::LoadPrevPage() {
    load(std::max(pageNo_ - 1, 0));
}

void PurchaseGameLibCoinLogSequence::load(std::int32_t pageNo) {
    start();
    // The offset counts lines, not pages: with 10 lines per page, page 2 starts at offset 20.
    PurchaseGameLibCoinLogManager::GetCoinLog(
        pageNo, logCountPerPage_, logCountPerPage_ * pageNo,
        WhileAlive([this, pageNo](const TransactionHistory& history) {
            // Set before finish, so that a handler reading PageNo() in its outcome sees the page
            // it was given.
            pageNo_ = pageNo;
            finish([history](Handler& handler) { handler.OnGetCoinLogFinished(history); });
        }),
        failWith(&Handler::OnGetCoinLogFailure));
}

void PurchaseGameLibCoinLogSequence::GetBalance() {
    queryFreshBalance();
}

}  // namespace Solvane::Purchase
