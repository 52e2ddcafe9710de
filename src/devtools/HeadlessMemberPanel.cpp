/*
 * Walks the run from the pre-game to Home, through the leader's member panel and back to Home.
 * Each Step first lets the visit helper finish what it has under way; otherwise the current stage
 * picks a button and hands the visit that target, a screen name for the tour and a check that
 * tells whether the tap has landed. The free functions look their objects up afresh at each call
 * and give an empty result when something on the way is missing, so no scene pointer is kept
 * between frames. Only the hold on the leader and the wait for its panel are counted here.
 */
#include "devtools/HeadlessMemberPanel.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/shared/UIInfomationMainView.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevelResult.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "scenes/cards/shared/UIPopupMemberLvUpView.h"
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmController.h"
#include "scenes/cards/shared/skillup/UISkillupResultController.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The visit's finger; the stand-in player's own has lifted before the visit is asked.
constexpr int kMemberPanelFinger = 6;
// The names handed to tourHolds. Stages can share one: the panel before its level-up and the
// ticket popup over it both go by kPanelScreen.
constexpr const char* kPanelScreen = "home member panel";
constexpr const char* kGrownScreen = "home member panel grown";
constexpr const char* kSkillUpScreen = "home member panel skill up";
constexpr const char* kSkilledScreen = "home member panel skilled";
constexpr const char* kCapOpenScreen = "home member panel cap open";
constexpr const char* kBrokenScreen = "home member panel broken";

using UI::MemberInfomation::UIMemberInfomationController;

// Empty for a null object, for an object without a UIButton and for a button Reachable gives no
// point for, so callers can pass the result on without checks of their own.
std::optional<Engine::Vec2> reachable(const Engine::SceneObject* object) {
    const auto* button = object ? object->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// The pre-game's back, which leaves the start menu and, tapped again, the pre-game for Home.
std::optional<Engine::Vec2> preGameBack() {
    auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    return preGame && preGame->uiBtnBack ? HeadlessButtons::Reachable(*preGame->uiBtnBack) : std::nullopt;
}

// Asks for the start-up chain to be over and no popup animation to be running. It doesn't ask
// whether a popup lies still over Home, which is why holdLeader checks OverHome as well.
bool homeStands() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return home && home->IsChainEnded() && !UI::PopUpAnimeParameter::IsProgress();
}

// The middle of the leader's place in Home's team.
std::optional<Engine::Vec2> leader() {
    const Engine::SceneObject* touch = Engine::SceneObject::Find("CharaTouch0");
    // An inactive sensor gives no point, so the finger isn't put down on a place that is switched
    // off.
    if (!touch || !touch->ActiveInHierarchy() || !touch->GetTransform()->GetLayoutRect()) {
        return std::nullopt;
    }
    const auto corners = touch->GetTransform()->GetLayoutRect()->WorldCorners();
    return Engine::Vec2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

Scenes::Cards::UIPopupMemberLvUpController* ticketPopup() {
    return Engine::SceneObject::FindComponentOfType<Scenes::Cards::UIPopupMemberLvUpController>();
}

// The ticket popup stays open after its level-up, its Yes off with no ticket chosen: its No closes it.
std::optional<Engine::Vec2> ticketPopupNo() {
    for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        // Frames are matched by their contents object, so only the frame around the ticket popup
        // has its No tapped, whatever other frames are open.
        if (ticketPopup() && frame->GetData().objPopupContents == ticketPopup()->GetSceneObject()) {
            return HeadlessButtons::Reachable(frame->ButtonNo());
        }
    }
    return std::nullopt;
}

// The button is found by name under nodeNormal. Once the panel is open and the long wait is over,
// panelLate reads an empty result as a leader with nothing left to level.
std::optional<Engine::Vec2> levelUpButton() {
    const UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    const Engine::Transform* button =
        panel && panel->view && panel->view->nodeNormal ? panel->view->nodeNormal->GetTransform()->Find("Button")
                                                        : nullptr;
    return button ? reachable(button->GetSceneObject()) : std::nullopt;
}

std::optional<Engine::Vec2> panelNodeButton(Engine::SceneObject* node) {
    const Engine::Transform* button = node ? node->GetTransform()->Find("Button") : nullptr;
    return button ? reachable(button->GetSceneObject()) : std::nullopt;
}

std::optional<Engine::Vec2> skillUpButton() {
    const UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    return panel && panel->view && panel->view->centerSkill
               ? panelNodeButton(panel->view->centerSkill->nodeMaxLevelOff.Get())
               : std::nullopt;
}

std::optional<Engine::Vec2> breakButton() {
    const UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    return panel && panel->view ? panelNodeButton(panel->view->nodeLevelLimitBreak.Get()) : std::nullopt;
}

// Serves both as the landing check for the center skill's tap and as the test that keeps the grown
// stage from closing this popup as an announcement.
bool skillConfirmOpen() {
    return Engine::SceneObject::FindComponentOfType<UI::MemberInfomation::Skillup::UIPopupSkillUpConfirmController>() !=
           nullptr;
}

UI::MemberInfomation::Skillup::UISkillupResultController* skillResult() {
    return Engine::SceneObject::FindComponentOfType<UI::MemberInfomation::Skillup::UISkillupResultController>();
}

// The result's close, which shows once its count-up is over.
std::optional<Engine::Vec2> skillResultClose() {
    const auto* result = skillResult();
    const auto* close = result && result->view ? result->view->closeButtonNormal.Get() : nullptr;
    return close && close->GetSceneObject()->ActiveInHierarchy() ? HeadlessButtons::Reachable(*close) : std::nullopt;
}

// One lookup marks both ends of this popup: its presence ends breakConfirm and its absence ends
// capOpen.
UI::MemberInfomation::BreakLimit::UIPopupBreakLimitLevelResult* capOpen() {
    return Engine::SceneObject::FindComponentOfType<UI::MemberInfomation::BreakLimit::UIPopupBreakLimitLevelResult>();
}

std::optional<Engine::Vec2> capOpenClose() {
    const auto* result = capOpen();
    const Engine::Transform* close = result ? result->GetTransform()->Find("Plate/Close") : nullptr;
    return close ? reachable(close->GetSceneObject()) : std::nullopt;
}

std::optional<Engine::Vec2> plusButton() {
    const auto* popup = ticketPopup();
    const auto* plus = popup && popup->view ? popup->view->buttonPlus.Get() : nullptr;
    return plus ? HeadlessButtons::Reachable(*plus) : std::nullopt;
}

std::optional<Engine::Vec2> closeButton() {
    const UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    const auto* close = panel && panel->view ? panel->view->btnClose.Get() : nullptr;
    return close ? HeadlessButtons::Reachable(*close) : std::nullopt;
}

}  // namespace

HeadlessMemberPanel::HeadlessMemberPanel() : visit(kMemberPanelFinger, "the member panel") {}

bool HeadlessMemberPanel::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // A value means the visit has already used this call, so it becomes Step's answer before a
    // stage can act.
    if (const std::optional<bool> spent = visit.Resume(stage)) {
        return *spent;
    }
    switch (stage) {
        case Stage::leave:
            // A screen change under way counts as landed just as Home standing does. Leaving the
            // start menu alone meets neither, so the back is still wanted after that.
            return visit.TapWhenTaken(
                preGameBack(), "the pre-game's back", nullptr, tourHolds,
                [] { return HeadlessVisit::Switching() || homeStands(); }, stage, Stage::home);
        case Stage::home:
            return holdLeader();
        case Stage::hold:
            // heldFrames was set to zero in the call that pressed, so the finger stays down
            // through 75 further calls of this stage before the lift is asked for. The lift uses
            // heldAt, which makes the finger come up where it went down even if the leader has
            // moved since.
            if (++heldFrames >= HoldFrames) {
                visit.LiftNextFrame(heldAt);
                visit.Restart();
                stage = Stage::panel;
            }
            return true;
        case Stage::panel:
            // This runs ahead of the tap because it may send the stage back to home or on to
            // broken, and the level-up tap must not act on a stage that has just changed.
            if (panelLate()) {
                return true;
            }
            return visit.TapWhenTaken(
                levelUpButton(), "the level-up button", kPanelScreen, tourHolds,
                [] { return ticketPopup() != nullptr; }, stage, Stage::ticket);
        case Stage::ticket:
            // The plus has landed once the popup counts at least one ticket. The spend stage
            // relies on that, as Yes is off with none chosen.
            return visit.TapWhenTaken(
                plusButton(), "the ticket popup's plus", kPanelScreen, tourHolds,
                [] {
                    const auto* popup = ticketPopup();
                    return popup && popup->view && popup->view->GetUseTicket() > 0;
                },
                stage, Stage::spend);
        case Stage::spend:
            // Success is read from the panel's IsLvUp and not from the popup going away, because
            // the popup stays open after its level-up.
            return visit.TapWhenTaken(
                HeadlessVisit::PopupClose(), "the ticket popup's yes", nullptr, tourHolds,
                [] {
                    const UIMemberInfomationController* panel = UIMemberInfomationController::Current();
                    return panel && panel->IsLvUp;
                },
                stage, Stage::grown);
        case Stage::grown:
            // The skill-up's confirm is the visit's to answer, not an announcement to close.
            if (skillConfirmOpen()) {
                visit.Restart();
                stage = Stage::skillConfirm;
                return true;
            }
            // The stage stays at grown while popups are closed, so each one the level-up brings is
            // cleared in turn before the center skill's button is tried.
            if (HeadlessButtons::PopupShown() || UI::PopUpAnimeParameter::IsProgress()) {
                return closeAnnouncement(tourHolds);
            }
            return visit.TapWhenTaken(skillUpButton(), "the center skill's level-up", kGrownScreen, tourHolds,
                                      skillConfirmOpen, stage, Stage::skillConfirm);
        case Stage::skillConfirm:
            return visit.TapWhenTaken(
                HeadlessVisit::PopupClose(), "the skill-up confirm's yes", kGrownScreen, tourHolds,
                [] { return skillResult() != nullptr; }, stage, Stage::skillResult);
        case Stage::skillResult:
            return visit.TapWhenTaken(
                skillResultClose(), "the skill-up result's close", kSkillUpScreen, tourHolds,
                [] { return skillResult() == nullptr; }, stage, Stage::skilled);
        case Stage::skilled:
            // Any popup counts as the break's confirm here, unlike the skill-up, whose check looks
            // for its own controller.
            return visit.TapWhenTaken(
                breakButton(), "the cap break", kSkilledScreen, tourHolds,
                [] { return HeadlessButtons::PopupShown(); }, stage, Stage::breakConfirm);
        case Stage::breakConfirm:
            return visit.TapWhenTaken(
                HeadlessVisit::PopupClose(), "the cap break's yes", kSkilledScreen, tourHolds,
                [] { return capOpen() != nullptr; }, stage, Stage::capOpen);
        case Stage::capOpen:
            return visit.TapWhenTaken(
                capOpenClose(), "the new cap's close", kCapOpenScreen, tourHolds,
                [] { return capOpen() == nullptr; }, stage, Stage::broken);
        case Stage::broken:
            // Reached after the cap break and also straight from panelLate when the leader can't
            // be levelled. Both ways clear what lies over the panel first and then close the panel
            // itself.
            if (HeadlessButtons::PopupShown() || UI::PopUpAnimeParameter::IsProgress()) {
                return closeAnnouncement(tourHolds, kBrokenScreen);
            }
            return visit.TapWhenTaken(
                closeButton(), "the panel's close", kBrokenScreen, tourHolds,
                [] { return UIMemberInfomationController::Current() == nullptr; }, stage, Stage::back);
        case Stage::back:
            return visit.EndInHome(stage);
        // done is the one stage without a case, so a finished visit answers false and leaves the
        // frame to the player.
        default:
            return false;
    }
}

// A hold that something cut short (a popup over Home, say) opens no panel: it is made again, and the log
// says what Home showed meanwhile.
bool HeadlessMemberPanel::panelLate() {
    // holdLeader sets the count to zero and it moves only in the panel stage. The first 899 calls
    // answer false and let the tap be tried; from the 900th on, each call looks at what is on the
    // screen.
    if (++panelWaitFrames < PanelWaitFrames) {
        return false;
    }
    if (UIMemberInfomationController::Current()) {
        // With the button in reach the panel has opened as it should, and the time has gone on
        // something else, such as a tour still taking the screen. Answering false lets the tap go
        // ahead.
        if (levelUpButton()) {
            return false;
        }
        // A leader at its cap has nothing to level: the panel is closed and the visit ends there.
        Engine::Log::Error("The member panel offers no level-up: the leader is at its cap");
        stage = Stage::broken;
        return true;
    }
    Engine::Log::Info("The member panel has not opened " + std::to_string(PanelWaitFrames) +
                      " frames after the hold (Home standing " + std::to_string(homeStands()) + ", over Home " +
                      std::to_string(HeadlessButtons::OverHome()) + ", a popup " +
                      std::to_string(HeadlessButtons::PopupShown()) + ", switching " +
                      std::to_string(HeadlessVisit::Switching()) + "): the headless player holds again");
    visit.Restart();
    stage = Stage::home;
    return true;
}

// Home is held still under nothing for the visit's settling frames before the finger goes down.
bool HeadlessMemberPanel::holdLeader() {
    if (UIMemberInfomationController::Current()) {
        // The last hold's panel came after all.
        stage = Stage::panel;
        return true;
    }
    // Each call in which Home doesn't stand restarts the visit, so the settling begins again from
    // the moment Home is back.
    if (!homeStands()) {
        visit.Restart();
        return true;
    }
    // The callback answers false every time because no picture is wanted of a popup over Home; it
    // is closed as soon as it has settled.
    if (HeadlessButtons::OverHome()) {
        return closeAnnouncement([](const std::string&) { return false; });
    }
    const std::optional<Engine::Vec2> at = leader();
    if (!visit.Settled() || !at) {
        return true;
    }
    Engine::Log::Info("The headless player holds a finger on Home's leader");
    Engine::Input::InjectTouchDown(kMemberPanelFinger, at->x, at->y);
    // The point is kept for the lift, and both counters start over with the press, so a repeated
    // hold gets its full 75 and 900 frames.
    heldAt = *at;
    heldFrames = 0;
    panelWaitFrames = 0;
    stage = Stage::hold;
    return true;
}

// Taps at most one button a call and leaves the stage as it is, so the calling stage looks again
// on the next Step and can meet the next popup. It answers true while waiting as well, which keeps
// the player's own taps away meanwhile.
bool HeadlessMemberPanel::closeAnnouncement(const std::function<bool(const std::string&)>& tourHolds,
                                            const char* screen) {
    // The tour is asked last, once the popup has settled and no popup animation runs, so it isn't
    // offered a popup in motion. Without a screen of its own, the caller's popup goes by the plain
    // panel's name.
    if (!visit.Settled() || UI::PopUpAnimeParameter::IsProgress() || tourHolds(screen ? screen : kPanelScreen)) {
        return true;
    }
    // The general close goes first. The ticket popup's No is the way out when PopupClose gives no
    // point, as it may with that popup's Yes off.
    if (const std::optional<Engine::Vec2> at = HeadlessVisit::PopupClose()) {
        visit.Tap(*at, "closes a popup over the member panel");
    } else if (const std::optional<Engine::Vec2> no = ticketPopupNo()) {
        visit.Tap(*no, "closes the ticket popup with No");
    }
    return true;
}

}  // namespace Brevant::Support
