/*
 * Runs the jewel pass page on top of GoldLogic. Init sets the handlers and starts the load, and
 * received products lead to fill, which reads the ticket and updates the view. A purchase passes
 * through the notice before the logic begins the order.
 */
#include "scenes/shop/jewelpass/JewelPassController.h"

#include <memory>
#include <optional>
#include <utility>

#include "foundation/time/DateUtil.h"
#include "scenes/shop/gold/ScrollListItemGold.h"
#include "scenes/shop/jewelpass/JewelPassNoticeController.h"
#include "ui/dialogs/UIDialogOk.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::Shop {

void JewelPassController::Init(ShopType type, std::function<void()> onOrderFinished) {
    started = true;
    isInitialized = false;
    GoldLogic& logic = context();
    logic.shopType = type;
    // Both handlers are set before LoadProductList, so they are in place however soon the products
    // arrive.
    logic.onProductReceived = [self = Engine::Ref<JewelPassController>(this)] {
        if (self) {
            self->fill();
        }
    };
    logic.onOrderFinished = std::move(onOrderFinished);
    logic.LoadProductList();
}

std::optional<int> JewelPassController::DaysLeft(const std::optional<QuentaGameLib::Ticket>& ticket) {
    if (!ticket) {
        return std::nullopt;
    }
    const std::optional<Solvane::DateTime> end = ScrollListItemGold::ReadEndDatetime(ticket->TicketEndDatetime);
    if (!end) {
        return std::nullopt;
    }
    const int days = Common::Utility::DateUtil::GetRemainingDaysLeft(*end);
    // Zero is a valid result and shows as "0"; only a negative count, such as -1, means that no
    // pass runs.
    return days < 0 ? std::nullopt : std::optional<int>(days);
}

void JewelPassController::fill() {
    JewelPassView::ClassData data;
    data.BannerId = BannerId;
    // Without a running pass BuyLimit keeps the default of ClassData.
    if (const std::optional<int> days = DaysLeft(context().GetTicketStatus(AmenityLabel))) {
        data.BuyLimit = std::to_string(*days);
    }
    if (view) {
        view->SetUI(data);
    }
    // Set even without a view: it tells that the products have arrived, while started tells only
    // that Init was called.
    isInitialized = true;
}

void JewelPassController::SetActive(bool isActive) {
    if (view) {
        view->SetActive(isActive);
    }
}

void JewelPassController::OnClickBuy() {
    // The notice holds the logic weakly, so a Yes after the page's logic has gone orders nothing.
    const std::weak_ptr<GoldLogic> logic = context().weak_from_this();
    JewelPassNoticeController::Open([logic] {
        if (const std::shared_ptr<GoldLogic> held = logic.lock()) {
            held->BeginOrder(0);
        }
    });
}

void JewelPassController::TundrelPassportIsUnavailable() {
    UI::UIDialogOk::Open("", Localizer::LocalizeUtil::GetString(UnavailableKey), nullptr, {});
}

void JewelPassController::OnDestroy() {
    context().Drop();
}

}  // namespace Brevant::Scenes::Shop
