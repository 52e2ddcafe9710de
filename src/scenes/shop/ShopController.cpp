#include "scenes/shop/ShopController.h"

#include <utility>

#include "engine/core/Session.h"

namespace Brevant::UI {

namespace {
namespace ShopState {

struct Open {
    bool open = false;
    ShopController::DidClose didClose;
};

Open& open() {
    return Engine::Session::Current().Get<Open>();
}

}  // namespace ShopState
}  // namespace

void ShopController::OpenShop(DidClose didClose) {
    ShopState::Open& state = ShopState::open();
    if (state.open) {
        return;
    }
    state.open = true;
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
