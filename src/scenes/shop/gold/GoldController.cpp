/*
 * Joins the product list, which the logic loads, to the scroll list, which the UI prepares,
 * whichever is ready first. Init starts the load and OnInitializedScroll starts a wait for it;
 * setUpList runs once both are there. Later loads, such as the one after a purchase, come in
 * through onProductReceived and reset the list.
 */
#include "scenes/shop/gold/GoldController.h"

#include <memory>
#include <utility>

#include "framework/base/CoroutineManager.h"

namespace Brevant::Scenes::Shop {

void GoldController::Init(ShopType type, std::function<void()> OnOrderFinished) {
    started = true;
    isInitialized = false;
    GoldLogic& logic = context();
    logic.shopType = type;
    const Engine::Ref<GoldController> self(this);
    logic.onProductReceived = [self] {
        if (!self) {
            return;
        }
        // Before setUpList has run there is no list to reset, and setUpList does its own reset
        // with the count of that moment.
        if (self->isInitialized && self->view) {
            self->view->ResetList(self->context().ProductCount());
        }
        self->showCount();
    };
    logic.onOrderFinished = std::move(OnOrderFinished);
    if (view) {
        view->OnSelected = [self](int index) {
            if (self) {
                self->context().BeginOrder(index);
            }
        };
    }
    // Comes last, so that the callbacks are in place when the products arrive.
    logic.LoadProductList();
}

void GoldController::OnInitializedScroll(UI::CommonUIList& scroll) {
    Core::Manager::CoroutineManager::Coroutine(
        setUpWhenLoaded(Engine::Ref<GoldController>(this), Engine::Ref<UI::CommonUIList>(&scroll)));
}

// Both Refs are taken by value: the coroutine keeps its own copies across suspensions, where
// reference parameters could dangle. They are tested again after each resume, so a destroyed page
// or list ends the wait without set-up.
Engine::Routine GoldController::setUpWhenLoaded(Engine::Ref<GoldController> self, Engine::Ref<UI::CommonUIList> scroll) {
    while (self && scroll && !self->context().HasProductList()) {
        co_yield nullptr;
    }
    if (self && scroll) {
        self->setUpList(*scroll);
    }
}

void GoldController::setUpList(UI::CommonUIList& scroll) {
    if (!view) {
        return;
    }
    const Engine::Ref<GoldController> self(this);
    view->InitializeScrollList(scroll, [self](int number, ScrollListItemGold& row) {
        if (self) {
            row.UpdateDisplay(self->context().GetProduct(number));
        }
    });
    view->ResetList(context().ProductCount());
    showCount();
    isInitialized = true;
}

void GoldController::showCount() {
    if (view) {
        view->SetActiveNoItem(context().ProductCount() == 0);
    }
}

void GoldController::SetActive(bool isActive) {
    if (view) {
        view->EnableGoldObjects(isActive);
    }
}

void GoldController::OnDestroy() {
    context().Drop();
}

}  // namespace Brevant::Scenes::Shop
