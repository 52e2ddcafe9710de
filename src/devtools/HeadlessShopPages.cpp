/*
 * Walks the open shop through its pages by a fixed table, one tap per row. Each frame Step checks
 * that the shop shows the current row's page, filled and with or without a notice as the row
 * expects, then asks for the tour's hold and taps. A tap moves to the next row and restarts the
 * wait count. Running out of frames ends the walk early and sets gaveUp, which lets the caller
 * tell that end from a finished one.
 */
#include "devtools/HeadlessShopPages.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/jewelpass/JewelPassController.h"
#include "scenes/shop/passbook/PassbookController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

using ShopType = UI::ShopController::ShopType;

// The walk's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kPagesFinger = 4;

// One step: the page it waits for, the tour's word for it (none where the page was taken before), and
// the button it taps there, by its path under the popup's contents.
struct PageStep {
    ShopType shows;
    const char* screen;
    // Null marks the row that closes the notice instead of tapping a button of the page.
    const char* button;
    const char* what;
};

// The order matters: step indexes this table, and each tap leads to the page the next row waits
// for. The history appears under two types that share PassbookPage and differ in their way back.
constexpr PageStep kSteps[] = {
    {ShopType::Gold, nullptr, "GoldPage/ToHistory", "the shop's history button"},
    {ShopType::PassbookToGold, "home history", "PassbookPage/ObjectsToGold/ToGold", "the history's way to the jewels"},
    {ShopType::Gold, nullptr, "GoldPage/ToJewelPass", "the shop's jewel pass button"},
    {ShopType::JewelPass, "home pass", "JewelPassPage/ObjCloseBlock/ButtonUnavailable", "the jewel pass's buy button"},
    // The notice over the pass page: its close.
    {ShopType::JewelPass, "home pass", nullptr, "the jewel pass's notice"},
    {ShopType::JewelPass, nullptr, "JewelPassPage/ToHistory", "the jewel pass's history button"},
    {ShopType::PassbookToJewelPass, "home pass history", "PassbookPage/ObjectsToJewelPass/ToJewelPass",
     "the history's way to the jewel pass"},
    {ShopType::JewelPass, nullptr, "JewelPassPage/ToGold", "the jewel pass's way to the jewels"},
    {ShopType::Gold, nullptr, "CloseButton", "the shop's close button"},
};

// The page has what it shows: the products listed, the history's rows, the pass filled.
bool pageReady(const UI::ShopController& shop, ShopType type) {
    const Engine::SceneObject* contents = shop.GetSceneObject();
    switch (type) {
        case ShopType::Gold: {
            const auto* page = contents->GetComponentInChildren<Scenes::Shop::GoldController>();
            return page && page->IsInitialized();
        }
        case ShopType::PassbookToGold:
        case ShopType::PassbookToJewelPass: {
            const auto* page = contents->GetComponentInChildren<Scenes::Shop::PassbookController>();
            // An empty history never counts as ready, so the walk needs at least one transaction;
            // the age-check visit buys a pack before it starts the walk.
            return page && page->isInitialized && page->context().TransactionCount() > 0;
        }
        case ShopType::JewelPass: {
            const auto* page = contents->GetComponentInChildren<Scenes::Shop::JewelPassController>();
            return page && page->isInitialized;
        }
    }
    return false;
}

}  // namespace

bool HeadlessShopPages::Step(const std::function<bool(const std::string&)>& holds) {
    if (Done()) {
        return false;
    }
    const PageStep& now = kSteps[step];
    UI::ShopController* shop = HeadlessButtons::InOpenPopup<UI::ShopController>();
    auto* notice = HeadlessButtons::InOpenPopup<UI::UIPopupInnerText>();
    const bool onNotice = now.button == nullptr;
    // Three rows in a row wait on the jewel pass, and only the notice tells them apart: the buy
    // button needs none, the next row needs one, and the history button needs it gone again.
    if (!shop || shop->ShownType() != now.shows || !pageReady(*shop, now.shows) || (notice != nullptr) != onNotice) {
        return wait();
    }
    // Rows without a screen word skip the hold. A held frame does not count as waiting.
    if (now.screen && holds(now.screen)) {
        return true;
    }
    UI::UIButton* button = nullptr;
    if (onNotice) {
        button = &notice->GetSceneObject()->GetComponentInParent<UI::UIPopupFramePrefab>()->BottomClose();
    } else if (Engine::Transform* found = shop->GetTransform()->Find(now.button)) {
        button = found->GetSceneObject()->GetComponent<UI::UIButton>();
    }
    const std::optional<Engine::Vec2> at = button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    if (!at) {
        return wait();
    }
    Engine::Log::Info(std::string("The headless player taps ") + now.what);
    Engine::Input::InjectTouchDown(kPagesFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kPagesFinger, at->x, at->y);
    ++step;
    waited = 0;
    return true;
}

bool HeadlessShopPages::wait() {
    // The count restarts with each tap, so every row has the full StepFrames to itself.
    if (++waited < StepFrames) {
        return true;
    }
    Engine::Log::Error("The headless player waited too long for a page of the shop and leaves it");
    step = StepCount;
    gaveUp = true;
    return false;
}

}  // namespace Brevant::Support
