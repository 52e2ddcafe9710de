/*
 * Holds the records of the current history page and drives the sequence that fetches them. A
 * request goes to the sequence, which reports back through the handler methods here; a success
 * replaces the records and then notifies the page through onLogReceived. Whether a history has
 * ever arrived decides two things: the use of the busy sign and the offer of a retry.
 */
#include "scenes/shop/passbook/PassbookLogic.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "network/account/IGameLibErrorHandler.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Shop {

using Extensions::ActionExtension;

void PassbookLogic::LoadFirstPage() {
    // shared_from_this needs this object to be owned by a shared_ptr already. The old records stay
    // in place until the new reading delivers, so a reload does not blank the page.
    coinLogSequence =
        std::make_unique<Solvane::Purchase::PurchaseGameLibCoinLogSequence>(shared_from_this(), LogCountPerPage);
    coinLogSequence->LoadFirstPage();
}

void PassbookLogic::LoadNextPage() {
    if (coinLogSequence) {
        coinLogSequence->LoadNextPage();
    }
}

void PassbookLogic::LoadPrevPage() {
    if (coinLogSequence) {
        coinLogSequence->LoadPrevPage();
    }
}

int PassbookLogic::TransactionCount() const {
    return transactionHistories ? static_cast<int>(transactionHistories->size()) : 0;
}

std::optional<QuentaGameLib::Transaction> PassbookLogic::GetTransaction(int index) const {
    if (index < 0 || index >= TransactionCount()) {
        Debug::LogError(Solvane::CompositeFormat::Format(InvalidIndexLog, index));
        return std::nullopt;
    }
    return (*transactionHistories)[static_cast<std::size_t>(index)];
}

void PassbookLogic::Drop() {
    // The callbacks go first and the sequence last. The records remain, but next and previous do
    // nothing until LoadFirstPage makes a new sequence.
    onLogReceived = nullptr;
    onGoldReceived = nullptr;
    coinLogSequence.reset();
}

void PassbookLogic::OnGetCoinLogFinished(const QuentaGameLib::TransactionHistory& history) {
    // Records and hasMoreLog are stored before the callback, because the listener reads both back
    // from here. PageNo counts from 0: the third page has PageNo 2 and is reported as 3.
    transactionHistories = history.getTransactions();
    hasMoreLog = history.hasMore();
    ActionExtension::SafeCall(onLogReceived, coinLogSequence ? coinLogSequence->PageNo() + 1 : 1);
}

void PassbookLogic::OnGetCoinLogFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    // Only the first page is offered again: before it no page shows, and the popup would wait for good.
    std::function<void()> retry;
    if (!transactionHistories) {
        // A weak pointer keeps a pending retry from holding the logic alive after its owner has
        // let go.
        retry = [weak = weak_from_this()] {
            if (const std::shared_ptr<PassbookLogic> self = weak.lock()) {
                self->LoadFirstPage();
            }
        };
    }
    showFailure(errorModel, std::move(retry));
}

void PassbookLogic::OnProcessStart() {
    // The first page of a freshly opened shop runs under the shop's own busy sign.
    if (transactionHistories) {
        UI::LoadingSign::SetEnable(true);
    }
}

void PassbookLogic::OnProcessFinished(std::function<void()> action) {
    if (transactionHistories) {
        UI::LoadingSign::SetEnable(false);
    }
    ActionExtension::SafeCall(action);
}

void PassbookLogic::OnQueryBalance(const QuentaGameLib::Balance& balance) {
    ActionExtension::SafeCall(onGoldReceived, balance.balance_charge_gem, balance.balance_free_gem);
}

void PassbookLogic::OnQueryBalanceFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel, nullptr);
}

void PassbookLogic::showFailure(const Solvane::GameLib::GameLibErrorModel& errorModel,
                                std::function<void()> retry) const {
    // The sign is turned off whether or not this request turned it on, before the handler gets the
    // error.
    UI::LoadingSign::SetEnable(false);
    if (auto handler = Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()) {
        handler->OnFailure(errorModel, nullptr, std::move(retry));
    }
}

}  // namespace Brevant::Scenes::Shop
