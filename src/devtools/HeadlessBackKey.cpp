#include "devtools/HeadlessBackKey.h"

#include <optional>
#include <string>

#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/BackkeyRouting.h"
#include "framework/input/TouchManager.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "ui/dialogs/UIDialogOpenNotice.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The tap's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kAnswerFinger = 2;

// A switch, the closed curtain, a request, an animating popup or the debounce of the last touch or press.
bool keyHeld() {
    return Core::Scene::BackkeyRouting::IsHeldByScreen() || UI::PopUpAnimeParameter::IsProgress() ||
           Core::Manager::TouchManager::isTouchFlag();
}

// Whether a press now would reach Home's own back key: its start-up popups are through, it takes the
// key, and nothing holds the key back.
bool keyReachesHome() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return home && home->IsChainEnded() && home->IsEnableBackToTitle() && !keyHeld();
}

// Where a finger answers no on the dialog in front; none while it cannot.
std::optional<Engine::Vec2> noButton() {
    const auto frames = Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>();
    for (UI::UIPopupFramePrefabBase* frame : frames) {
        if (frame->GetSceneObject()->ActiveInHierarchy()) {
            return HeadlessButtons::Reachable(frame->ButtonNo());
        }
    }
    return std::nullopt;
}

}  // namespace

bool HeadlessBackKey::Step(const std::function<bool()>& tourHolds) {
    switch (stage) {
        case Stage::ask:
            return ask();
        case Stage::asked:
            return answer(tourHolds);
        case Stage::answered:
            return closing();
        case Stage::done:
            return false;
    }
    return false;
}

bool HeadlessBackKey::ask() {
    if (HeadlessButtons::OverHome()) {
        frames = 0;
        return false;
    }
    if (keyReachesHome()) {
        press(Stage::asked);
        return true;
    }
    // Home that never takes its key would hold the player for good.
    if (++frames >= HeadlessPlayer::StuckFrames) {
        Engine::Log::Error("The headless player finds Home's back key off for " +
                           std::to_string(HeadlessPlayer::StuckFrames) + " frames and leaves it");
        stage = Stage::done;
    }
    return true;
}

bool HeadlessBackKey::answer(const std::function<bool()>& tourHolds) {
    if (!HeadlessButtons::PopupShown()) {
        // The press did not reach Home: it is made again.
        if (++frames >= AnswerFrames) {
            stage = Stage::ask;
            frames = 0;
        }
        return true;
    }
    if (tourHolds()) {
        return true;
    }
    const std::optional<Engine::Vec2> at = noButton();
    if (!at) {
        return true;
    }
    Engine::Log::Info("The headless player taps ButtonNo");
    Engine::Input::InjectTouchDown(kAnswerFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kAnswerFinger, at->x, at->y);
    stage = Stage::answered;
    frames = 0;
    return true;
}

bool HeadlessBackKey::closing() {
    if (!HeadlessButtons::PopupShown()) {
        Engine::Log::Info("The headless player has answered no to Home's back key");
        stage = Stage::done;
        return true;
    }
    // The tap did not reach the dialog: it is made again.
    if (++frames >= AnswerFrames) {
        stage = Stage::asked;
        frames = 0;
    }
    return true;
}

void HeadlessBackKey::press(Stage next) {
    Engine::Log::Info("The headless player presses the back key");
    Engine::Input::InjectKeyDown(Engine::Key::Escape);
    Engine::Input::InjectKeyUp(Engine::Key::Escape);
    stage = next;
    frames = 0;
}

}  // namespace Brevant::Support
