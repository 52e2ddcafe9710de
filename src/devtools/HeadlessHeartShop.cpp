#include "devtools/HeadlessHeartShop.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "devtools/PaymentStandIn.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/shop/heart/ScrollListItemHeartShop.h"
#include "scenes/shop/heart/UIPopupHeartShopConfirmController.h"
#include "scenes/shop/shared/HeartShopController.h"
#include "ui/header/UIHeaderView.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

using Scenes::HeartShop::ScrollListItemHeartShop;
using Scenes::HeartShop::UIPopupHeartShopConfirmController;

// The tap's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kHeartShopFinger = 5;

App::ClientData::User& user() {
    return Core::Manager::DataManager::Instance().User();
}

// The run's payment account; none when the payment service is not the local stand-in.
QuentaGameLib::LocalAccountServer::Account* paymentAccount() {
    QuentaGameLib::LocalPaymentPlugin* plugin = PaymentStandIn();
    // The pointer leads to the server's own account object, so what fund and confirm write through
    // it changes the balance the server holds.
    return plugin ? &plugin->Server().Open(plugin->getUuid(), {}) : nullptr;
}

// Finds the offer in the open shop by its tag and not by its place in the list. It is looked up
// again on each use, and null means that the shop or the row is not there yet.
ScrollListItemHeartShop* offerRow() {
    UI::HeartShopController* shop = UI::HeartShopController::Current();
    if (!shop) {
        return nullptr;
    }
    for (ScrollListItemHeartShop* row : shop->GetSceneObject()->GetComponentsInChildren<ScrollListItemHeartShop>()) {
        if (row->ItemTag() == HeadlessHeartShop::OfferTag) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

bool HeadlessHeartShop::Step(const std::function<bool(const std::string&)>& holds) {
    if (stage == Stage::Done) {
        return false;
    }
    // Nothing is tapped until the screen is still. These frames hold the player's taps but do not
    // count as waited, so they use up none of the stage's limit.
    if (!HeadlessButtons::Still()) {
        return true;
    }
    switch (stage) {
        case Stage::Fund:
            return fund();
        case Stage::Funding:
            // The sync has come through once the user's total is exactly 30 + 100 = 130.
            if (user().JewelTotal() != static_cast<std::uint64_t>(FreeJewels + PaidJewels)) {
                return wait();
            }
            stage = Stage::OpenShop;
            return true;
        case Stage::OpenShop: {
            auto* header = Engine::SceneObject::FindComponentOfType<UI::UIHeaderView>();
            UI::UIButton* heart =
                header && header->heartShopButton ? header->heartShopButton->GetComponent<UI::UIButton>() : nullptr;
            if (!heart || HeadlessButtons::PopupShown()) {
                return wait();
            }
            // The hold is asked first, and the tap is skipped while it is true, so the stage stays
            // as it is and is tried again next frame.
            return holds("pre-game") || tap(*heart, "the header's heart button", Stage::Exchange);
        }
        case Stage::Exchange:
            return exchange(holds);
        case Stage::Confirm:
            return confirm(holds);
        case Stage::CloseMessage: {
            // The confirmation stays behind its message until the message is closed.
            auto* message = HeadlessButtons::InOpenPopup<UI::UIPopupInnerText>();
            if (!message) {
                return wait();
            }
            return holds("pre-game") || tap(HeadlessButtons::FrameOf(message)->BottomClose(), "the exchange's message", Stage::CloseShop);
        }
        case Stage::CloseShop: {
            UI::HeartShopController* shop = UI::HeartShopController::Current();
            // The shop lies under both popups, so its close is tapped after the message and the
            // confirmation have gone.
            if (!shop || HeadlessButtons::InOpenPopup<UI::UIPopupInnerText>() ||
                HeadlessButtons::InOpenPopup<UIPopupHeartShopConfirmController>()) {
                return wait();
            }
            return tap(HeadlessButtons::FrameOf(shop)->BottomClose(), "the heart shop's close button", Stage::Leave);
        }
        case Stage::Leave:
            if (UI::HeartShopController::Current()) {
                return wait();
            }
            Engine::Log::Info("The headless player is back in the pre-game from the heart shop with " +
                              std::to_string(user().PuzzleStaminaWithRecover()) + " hearts");
            stage = Stage::Done;
            return false;
        default:
            return false;
    }
}

bool HeadlessHeartShop::fund() {
    QuentaGameLib::LocalAccountServer::Account* account = paymentAccount();
    if (!account) {
        Engine::Log::Error("The headless player finds no local payment account and leaves the heart shop");
        stage = Stage::Done;
        return false;
    }
    // The amounts are set, not added, so the account ends with 30 and 100 whatever it held before.
    // Funding waits for exactly that sum.
    account->freeGem = FreeJewels;
    account->chargeGem = PaidJewels;
    Engine::Log::Info("The headless player holds " + std::to_string(FreeJewels) + " free and " +
                      std::to_string(PaidJewels) + " paid jewels");
    // So far just the account has changed; the user's own count follows with this sync. No
    // callbacks are passed, so its end is noticed by the total.
    user().SyncJewel(nullptr, nullptr);
    stage = Stage::Funding;
    waited = 0;
    return true;
}

bool HeadlessHeartShop::exchange(const std::function<bool(const std::string&)>& holds) {
    ScrollListItemHeartShop* row = offerRow();
    if (!row || !row->exchangeButton) {
        return wait();
    }
    return holds("pre-game") || tap(*row->exchangeButton, "the campaign offer's exchange", Stage::Confirm);
}

bool HeadlessHeartShop::confirm(const std::function<bool(const std::string&)>& holds) {
    auto* confirmation = HeadlessButtons::InOpenPopup<UIPopupHeartShopConfirmController>();
    ScrollListItemHeartShop* row = offerRow();
    if (!confirmation || !row) {
        return wait();
    }
    // Asked before the account is touched, so the price is not taken off while the tour still
    // holds the screen.
    if (holds("pre-game")) {
        return true;
    }
    // What the game server takes off the payment account as it makes the exchange.
    std::uint64_t paidAfter = 0;
    std::uint64_t freeAfter = 0;
    // The new balances come from the user's own count, which still shows the state before the
    // exchange. With 30 free and 100 paid jewels and a price of 40, free ones going first, 0 free
    // and 90 paid remain. They are assigned below, so a repeat on a frame where the tap has to
    // wait writes the same values.
    user().EstimateJewelUsedValue(row->Price(), paidAfter, freeAfter);
    if (QuentaGameLib::LocalAccountServer::Account* account = paymentAccount()) {
        account->freeGem = static_cast<std::int32_t>(freeAfter);
        account->chargeGem = static_cast<std::int32_t>(paidAfter);
    }
    return tap(HeadlessButtons::FrameOf(confirmation)->ButtonYes(), "Yes to the exchange", Stage::CloseMessage);
}

// The stage changes only when the touch is really injected; an unreachable button counts as a
// waited frame and leaves the stage alone.
bool HeadlessHeartShop::tap(const UI::UIButton& button, const char* what, Stage next) {
    const std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(button);
    if (!at) {
        return wait();
    }
    Engine::Log::Info(std::string("The headless player taps ") + what);
    Engine::Input::InjectTouchDown(kHeartShopFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kHeartShopFinger, at->x, at->y);
    stage = next;
    waited = 0;
    return true;
}

bool HeadlessHeartShop::wait() {
    // The count rises before it is compared: with a limit of 900, 899 waited frames hold on and
    // the next one ends the visit.
    if (++waited < StageFrames) {
        return true;
    }
    Engine::Log::Error("The headless player waited too long in the heart shop and leaves it");
    stage = Stage::Done;
    return false;
}

}  // namespace Brevant::Support
