/*
 * Presses a finger on the leader's model in Home until the member panel opens, and later taps that
 * panel's close, one Step call at a time. Waiting gives way to holding, then shown, then closing;
 * a press or tap that brings nothing within HoldFrames calls drops back to the stage before it.
 * The stages share one frame counter, so a change of stage that begins a new wait sets it to zero.
 * Step answers false only while there is no leader to hold and once the stage is done.
 */
#include "devtools/HeadlessMemberHold.h"

#include <optional>
#include <string>

#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/UIInfomationMainView.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/home/PageMainSceneHome3DCharaView.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Support {
namespace {

using UI::MemberInfomation::UIMemberInfomationController;

// The hold's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kHoldFinger = 3;

// The leader's sensor, once Home's chain is through and its team sways with the leader standing.
std::optional<Engine::Vec2> leaderAt() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    const auto* team = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHome3DCharaView>();
    if (!home || !home->IsChainEnded() || !home->IsEnableBackToTitle() || !team || !team->IsCircle() ||
        !team->Model(0) || UI::PopUpAnimeParameter::IsProgress()) {
        return std::nullopt;
    }
    const Engine::SceneObject* sensor = Engine::SceneObject::Find("CharaTouch0");
    const Engine::LayoutRect* rect = sensor ? sensor->GetTransform()->GetLayoutRect() : nullptr;
    if (!rect) {
        return std::nullopt;
    }
    // Corners 0 and 2 lie diagonally across the rect, so their average is its middle: (100, 200)
    // and (300, 600) give (200, 400).
    const auto corners = rect->WorldCorners();
    return Engine::Vec2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

}  // namespace

bool HeadlessMemberHold::Step(const std::function<bool()>& tourHolds) {
    switch (stage) {
        case Stage::wait:
            return wait();
        case Stage::holding:
            return holding();
        case Stage::shown:
            return shown(tourHolds);
        case Stage::closing:
            return closing();
        case Stage::done:
            return false;
    }
    return false;
}

bool HeadlessMemberHold::wait() {
    const std::optional<Engine::Vec2> at = leaderAt();
    if (!at) {
        // Home whose team never stands leaves the hold to go on with the run.
        if (++frames >= HeadlessPlayer::StuckFrames) {
            Engine::Log::Error("The headless player finds no member of Home's team to hold and leaves it");
            stage = Stage::done;
        }
        return false;
    }
    Engine::Log::Info("The headless player holds Home's leader");
    Engine::Input::InjectTouchDown(kHoldFinger, at->x, at->y);
    stage = Stage::holding;
    frames = 0;
    return true;
}

bool HeadlessMemberHold::holding() {
    const bool opened = UIMemberInfomationController::Current() != nullptr;
    // The counter moves only while no panel is there: calls 1 to 149 keep the finger down, and the
    // 150th goes on to the lift and a new try from wait.
    if (!opened && ++frames < HoldFrames) {
        return true;
    }
    // An open panel can leave leaderAt without a point, yet the finger still has to come up, so
    // the lift then goes to a default position.
    if (const std::optional<Engine::Vec2> at = leaderAt(); at || opened) {
        const Engine::Vec2 lift = at.value_or(Engine::Vec2{});
        Engine::Input::InjectTouchUp(kHoldFinger, lift.x, lift.y);
    }
    stage = opened ? Stage::shown : Stage::wait;
    frames = 0;
    return true;
}

bool HeadlessMemberHold::shown(const std::function<bool()>& tourHolds) {
    UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    if (!panel) {
        return true;
    }
    // The tour is asked only while a panel exists, and its answer keeps the panel open for as long
    // as it still wants it.
    if (tourHolds() || !panel->view || !panel->view->btnClose) {
        return true;
    }
    const std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(*panel->view->btnClose);
    if (!at) {
        return true;
    }
    Engine::Log::Info("The headless player taps the member panel's close");
    Engine::Input::InjectTouchDown(kHoldFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kHoldFinger, at->x, at->y);
    stage = Stage::closing;
    frames = 0;
    return true;
}

bool HeadlessMemberHold::closing() {
    if (!UIMemberInfomationController::Current()) {
        Engine::Log::Info("The headless player has closed the member panel");
        stage = Stage::done;
        return true;
    }
    // A close tap that leaves the panel open for 150 calls goes back to shown, which asks the tour
    // again before it taps.
    if (++frames >= HoldFrames) {
        stage = Stage::shown;
        frames = 0;
    }
    return true;
}

}  // namespace Brevant::Support
