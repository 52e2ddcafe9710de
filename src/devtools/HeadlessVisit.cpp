/*
 * Turns taps into injected touches spread over frames, and finds the places to tap. One counter,
 * frames, serves both the settling of a stage and the wait before a tap is repeated; Tap and a
 * landing set it to zero. Tap puts the finger down at once and keeps its point, and the caller has
 * to reach Lift, through Begin or Resume, on the next frame.
 */
#include "devtools/HeadlessVisit.h"

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

using Transitions = Core::Manager::ScreenTransitionManager;

// The first button of that name decides: if it cannot be reached, no other is tried.
std::optional<Engine::Vec2> homeButton(const char* name) {
    auto* view = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHomeView>();
    if (!view) {
        return std::nullopt;
    }
    for (UI::UIButton* button : view->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == name) {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

}  // namespace

bool HeadlessVisit::Lift() {
    if (!finger) {
        return false;
    }
    Engine::Input::InjectTouchUp(fingerId, finger->x, finger->y);
    // Cleared so that one touch down gets one touch up.
    finger.reset();
    return true;
}

void HeadlessVisit::Tap(Engine::Vec2 at, const std::string& what) {
    Engine::Log::Info("The headless player " + what);
    Engine::Input::InjectTouchDown(fingerId, at.x, at.y);
    finger = at;
    frames = 0;
}

bool HeadlessVisit::LeaveHome(const char* button, const std::string& what, bool& held) {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    held = false;
    if (!home || Transitions::IsSwitching() || !home->IsChainEnded() || HeadlessButtons::OverHome() ||
        UI::PopUpAnimeParameter::IsProgress()) {
        // An interruption starts the count again: after 44 ready frames and one switch, 45 more
        // are needed.
        frames = 0;
        return false;
    }
    // Home's buttons take taps a little after Home has come back.
    held = true;
    if (++frames < SettleFrames) {
        return false;
    }
    const std::optional<Engine::Vec2> at = homeButton(button);
    if (!at) {
        // The count is kept, so the tap comes on the first ready frame that offers the button;
        // until then the player's taps are not held.
        held = false;
        return false;
    }
    Tap(*at, what);
    return true;
}

bool HeadlessVisit::TapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                                 const TourHolds& tourHolds, const std::function<bool()>& landed) {
    // The test counts only after a tap, so a state that already holds does not skip the stage. It
    // runs before the settle check, so a landing is noticed without waiting out the 45 frames.
    if (tapped && landed()) {
        frames = 0;
        tapped = false;
        return true;
    }
    if (!Settled() || (screen && tourHolds(screen)) || !at) {
        return false;
    }
    Tap(*at, std::string("taps ") + what + " in " + where);
    tapped = true;
    return false;
}

bool HeadlessVisit::BackInHome() const {
    if (!Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
        return false;
    }
    Engine::Log::Info("The headless player is back in Home from " + where);
    return true;
}

std::optional<Engine::Vec2> HeadlessVisit::PopupClose() {
    for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        // Yes comes before close within a frame, and the first frame with either in reach ends the
        // search.
        for (const UI::UIButton* button : {&frame->ButtonYes(), &frame->BottomClose()}) {
            if (std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(*button)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

bool HeadlessVisit::Switching() {
    return Transitions::IsSwitching() || UI::SceneChange::IsSceneChangeing();
}

}  // namespace Brevant::Support
