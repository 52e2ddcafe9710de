#pragma once

#include <cstdint>
#include <memory>

#include "scenes/shop/purchase/IPurchaseGameLibShopCoinLogEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibHandlerSequence.h"

namespace Solvane::Purchase {

// The purchase history's paging through the jewel history. Making one forgets every page an earlier one
// loaded. The page number moves only when the page it moves to has arrived, and never below 0.
class PurchaseGameLibCoinLogSequence
    : public PurchaseGameLibHandlerSequence<IPurchaseGameLibShopCoinLogEventHandler> {
public:
    // The page size of a count below 1.
    static constexpr std::int32_t DefaultLogCountPerPage = 10;

    PurchaseGameLibCoinLogSequence(const std::shared_ptr<IPurchaseGameLibShopCoinLogEventHandler>& handler,
                                   std::int32_t logCountPerPage);

    void LoadFirstPage();
    void LoadNextPage();
    // At page 0 it loads page 0 again.
    void LoadPrevPage();
    // Always the service's balance, never a kept one.
    void GetBalance();

    std::int32_t LogCountPerPage() const { return logCountPerPage_; }
    std::int32_t PageNo() const { return pageNo_; }

private:
    void load(std::int32_t pageNo);

    std::int32_t logCountPerPage_;
    std::int32_t pageNo_ = 0;
};

}  // namespace Solvane::Purchase
