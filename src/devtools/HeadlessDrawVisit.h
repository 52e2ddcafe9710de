#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessGachaMachine.h"
#include "devtools/HeadlessVisit.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/draws/SceneGachaController.h"
#include "scenes/draws/shared/banner/GachaBannerBase.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {

// The stand-in player at the member draws. On every run it works a draw's machine while one is on show
// (HeadlessGachaMachine). On a tour it also visits the draw screen once, past the tutorial: from Home with
// nothing over it, it taps Home's draw button, waits while the tour takes the banners, taps the first,
// waits while the tour takes the draw, opens the draw's rates and closes them once the tour has taken
// them, presses a cost button (a jewel one when the draw shows one), waits
// while the tour takes the confirm popup, answers Yes, works the machine to its end, waits while the tour
// takes the member shown after, closes the panel, taps the way back to the banners and then the way home.
// Kept in its header: the devtools' batches stay.
class HeadlessDrawVisit {
public:
    // Frames given to a screen before it is acted on.
    static constexpr std::int64_t SettleFrames = 45;
    static constexpr const char* TopScreen = "draws_top";
    static constexpr const char* DrawScreen = "draws";
    static constexpr const char* MemberName = "draws_member";

    // Whether the step acted this frame or holds the player's taps. `touring` says whether the run makes a
    // tour; `take` takes the frame under a name.
    bool Step(bool touring, const std::function<bool(const std::string&)>& tourHolds,
              const std::function<void(const std::string&)>& take) {
        if (finger) {
            Engine::Input::InjectTouchUp(Finger, finger->x, finger->y);
            finger.reset();
            return true;
        }
        const bool onMachine = machine.Step();
        if (!touring || stage == Stage::done) return onMachine;
        if (stage == Stage::leave) return onMachine || leave();
        if (Core::Manager::ScreenTransitionManager::IsSwitching()) return true;
        ++frames;
        switch (stage) {
            case Stage::top:
                if (frames < SettleFrames || !onPage(Page::Top) || tourHolds(TopScreen)) return true;
                return tap(firstBanner(), "the first draw's banner", Stage::draws);
            case Stage::draws:
                if (frames < SettleFrames || !onPage(Page::Gacha) || tourHolds(DrawScreen)) return true;
                return tap(appearButton(), "the draw's rates button", Stage::rates);
            case Stage::rates:
                if (frames < SettleFrames || UI::PopUpAnimeParameter::IsProgress() || tourHolds(DrawScreen)) return true;
                return tap(HeadlessVisit::PopupClose(), "the rates popup's close", Stage::ratesClosed);
            case Stage::ratesClosed:
                if (frames < SettleFrames || HeadlessButtons::PopupShown()) return true;
                return tap(costButton(), "a cost button of the draw", Stage::confirm);
            case Stage::confirm:
                if (frames < SettleFrames || UI::PopUpAnimeParameter::IsProgress() || tourHolds(DrawScreen)) return true;
                return tap(confirmYes(), "the confirm popup's Yes", Stage::machine);
            case Stage::machine:
                if (onMachine) return true;
                if (UI::MemberInfomation::UIMemberInfomationController::Current()) {
                    stage = Stage::member;
                    frames = 0;
                }
                return true;
            case Stage::member:
                if (frames < SettleFrames) return true;
                if (frames == SettleFrames) {
                    take(MemberName);
                    return true;
                }
                return tap(panelClose(), "the member panel's close", Stage::banners);
            case Stage::banners:
                if (frames < SettleFrames || !onPage(Page::Gacha)) return true;
                return tap(reach(drawScreen()->gachaMainController->backButton.Get()), "the draw's way back",
                           Stage::quit);
            case Stage::quit:
                if (frames < SettleFrames || !onPage(Page::Top)) return true;
                return tap(reach(drawScreen()->quitButton.Get()), "the draw screen's way home", Stage::back);
            case Stage::back:
                if (Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
                    Engine::Log::Info("The headless player is back in Home from the draws");
                    stage = Stage::done;
                }
                return true;
            default: return false;
        }
    }

    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, top, draws, rates, ratesClosed, confirm, machine, member, banners, quit, back, done };
    using Page = Scenes::Gacha::SceneGachaController::PageType;
    static constexpr int Finger = 6;

    static std::optional<Engine::Vec2> reach(const UI::UIButton* button) {
        return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    }
    static Scenes::Gacha::SceneGachaController* drawScreen() {
        return Engine::SceneObject::FindComponentOfType<Scenes::Gacha::SceneGachaController>();
    }
    static bool onPage(Page page) {
        const auto* screen = drawScreen();
        return screen && screen->CurrentPage() == page;
    }
    static std::optional<Engine::Vec2> firstBanner() {
        const auto* screen = drawScreen();
        const auto banners = screen ? screen->gachaTopController->bannerManager->Banners()
                                    : std::vector<Scenes::Gacha::GachaBannerBase*>{};
        return banners.empty() ? std::nullopt : reach(banners.front()->GetComponent<UI::UIButton>());
    }
    static UI::UIButton* namedIn(const Engine::SceneObject& root, const std::string& name) {
        for (UI::UIButton* button : root.GetComponentsInChildren<UI::UIButton>()) {
            if (button->GetSceneObject()->Name() == name) return button;
        }
        return nullptr;
    }
    static std::optional<Engine::Vec2> appearButton() {
        auto* screen = drawScreen();
        auto* page = screen ? screen->gachaMainController.Get() : nullptr;
        auto* shown = page ? page->objGachaAppearButton.Get() : nullptr;
        return shown ? reach(shown->GetComponent<UI::UIButton>()) : std::nullopt;
    }
    // A jewel button when the draw shows one, else the first a finger reaches.
    static std::optional<Engine::Vec2> costButton() {
        auto* screen = drawScreen();
        auto* page = screen ? screen->gachaMainController.Get() : nullptr;
        auto* buttons = page ? page->gachaButtons.Get() : nullptr;
        std::optional<Engine::Vec2> any;
        for (const auto& cost : buttons ? buttons->Buttons() : std::vector<Engine::Ref<Scenes::Gacha::GachaButton>>{}) {
            const std::optional<Engine::Vec2> at = cost ? reach(cost->button.Get()) : std::nullopt;
            if (at && cost->LocalParam().GachaType == Define::GameDefine::GachaType::Jewel) return at;
            any = any ? any : at;
        }
        return any;
    }
    static std::optional<Engine::Vec2> confirmYes() {
        for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
            if (std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(frame->ButtonYes())) return at;
        }
        return std::nullopt;
    }
    static std::optional<Engine::Vec2> panelClose() {
        auto* panel = UI::MemberInfomation::UIMemberInfomationController::Current();
        return panel ? reach(namedIn(*panel->GetSceneObject(), "Close")) : std::nullopt;
    }

    bool leave() {
        const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
        if (!home || HeadlessButtons::OverHome()) {
            frames = 0;
            return false;
        }
        // The guided draw is the tutorial's own; the visit is for a player past it.
        if (!Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd) {
            Engine::Log::Info("The headless player leaves the draws: the tutorial is not over");
            stage = Stage::done;
            return false;
        }
        // Home's buttons take taps a little after Home has come back.
        if (Core::Manager::ScreenTransitionManager::IsSwitching() || !home->IsChainEnded() ||
            UI::PopUpAnimeParameter::IsProgress() || ++frames < SettleFrames) {
            return true;
        }
        const std::optional<Engine::Vec2> at = reach(home->gachaButton.Get());
        if (!at) {
            Engine::Log::Error("The headless player cannot reach Home's draw button and leaves the draws");
            stage = Stage::done;
            return false;
        }
        return tap(at, "Home's draw button", Stage::top);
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

    HeadlessGachaMachine machine;
    Stage stage = Stage::leave;
    std::int64_t frames = 0;
    std::optional<Engine::Vec2> finger;
};

}  // namespace Brevant::Support
