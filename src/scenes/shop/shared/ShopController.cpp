#include "scenes/shop/shared/ShopController.h"

#include <utility>

#include "engine/core/Session.h"

namespace Brevant::UI {

namespace {
namespace ShopState {

struct Open {
    bool open = false;
    ShopController::Page page = ShopController::Page::Products;
    ShopController::DidClose didClose;
};

Open& open() {
    return Engine::Session::Current().Get<Open>();
}

}  // namespace ShopState
}  // namespace

void ShopController::OpenShop(DidClose didClose) {
    open(Page::Products, std::move(didClose));
}

void ShopController::OpenPassbookToGold(DidClose didClose) {
    open(Page::PurchaseHistory, std::move(didClose));
}

void ShopController::OpenJewelPass(DidClose didClose) {
    open(Page::JewelPass, std::move(didClose));
}

ShopController::Page ShopController::OpenPage() {
    return ShopState::open().page;
}

void ShopController::open(Page page, DidClose didClose) {
    ShopState::Open& state = ShopState::open();
    if (state.open) {
        return;
    }
    state.open = true;
    state.page = page;
    state.didClose = std::move(didClose);
}

bool ShopController::IsOpen() {
    return ShopState::open().open;
}

void ShopController::Close(int jewelTotal) {
    ShopState::Open& state = ShopState::open();
    if (!state.open) {
        return;
    }
    ShopController::DidClose didClose = std::move(state.didClose);
    state = {};
    if (didClose) {
        didClose(jewelTotal);
    }
}

}  // namespace Brevant::UI
