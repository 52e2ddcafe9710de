#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/TransactionHistory.h"
#include "scenes/shop/purchase/IPurchaseGameLibShopCoinLogEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibCoinLogSequence.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Shop {

// The jewel history's pages, twenty records each: the first page starts a new reading (and forgets the
// pages read before), the next and previous pages move through it, a page read before comes back from
// the reading's cache. A failed page leaves the page shown as it was.
class PassbookLogic : public UI::UITouchCheck::Context,
                      public Solvane::Purchase::IPurchaseGameLibShopCoinLogEventHandler,
                      public std::enable_shared_from_this<PassbookLogic> {
public:
    static constexpr std::int32_t LogCountPerPage = 20;
    static constexpr const char* InvalidIndexLog = "Transaction Index[ {0} ] is invalid.";

    void LoadFirstPage();
    void LoadNextPage();
    void LoadPrevPage();
    // None, with the log's line, for an index outside the page.
    std::optional<QuentaGameLib::Transaction> GetTransaction(int index) const;
    bool HasPrevLog() const { return coinLogSequence && coinLogSequence->PageNo() > 0; }
    bool HasMoreLog() const { return hasMoreLog; }
    int TransactionCount() const;
    bool HasTransactionHistory() const { return transactionHistories.has_value(); }
    // The page has gone: nothing it set runs again.
    void Drop();

    void OnGetCoinLogFinished(const QuentaGameLib::TransactionHistory& history) override;
    void OnGetCoinLogFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnProcessStart() override;
    void OnProcessFinished(std::function<void()> action) override;
    void OnQueryBalance(const QuentaGameLib::Balance& balance) override;
    void OnQueryBalanceFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;

    // The 1-based number of the page that arrived.
    std::function<void(int)> onLogReceived;
    std::function<void(std::int32_t, std::int32_t)> onGoldReceived;

private:
    void showFailure(const Solvane::GameLib::GameLibErrorModel& errorModel, std::function<void()> retry) const;

    std::unique_ptr<Solvane::Purchase::PurchaseGameLibCoinLogSequence> coinLogSequence;
    std::optional<std::vector<QuentaGameLib::Transaction>> transactionHistories;
    bool hasMoreLog = false;
};

}  // namespace Brevant::Scenes::Shop
