#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "scenes/draws/card/SceneBrigthwingShopController.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {

// The stand-in player's visit of the card shop, on a tour, past the tutorial, once the other visits
// from Home are through: from Home with nothing over it, it taps Home's card shop button, waits while the
// tour takes the shop's top page, taps the step-up draw's banner, presses its cost button, waits while
// the tour takes the confirm popup, answers Yes, waits while the tour takes the step's reward dialog that
// follows the pack and the result, closes it, goes back to the top page and from there home. Kept in
// its header: the devtools' batches stay.
class HeadlessCardShopVisit {
public:
    static constexpr std::int64_t SettleFrames = 45;
    static constexpr const char* ShopScreen = "card shop";
    // The sample's step-up draw, whose first step has a reward.
    static constexpr std::int32_t StepUpDraw = 32;

    bool Step(bool due, const std::function<bool(const std::string&)>& tourHolds) {
        if (finger) {
            Engine::Input::InjectTouchUp(Finger, finger->x, finger->y);
            finger.reset();
            return true;
        }
        if (!due || stage == Stage::done) return false;
        if (stage == Stage::leave) return leave();
        if (Core::Manager::ScreenTransitionManager::IsSwitching()) return true;
        ++frames;
        auto* shop = Engine::SceneObject::FindComponentOfType<Scenes::BrightwingShop::SceneBrigthwingShopController>();
        const bool still = frames < SettleFrames || UI::PopUpAnimeParameter::IsProgress();
        switch (stage) {
            case Stage::top:
                if (still || !shop || !shop->topController || !shop->topController->IsInit() || tourHolds(ShopScreen))
                    return true;
                // The shop's help opens by itself on the first visit.
                if (std::optional<Engine::Vec2> help = frontClose()) return tap(help, "the shop help's close", Stage::top);
                return tap(banner(*shop), "the step-up draw's banner", Stage::draw);
            case Stage::draw:
                if (still || !shop || shop->CurrentPage() != Scenes::BrightwingShop::SceneBrigthwingShopArgs::PageType::Gacha)
                    return true;
                return tap(costButton(*shop), "a cost button of the card draw", Stage::confirm);
            case Stage::confirm:
                if (still || tourHolds(ShopScreen)) return true;
                return tap(frontYes(), "the confirm popup's Yes", Stage::reward);
            case Stage::reward:
                if (still || !frontYes() || tourHolds(ShopScreen)) return true;
                return tap(frontYes(), "the step reward's OK", Stage::back);
            case Stage::back:
                if (still || !shop || !shop->gachaController) return true;
                return tap(reach(shop->gachaController->backButton.Get()), "the card draw's way back", Stage::quit);
            case Stage::quit:
                if (still || !shop || shop->CurrentPage() != Scenes::BrightwingShop::SceneBrigthwingShopArgs::PageType::Top)
                    return true;
                return tap(reach(shop->quitButton.Get()), "the card shop's way home", Stage::home);
            case Stage::home:
                if (Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
                    Engine::Log::Info("The headless player is back in Home from the card shop");
                    stage = Stage::done;
                }
                return true;
            default: return false;
        }
    }

private:
    enum class Stage { leave, top, draw, confirm, reward, back, quit, home, done };
    static constexpr int Finger = 7;

    static std::optional<Engine::Vec2> reach(const UI::UIButton* button) {
        return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    }
    static UI::UIButton* namedIn(const Engine::SceneObject& root, const std::string& name) {
        for (UI::UIButton* button : root.GetComponentsInChildren<UI::UIButton>()) {
            if (button->GetSceneObject()->Name() == name) return button;
        }
        return nullptr;
    }
    static std::optional<Engine::Vec2> banner(const Scenes::BrightwingShop::SceneBrigthwingShopController& shop) {
        const auto* list = shop.topController->bannerManager.Get();
        return list ? reach(namedIn(*list->GetSceneObject(), "Banner" + std::to_string(StepUpDraw))) : std::nullopt;
    }
    static std::optional<Engine::Vec2> costButton(const Scenes::BrightwingShop::SceneBrigthwingShopController& shop) {
        const auto* buttons = shop.gachaController ? shop.gachaController->gachaButtons.Get() : nullptr;
        for (const auto& cost : buttons ? buttons->Buttons() : std::vector<Engine::Ref<Scenes::Gacha::GachaButton>>{}) {
            if (std::optional<Engine::Vec2> at = cost ? reach(cost->button.Get()) : std::nullopt) return at;
        }
        return std::nullopt;
    }
    static std::optional<Engine::Vec2> frontClose() {
        for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
            if (std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(frame->BottomClose())) return at;
        }
        return std::nullopt;
    }
    static std::optional<Engine::Vec2> frontYes() {
        for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
            if (std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(frame->ButtonYes())) return at;
        }
        return std::nullopt;
    }

    bool leave() {
        const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
        if (!home || HeadlessButtons::OverHome()) {
            frames = 0;
            return false;
        }
        if (!Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd) {
            Engine::Log::Info("The headless player leaves the card shop: the tutorial is not over");
            stage = Stage::done;
            return false;
        }
        if (Core::Manager::ScreenTransitionManager::IsSwitching() || !home->IsChainEnded() ||
            UI::PopUpAnimeParameter::IsProgress() || ++frames < SettleFrames) {
            return true;
        }
        const UI::UIButton* shopButton = namedIn(*home->GetSceneObject(), "BrightwingShopButton");
        const std::optional<Engine::Vec2> at = reach(shopButton);
        if (!at) {
            Engine::Log::Error("The headless player cannot reach Home's card shop button and leaves the card shop");
            stage = Stage::done;
            return false;
        }
        return tap(at, "Home's card shop button", Stage::top);
    }
    bool tap(std::optional<Engine::Vec2> at, const char* what, Stage next) {
        if (!at) return true;
        Engine::Log::Info(std::string("The headless player taps ") + what);
        Engine::Input::InjectTouchDown(Finger, at->x, at->y);
        finger = at;
        stage = next;
        frames = 0;
        return true;
    }

    Stage stage = Stage::leave;
    std::int64_t frames = 0;
    std::optional<Engine::Vec2> finger;
};

}  // namespace Brevant::Support
