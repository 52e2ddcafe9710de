#include "devtools/HeadlessMemberPanel.h"

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "network/NetworkManager.h"
#include "scenes/cards/shared/UIInfomationMainView.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "scenes/cards/shared/UIPopupMemberLvUpView.h"
#include "scenes/home/PageMainSceneHome3DCharaView.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The step's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kMemberPanelFinger = 7;

using Scenes::Cards::UIPopupMemberLvUpController;
using UI::MemberInfomation::UIMemberInfomationController;

// The panel once its curtain has gone.
UIMemberInfomationController* openPanel() {
    UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    return panel && panel->view && !UI::SceneChange::IsSceneChangeing() ? panel : nullptr;
}

// The ticket popup while its frame stands open.
UIPopupMemberLvUpController* ticketPopup() {
    auto* popup = HeadlessButtons::InOpenPopup<UIPopupMemberLvUpController>();
    return popup && popup->view ? popup : nullptr;
}

UI::UIPopupFramePrefabBase* frameOf(const UIPopupMemberLvUpController& popup) {
    return popup.GetSceneObject()->GetComponentInParent<UI::UIPopupFramePrefabBase>();
}

// The frame of a popup other than the ticket popup standing open: one of the level-up's announcements.
UI::UIPopupFramePrefabBase* announcement() {
    const UIPopupMemberLvUpController* popup = ticketPopup();
    const UI::UIPopupFramePrefabBase* ticketFrame = popup ? frameOf(*popup) : nullptr;
    for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        if (frame != ticketFrame && frame->GetSceneObject()->ActiveInHierarchy() && !frame->IsClosing()) {
            return frame;
        }
    }
    return nullptr;
}

bool announcementShown() {
    return announcement() != nullptr;
}

std::optional<Engine::Vec2> reachable(const UI::UIButton* button) {
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

std::optional<Engine::Vec2> leaderAt() {
    auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHome3DCharaView>();
    Engine::Transform* sensor = home ? home->GetTransform()->Find("CharaTouch0") : nullptr;
    return sensor ? HeadlessButtons::Touchable(*sensor) : std::nullopt;
}

std::optional<Engine::Vec2> levelUpButton() {
    UIMemberInfomationController* panel = openPanel();
    if (!panel || !panel->view->nodeNormal) {
        return std::nullopt;
    }
    return reachable(panel->view->nodeNormal->GetComponentInChildren<UI::UIButton>());
}

std::optional<Engine::Vec2> plusButton() {
    UIPopupMemberLvUpController* popup = ticketPopup();
    return popup ? reachable(popup->view->buttonPlus.Get()) : std::nullopt;
}

std::optional<Engine::Vec2> frameButton(bool yes) {
    UIPopupMemberLvUpController* popup = ticketPopup();
    UI::UIPopupFramePrefabBase* frame = popup ? frameOf(*popup) : nullptr;
    if (!frame || announcementShown()) {
        return std::nullopt;
    }
    return yes ? reachable(&frame->ButtonYes()) : reachable(&frame->ButtonNo());
}

std::int32_t ticketsChosen() {
    UIPopupMemberLvUpController* popup = ticketPopup();
    return popup ? popup->view->GetUseTicket() : -1;
}

}  // namespace

HeadlessMemberPanel::HeadlessMemberPanel() : visit(kMemberPanelFinger, "the member panel") {}

bool HeadlessMemberPanel::Step(const std::function<bool(const std::string&)>& tourHolds) {
    if (visit.Lift()) {
        return true;
    }
    if (stage == Stage::done) {
        return false;
    }
    if (stage == Stage::leave) {
        bool held = false;
        if (visit.HomeStands(held) && leaderAt()) {
            stage = Stage::hold;
        }
        return held;
    }
    if (stage == Stage::hold) {
        return hold();
    }
    if (HeadlessVisit::Switching() || Core::Manager::NetworkManager::IsConnecting()) {
        return true;
    }
    visit.Count();
    switch (stage) {
        case Stage::panel:
            return tapWhenTaken(levelUpButton(), "the level-up button", "member panel", tourHolds,
                                [] { return ticketPopup() != nullptr; }, Stage::ticket);
        case Stage::ticket:
            return tapWhenTaken(plusButton(), "plus", "member panel", tourHolds, [] { return ticketsChosen() > 0; },
                                Stage::yes);
        case Stage::yes:
            // Yes leaves the popup open on the grown member with no ticket chosen.
            return tapWhenTaken(frameButton(true), "Yes", "member panel ticket", tourHolds,
                                [] { return ticketsChosen() == 0 || announcementShown(); }, Stage::grown);
        case Stage::grown:
            return grown(tourHolds);
        case Stage::closePopup:
            return tapWhenTaken(frameButton(false), "No", "member panel grown", tourHolds,
                                [] { return !ticketPopup() && !UI::PopUpAnimeParameter::IsProgress(); },
                                Stage::closePanel);
        case Stage::closePanel:
            return tapWhenTaken(reachable(openPanel() ? openPanel()->view->btnClose.Get() : nullptr), "close",
                                "member panel grown", tourHolds, [] { return !UIMemberInfomationController::Current(); },
                                Stage::home);
        case Stage::home:
            if (Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
                Engine::Log::Info("The headless player is back in Home from the member panel");
                stage = Stage::done;
            }
            return true;
        default:
            return false;
    }
}

// The finger stays on the leader until Home's long press has opened the panel, and lifts then.
bool HeadlessMemberPanel::hold() {
    if (heldFrames < 0) {
        const std::optional<Engine::Vec2> at = leaderAt();
        if (!at) {
            return true;
        }
        holdAt = *at;
        heldFrames = 0;
        Engine::Log::Info("The headless player holds a finger on Home's leader");
        Engine::Input::InjectTouchDown(kMemberPanelFinger, holdAt.x, holdAt.y);
        return true;
    }
    if (!UIMemberInfomationController::Current() && ++heldFrames < HoldFrames) {
        return true;
    }
    visit.LiftNextFrame(holdAt);
    visit.Restart();
    stage = Stage::panel;
    return true;
}

// Each announcement of what the levels brought is closed once the tour has it; then the popup on the
// grown member.
bool HeadlessMemberPanel::grown(const std::function<bool(const std::string&)>& tourHolds) {
    if (!announcementShown()) {
        stage = Stage::closePopup;
        visit.Restart();
        return true;
    }
    if (!visit.Settled() || UI::PopUpAnimeParameter::IsProgress() || tourHolds("member panel grown")) {
        return true;
    }
    UI::UIPopupFramePrefabBase* frame = announcement();
    std::optional<Engine::Vec2> at = reachable(&frame->ButtonYes());
    if (!at) {
        at = reachable(&frame->BottomClose());
    }
    if (at) {
        visit.Tap(*at, "closes an announcement of the level-up");
    }
    return true;
}

bool HeadlessMemberPanel::tapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                                       const std::function<bool(const std::string&)>& tourHolds,
                                       const std::function<bool()>& landed, Stage next) {
    if (visit.TapWhenTaken(at, what, screen, tourHolds, landed)) {
        stage = next;
    }
    return true;
}

}  // namespace Brevant::Support
