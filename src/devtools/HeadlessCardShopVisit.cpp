#include "devtools/HeadlessCardShopVisit.h"

#include <cstddef>

#include "devtools/HeadlessButtons.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/card/CardGachaDirection.h"
#include "scenes/draws/card/CardGachaResultController.h"
#include "scenes/draws/card/SceneBrigthwingShopController.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The visit's finger; the stand-in player's own has lifted before the visit is asked.
constexpr int kCardShopFinger = 7;

using Scenes::BrightwingShop::SceneBrigthwingShopController;
using Page = SceneBrigthwingShopController::PageType;

SceneBrigthwingShopController* cardShop() {
    return Engine::SceneObject::FindComponentOfType<SceneBrigthwingShopController>();
}

bool onPage(Page page) {
    const SceneBrigthwingShopController* shop = cardShop();
    return shop && shop->CurrentPage() == page;
}

std::optional<Engine::Vec2> reach(const UI::UIButton* button) {
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

std::optional<Engine::Vec2> firstBanner() {
    const SceneBrigthwingShopController* shop = cardShop();
    const auto* top = shop ? shop->topController.Get() : nullptr;
    const auto* banners = top ? top->bannerManager.Get() : nullptr;
    return banners && !banners->Banners().empty() ? reach(banners->Banners().front().Get()) : std::nullopt;
}

Scenes::BrightwingShop::CardGachaResultController* shownResult() {
    auto* result = Engine::SceneObject::FindComponentOfType<Scenes::BrightwingShop::CardGachaResultController>();
    return result && result->IsEndControl() ? result : nullptr;
}

// The free one-card button of the draw page, once a finger reaches it: a new account holds no jewels, so
// its first play is the daily free one.
std::optional<Engine::Vec2> pageFreeButton() {
    const SceneBrigthwingShopController* shop = cardShop();
    const auto* page = shop ? shop->gachaController.Get() : nullptr;
    const auto* buttons = page ? page->gachaButtons.Get() : nullptr;
    if (!buttons) {
        return std::nullopt;
    }
    for (const auto& cost : buttons->Buttons()) {
        if (cost && cost->LocalParam().GachaType == Define::GameDefine::GachaType::Free &&
            cost->LocalParam().ResultCount == 1) {
            if (std::optional<Engine::Vec2> at = reach(cost->button.Get())) {
                return at;
            }
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vec2> resultClose() {
    const auto* result = shownResult();
    return result ? reach(result->closeButton.Get()) : std::nullopt;
}

std::optional<Engine::Vec2> pageBack() {
    const SceneBrigthwingShopController* shop = cardShop();
    const auto* page = shop ? shop->gachaController.Get() : nullptr;
    return page ? reach(page->backButton.Get()) : std::nullopt;
}

std::optional<Engine::Vec2> shopQuit() {
    const SceneBrigthwingShopController* shop = cardShop();
    return shop ? reach(shop->quitButton.Get()) : std::nullopt;
}

// A popup over the shop that the visit did not open, such as the first-visit help.
bool othersPopup() {
    return !UI::UIPopupHelp::Shown().empty() || UI::PopUpAnimeParameter::IsProgress();
}

// The visit's one-card result is on show with nothing over it.
bool resultSettled() {
    const auto* result = shownResult();
    return result && result->Cells().size() == 1 && !HeadlessButtons::PopupShown() &&
           !UI::PopUpAnimeParameter::IsProgress();
}

// The draw page stands alone again.
bool pageAlone() {
    return onPage(Page::Gacha) && !HeadlessButtons::PopupShown() && !UI::PopUpAnimeParameter::IsProgress() &&
           !Engine::SceneObject::FindComponentOfType<Scenes::BrightwingShop::CardGachaDirection>() &&
           !Engine::SceneObject::FindComponentOfType<Scenes::BrightwingShop::CardGachaResultController>();
}

}  // namespace

HeadlessCardShopVisit::HeadlessCardShopVisit() : visit(kCardShopFinger, "the card shop") {}

bool HeadlessCardShopVisit::Step(const HeadlessVisit::TourHolds& tourHolds) {
    if (const std::optional<bool> spent =
            visit.Begin(stage, "BrightwingShopButton", "taps Home's card button", Stage::top)) {
        return *spent;
    }
    if (stage == Stage::top && othersPopup()) {
        visit.Restart();
        return false;
    }
    visit.Count();
    switch (stage) {
        case Stage::top:
            // The banner's tap names the draw page at once, before the tap is seen to have landed.
            if (!onPage(Page::Top) && !onPage(Page::Gacha)) {
                visit.Restart();
                return true;
            }
            return visit.TapWhenTaken(
                firstBanner(), "the first draw's banner", TopScreen, tourHolds,
                [] { return onPage(Page::Gacha); }, stage, Stage::draw);
        case Stage::draw:
            return visit.TapWhenTaken(
                pageFreeButton(), "the draw's free one-card button", DrawScreen, tourHolds,
                [] { return !pageAlone(); }, stage, Stage::result);
        case Stage::result:
            // A result closed by the tap is gone: only one still there is waited for.
            if (Engine::SceneObject::FindComponentOfType<Scenes::BrightwingShop::CardGachaResultController>() &&
                !waitFor(resultSettled())) {
                return true;
            }
            return visit.TapWhenTaken(
                resultClose(), "the result's close", ResultScreen, tourHolds,
                [] {
                    return !Engine::SceneObject::FindComponentOfType<
                        Scenes::BrightwingShop::CardGachaResultController>();
                },
                stage, Stage::page);
        case Stage::page:
            // Once the way back has landed the shop shows its top page, no longer the draw page to wait for.
            if (!onPage(Page::Top) && !waitFor(pageAlone())) {
                return true;
            }
            return visit.TapWhenTaken(
                pageBack(), "the draw page's way back", nullptr, tourHolds, [] { return onPage(Page::Top); },
                stage, Stage::quit);
        case Stage::quit:
            return visit.TapWhenTaken(
                shopQuit(), "the card shop's way home", nullptr, tourHolds,
                [] { return !cardShop() || HeadlessVisit::Switching(); }, stage, Stage::home);
        case Stage::home:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

bool HeadlessCardShopVisit::waitFor(bool ready) {
    if (!ready) {
        visit.Restart();
    }
    return ready;
}

}  // namespace Brevant::Support
