#include "scenes/shop/shared/HeartShopController.h"

#include <utility>

#include "engine/core/Session.h"

namespace Brevant::UI {

namespace {
namespace HeartShopState {

struct Shown {
    std::optional<HeartShopController::Opened> opened;
};

std::optional<HeartShopController::Opened>& opened() {
    return Engine::Session::Current().Get<Shown>().opened;
}

}  // namespace HeartShopState
}  // namespace

void HeartShopController::Open(const Items& getHeartShop, Action OnPurchased, Action OnClosed) {
    if (HeartShopState::opened()) {
        return;
    }
    HeartShopState::opened() = Opened{getHeartShop, std::move(OnPurchased), std::move(OnClosed)};
}

const std::optional<HeartShopController::Opened>& HeartShopController::Current() {
    return HeartShopState::opened();
}

void HeartShopController::Close() {
    std::optional<Opened> closing = std::move(HeartShopState::opened());
    HeartShopState::opened().reset();
    if (closing && closing->OnClosed) {
        closing->OnClosed();
    }
}

}  // namespace Brevant::UI
