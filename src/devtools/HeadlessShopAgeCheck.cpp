/*
 * Drives a visit of the shop frame by frame as a state machine. Step looks for the popup its stage
 * needs among the open ones, asks whether the tour holds it, injects one touch and moves to the
 * next stage. No popup pointer is kept between frames. The stages run in a fixed order, each
 * relying on what the tap before it opened or closed, and the last one hands its frames to the
 * page walk. Finishing and waiting too long both lead to Done, after which Step answers false.
 */
#include "devtools/HeadlessShopAgeCheck.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/ShopAgeVerificationButton.h"
#include "scenes/shop/age/UIDialogConfirmAgeVerification.h"
#include "scenes/shop/age/UIDialogVerifyAge.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/gold/ScrollListItemGold.h"
#include "scenes/shop/order/UIDialogOrder.h"
#include "scenes/shop/order/UIDialogPurchase.h"
#include "ui/header/UIHeaderView.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The tap's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kShopFinger = 4;

// The shop shows its product page, which has set up its list with the first product list.
bool productPageListed() {
    auto* shop = HeadlessButtons::InOpenPopup<UI::ShopController>();
    auto* page = HeadlessButtons::InOpenPopup<Scenes::Shop::GoldController>();
    return shop && shop->ShownType() == UI::ShopController::ShopType::Gold && page && page->IsInitialized();
}

}  // namespace

// Where a stage returns holds || tap, a hold ends the frame with true before the tap is tried.
// Held frames do not add to waited, so a long hold cannot use up StageFrames.
bool HeadlessShopAgeCheck::Step(const std::function<bool(const std::string&)>& holds) {
    using Scenes::Shop::AgeVerificationController;
    using Scenes::Shop::ShopAgeVerificationButton;
    if (stage == Stage::Done) {
        return false;
    }
    // This stage comes before the stillness test because it has to answer false while something
    // covers Home. The true returned below would keep the player from closing what is there.
    if (stage == Stage::OpenShop) {
        return openShop();
    }
    if (!HeadlessButtons::Still()) {
        return true;
    }
    // Either may be null, depending on what is open, so each stage tests the one it needs before
    // using it.
    auto* shopButton = HeadlessButtons::InOpenPopup<ShopAgeVerificationButton>();
    auto* popup = HeadlessButtons::InOpenPopup<AgeVerificationController>();
    switch (stage) {
        case Stage::OpenAgeCheck:
            // The page is held for the tour with its products listed.
            if (!shopButton || !productPageListed()) {
                return wait();
            }
            return holds("home") || tap(*shopButton->GetSceneObject()->GetComponent<UI::UIButton>(),
                                         "the shop's age-check button", Stage::TypeDate);
        case Stage::TypeDate:
            return popup ? typeDate() : wait();
        case Stage::Confirm:
            if (!popup) {
                return wait();
            }
            return holds("home") || tap(HeadlessButtons::FrameOf(popup)->ButtonYes(), "Yes to the birth date", Stage::Register);
        case Stage::Register: {
            auto* confirmation = HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogConfirmAgeVerification>();
            if (!confirmation) {
                return wait();
            }
            return holds("home") || tap(HeadlessButtons::FrameOf(confirmation)->ButtonYes(), "Yes to the confirmation", Stage::CloseNotice);
        }
        case Stage::CloseNotice: {
            auto* notice = HeadlessButtons::InOpenPopup<UI::UIPopupInnerText>();
            // The notice counts only once the confirmation is gone, so the tap does not come while
            // that dialog is still open.
            if (!notice || HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogConfirmAgeVerification>()) {
                return wait();
            }
            return holds("home") || tap(HeadlessButtons::FrameOf(notice)->BottomClose(), "the registration's notice", Stage::ShowGroup);
        }
        case Stage::ShowGroup:
            // The birth-date popup has to be gone before its opening button is tapped again. This
            // stage asks for no hold, as the same page was already held in OpenAgeCheck.
            if (popup || !shopButton) {
                return wait();
            }
            return tap(*shopButton->GetSceneObject()->GetComponent<UI::UIButton>(), "the shop's age-check button again",
                       Stage::CloseGroup);
        case Stage::CloseGroup: {
            auto* display = HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogVerifyAge>();
            if (!display) {
                return wait();
            }
            return holds("home") || tap(HeadlessButtons::FrameOf(display)->BottomClose(), "the age group's display", Stage::BuyPack);
        }
        case Stage::BuyPack:
            // The purchase waits until the group's display has closed and the shop's page is the
            // one to tap.
            if (!shopButton || HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogVerifyAge>()) {
                return wait();
            }
            return buyPack(holds);
        case Stage::Order: {
            auto* order = HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogOrder>();
            if (!order) {
                return wait();
            }
            return holds("home") || tap(HeadlessButtons::FrameOf(order)->ButtonYes(), "Buy on the order dialog", Stage::CloseResult);
        }
        case Stage::CloseResult: {
            auto* result = HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogPurchase>();
            if (!result) {
                return wait();
            }
            // The hold is asked before the log line, so the totals are not written again for every
            // held frame.
            if (holds("home")) {
                return true;
            }
            Engine::Log::Info("The headless player holds " + headerJewels() + " jewels after the purchase, " +
                              jewelsBefore + " before");
            return tap(HeadlessButtons::FrameOf(result)->BottomClose(), "the purchase's result", Stage::Pages);
        }
        case Stage::Pages:
            // The tap before this stage only asked the result dialog to close; the walk begins
            // once it is no longer open.
            if (HeadlessButtons::InOpenPopup<UI::Dialog::UIDialogPurchase>()) {
                return wait();
            }
            return walkPages(holds);
        default:
            return false;
    }
}

bool HeadlessShopAgeCheck::openShop() {
    // What is over Home is the player's to close first.
    if (HeadlessButtons::OverHome()) {
        return false;
    }
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    auto* header = Engine::SceneObject::FindComponentOfType<UI::UIHeaderView>();
    // These waits return true without calling wait(), so they have no frame limit. Only an
    // unreachable jewel button, met in tap(), counts toward StageFrames.
    if (!home || !home->IsChainEnded() || !header || !HeadlessButtons::Still()) {
        return true;
    }
    UI::UIButton* jewel = header->coinShopButton ? header->coinShopButton->GetComponent<UI::UIButton>() : nullptr;
    // Without the button the visit cannot start, so it ends at once instead of waiting out its
    // frames.
    if (!jewel) {
        Engine::Log::Error("The headless player finds no jewel button on Home's header and leaves the shop");
        stage = Stage::Done;
        return false;
    }
    return tap(*jewel, "the header's jewel button", Stage::OpenAgeCheck);
}

bool HeadlessShopAgeCheck::buyPack(const std::function<bool(const std::string&)>& holds) {
    for (auto* row : Engine::SceneObject::FindComponentsOfType<Scenes::Shop::ScrollListItemGold>()) {
        // Rows are searched across the whole scene, so an open product page is required as well.
        // The name must match the pack's in full.
        if (!row->productName || row->productName->Text() != PackName || !row->purchaseButton ||
            !HeadlessButtons::InOpenPopup<Scenes::Shop::GoldController>()) {
            continue;
        }
        auto* button = row->purchaseButton->GetComponent<UI::UIButton>();
        // A matching row that a finger cannot reach is passed over; when no row is left, the frame
        // counts as waiting.
        if (button && HeadlessButtons::Reachable(*button)) {
            // Read before the hold is asked and read again on each held frame, so the value kept
            // is the one from the frame of the tap.
            jewelsBefore = headerJewels();
            return holds("home") || tap(*button, "the purchase button of the pack " + std::string(PackName), Stage::Order);
        }
    }
    return wait();
}

bool HeadlessShopAgeCheck::walkPages(const std::function<bool(const std::string&)>& holds) {
    const bool acted = pages.Step(holds);
    // The walk counts its own waiting frames, so waited plays no part here. Done covers a finished
    // walk and one that gave up, and only the finished one logs the return to Home.
    if (!pages.Done()) {
        return acted;
    }
    stage = Stage::Done;
    if (!pages.GaveUp()) {
        Engine::Log::Info("The headless player is back in Home from the shop's age check");
    }
    return true;
}

// Returns the text as shown, without parsing it, or a question mark when the header or its text is
// absent.
std::string HeadlessShopAgeCheck::headerJewels() {
    auto* header = Engine::SceneObject::FindComponentOfType<UI::UIHeaderView>();
    return header && header->jewelValueText ? header->jewelValueText->Text() : std::string("?");
}

bool HeadlessShopAgeCheck::typeDate() {
    // Not tested for null here: Step calls this only after finding the popup in the same frame.
    auto* popup = HeadlessButtons::InOpenPopup<Scenes::Shop::AgeVerificationController>();
    Scenes::Shop::AgeVerificationView& view = *popup->view;
    const struct {
        Engine::TextField* field;
        const char* text;
    } fields[] = {{view.yearText.Get(), Year}, {view.monthText.Get(), Month}, {view.dayText.Get(), Day}};
    // Each field takes several frames: one focuses it and injects the text, later ones wait, and
    // the one that sees the text moves on. With typedFields at 0 the year gets 2001; once it
    // shows, typedFields becomes 1 and the month gets 2. A field already showing its text is not
    // typed into.
    if (typedFields < 3) {
        Engine::TextField& field = *fields[typedFields].field;
        if (field.Text() == fields[typedFields].text) {
            ++typedFields;
            typing = false;
            return true;
        }
        // Injecting again while the text is on its way could enter it twice. The wait count is not
        // reset between fields, so all three share one StageFrames.
        if (typing) {
            return wait();
        }
        // The typed text reaches the field focused when a later frame reads it: the next field waits
        // until this one shows it.
        field.Focus();
        Engine::Input::InjectText(fields[typedFields].text);
        typing = true;
        return true;
    }
    // The view's own reading of the date must agree too. It has to match exactly: a month given as
    // 02 would keep this waiting, since 2 is expected.
    if (view.Year() != Year || view.Month() != Month || view.Day() != Day) {
        return wait();
    }
    Engine::Log::Info(std::string("The headless player types the birth date ") + Year + "/" + Month + "/" + Day);
    stage = Stage::Confirm;
    // This stage ends without a tap, so the count that tap() would reset is cleared here.
    waited = 0;
    return true;
}

// Touch down and up go in together at one point. The stage moves on without checking the effect;
// the next stage does that by waiting for what the tap should bring. An unreachable button counts
// as a waiting frame.
bool HeadlessShopAgeCheck::tap(const UI::UIButton& button, const std::string& what, Stage next) {
    const std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(button);
    if (!at) {
        return wait();
    }
    Engine::Log::Info("The headless player taps " + what);
    Engine::Input::InjectTouchDown(kShopFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kShopFinger, at->x, at->y);
    stage = next;
    waited = 0;
    return true;
}

bool HeadlessShopAgeCheck::wait() {
    // The count runs from the last reset: waiting frames 1 to 899 return true, and the 900th logs
    // the error and ends the visit.
    if (++waited < StageFrames) {
        return true;
    }
    Engine::Log::Error("The headless player waited too long in the shop's age check and leaves it");
    stage = Stage::Done;
    return false;
}

}  // namespace Brevant::Support
