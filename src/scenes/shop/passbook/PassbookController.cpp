/*
 * Joins the jewel history's data to its view. Init registers for arriving pages and requests the
 * first; each arrival then refreshes the page number, buttons and row count. The list has its own
 * start: a coroutine holds back the row set-up until the logic has records, whichever of the two
 * comes first.
 */
#include "scenes/shop/passbook/PassbookController.h"

#include <optional>

#include "framework/base/CoroutineManager.h"
#include "scenes/home/MailerController.h"

namespace Brevant::Scenes::Shop {

void PassbookController::Init() {
    isInitialized = false;
    // The callback lives in the context, so it tests a Ref to this controller before each use.
    const Engine::Ref<PassbookController> self(this);
    context().onLogReceived = [self](int page) {
        if (self) {
            self->onLogReceived(page);
        }
    };
    LoadFirstPage();
}

void PassbookController::LoadFirstPage() {
    context().LoadFirstPage();
}

void PassbookController::onLogReceived(int page) {
    if (!view) {
        return;
    }
    const PassbookLogic& logic = context();
    view->UpdatePages(page, logic.HasPrevLog(), logic.HasMoreLog());
    view->SetLogCount(logic.TransactionCount());
}

void PassbookController::SetActive(bool isActiveToGold, bool isActiveJewelPass) {
    if (view) {
        view->EnablePassbookObjects(isActiveToGold, isActiveJewelPass);
    }
}

void PassbookController::OnInitializedScroll(UI::CommonUIList& scroll) {
    Core::Manager::CoroutineManager::Coroutine(
        setUpWhenLoaded(Engine::Ref<PassbookController>(this), Engine::Ref<UI::CommonUIList>(&scroll)));
}

Engine::Routine PassbookController::setUpWhenLoaded(Engine::Ref<PassbookController> self,
                                                    Engine::Ref<UI::CommonUIList> scroll) {
    // A failed first page leaves no history, so the wait goes on until a retry or reload succeeds
    // or either object goes.
    while (self && scroll && !self->context().HasTransactionHistory()) {
        co_yield nullptr;
    }
    if (self && scroll) {
        self->setUpList(*scroll);
    }
}

void PassbookController::setUpList(UI::CommonUIList& scroll) {
    if (!view) {
        return;
    }
    const Engine::Ref<PassbookController> self(this);
    view->InitializeScrollList(scroll, [self](int number, ScrollListItemPassbook& row) {
        if (!self) {
            return;
        }
        // A number outside the current page yields no record, and the row keeps its former text.
        if (const std::optional<QuentaGameLib::Transaction> transaction = self->context().GetTransaction(number)) {
            row.UpdateDisplay(*transaction);
        }
    });
    // InitializeScrollList starts the list at 0 rows, so the count of the page already loaded is
    // set again here.
    view->SetLogCount(context().TransactionCount());
    isInitialized = true;
}

void PassbookController::OnUpdateButtonClicked() {
    LoadFirstPage();
}

void PassbookController::OnNextButtonClicked() {
    context().LoadNextPage();
}

void PassbookController::OnPrevButtonClicked() {
    context().LoadPrevPage();
}

void PassbookController::OnContactButtonClicked() {
    UI::Menu::MailerController::OpenMailer();
}

void PassbookController::OnDestroy() {
    context().Drop();
}

}  // namespace Brevant::Scenes::Shop
