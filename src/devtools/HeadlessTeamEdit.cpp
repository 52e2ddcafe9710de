/*
 * Runs the team edit visit as stages and does its drag and save twice, so that the team ends as it
 * began. Step lets HeadlessVisit open each frame and passes the plain taps to TapWhenTaken; drag
 * and closeDecision handle what one tap cannot cover. The flag restoring tells the first round
 * from the second: closeDecision sets it and sends the stages through drag, save and decision once
 * more, and after that on to the home control.
 */
#include "devtools/HeadlessTeamEdit.h"

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/teamedit/SceneTeamEditController.h"
#include "scenes/teamedit/shared/PageMemberEditView.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"
#include "scenes/teamedit/shared/PageTeamEditView.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The step's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kTeamEditFinger = 6;

using Scenes::TeamEdit::PageMemberEditView;
using Scenes::TeamEdit::PageTeamEditController;
using Scenes::TeamEdit::PageTeamEditTemplate;
using Scenes::TeamEdit::PageTeamEditView;
using Scenes::TeamEdit::UITeamEditMember;
using Transitions = Core::Manager::ScreenTransitionManager;

// The scene's page once its model is ready.
PageTeamEditController* teamEditPage() {
    // A page is not accepted without the scene's controller. The null given once the scene is left
    // also tells the back stage that the home control worked.
    if (!Engine::SceneObject::FindComponentOfType<Scenes::TeamEdit::SceneTeamEditController>()) {
        return nullptr;
    }
    auto* page = Engine::SceneObject::FindComponentOfType<PageTeamEditController>();
    return page && page->Context() ? page : nullptr;
}

std::optional<Engine::Vec2> pageButtonAt(const char* path) {
    PageTeamEditController* page = teamEditPage();
    Engine::Transform* found = page ? page->GetTransform()->Find(path) : nullptr;
    const auto* button = found ? found->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// The middle of a slot's drop area, which takes its press.
std::optional<Engine::Vec2> slotAt(const UITeamEditMember* slot) {
    Engine::Transform* area = slot ? slot->GetTransform()->Find(PageTeamEditTemplate::DropAreaName) : nullptr;
    return area ? HeadlessButtons::Touchable(*area) : std::nullopt;
}

// The guards give none while parts of the page are missing, and TapWhenTaken then waits. An index
// past the list, such as 0 in an empty one, gives none too.
std::optional<Engine::Vec2> teamSlotAt(std::size_t index) {
    PageTeamEditController* page = teamEditPage();
    if (!page || !page->uiTeam || !page->uiTeam->view) {
        return std::nullopt;
    }
    const auto& slots = page->uiTeam->view->GetMemberUiList();
    return index < slots.size() ? slotAt(slots[index].Get()) : std::nullopt;
}

// Member editing orders its slots differently from the team list: here 0 is the first support and
// 1 the leader, while teamSlotAt(0) is the leader's.
std::optional<Engine::Vec2> editSlotAt(std::size_t index) {
    PageTeamEditController* page = teamEditPage();
    if (!page || !page->memberEditView) {
        return std::nullopt;
    }
    const auto& slots = page->memberEditView->MemberUiList();
    return index < slots.size() ? slotAt(slots[index].Get()) : std::nullopt;
}

bool inMode(PageTeamEditView::ViewMode mode) {
    PageTeamEditController* page = teamEditPage();
    return page && page->editView && page->editView->CurrentMode() == mode;
}

}  // namespace

// The visit gets the same finger id that drag injects with, so the lift it sends ends the drag's
// own touch.
HeadlessTeamEdit::HeadlessTeamEdit() : visit(kTeamEditFinger, "the team edit scene") {}

bool HeadlessTeamEdit::Step(const std::function<bool(const std::string&)>& tourHolds) {
    if (const std::optional<bool> spent =
            visit.Begin(stage, "EditButton", "taps Home's team button", Stage::teamList)) {
        return *spent;
    }
    // Begin, unlike Resume, leaves the counting to its caller. Frames spent leaving Home return
    // above and are counted in LeaveHome, so none is counted twice.
    visit.Count();
    switch (stage) {
        case Stage::teamList:
            return visit.TapWhenTaken(
                teamSlotAt(0), "the leader's slot", "team edit", tourHolds,
                [] { return inMode(PageTeamEditView::ViewMode::MemberEdit); }, stage, Stage::memberEdit);
        case Stage::memberEdit:
            // The tour is asked only once the screen has settled, as the check stops at the first
            // condition that holds.
            if (!visit.Settled() || tourHolds("team edit member edit")) {
                return true;
            }
            stage = Stage::drag;
            visit.Restart();
            return true;
        case Stage::drag:
            return drag(tourHolds);
        case Stage::save:
            // A button that cannot be reached gives no point, so this stage also waits for the
            // save button to show after the drop.
            return visit.TapWhenTaken(
                pageButtonAt(PageTeamEditTemplate::SavePath), "the save button", nullptr, tourHolds,
                [] { return HeadlessButtons::PopupShown(); }, stage, Stage::decision);
        case Stage::decision:
            return closeDecision(tourHolds);
        case Stage::back:
            return visit.TapWhenTaken(
                pageButtonAt(PageTeamEditTemplate::HomePath), "the home control", nullptr, tourHolds,
                [] { return Transitions::IsSwitching() || !teamEditPage(); }, stage, Stage::home);
        case Stage::home:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

// From the first support's large slot on the left to the leader's in the middle, a step a frame, the
// finger held halfway until the tour has the picture of the member in flight.
bool HeadlessTeamEdit::drag(const std::function<bool(const std::string&)>& tourHolds) {
    // Below zero, no finger is down yet. Both ends must be found before the touch starts, and they
    // are then kept, so the path does not shift during the drag.
    if (dragStep < 0) {
        const std::optional<Engine::Vec2> from = editSlotAt(0);
        const std::optional<Engine::Vec2> to = editSlotAt(1);
        if (!from || !to) {
            return true;
        }
        dragFrom = *from;
        dragTo = *to;
        dragStep = 0;
        Engine::Log::Info("The headless player takes the first support in member editing");
        Engine::Input::InjectTouchDown(kTeamEditFinger, dragFrom.x, dragFrom.y);
        return true;
    }
    // At step 8 of 16 the finger rests for as long as the tour holds, with no input sent. The
    // second drag goes through without this stop.
    if (!restoring && dragStep == DragSteps / 2 && tourHolds("team edit dragging")) {
        return true;
    }
    if (dragStep < DragSteps) {
        ++dragStep;
        // Both sides are cast because an integer division would give 0 up to the last step. From x
        // 100 to x 260, step 1 lies at 110, step 8 at 180 and step 16 at 260.
        const float share = static_cast<float>(dragStep) / static_cast<float>(DragSteps);
        Engine::Input::InjectTouchMove(kTeamEditFinger, dragFrom.x + (dragTo.x - dragFrom.x) * share,
                                       dragFrom.y + (dragTo.y - dragFrom.y) * share);
        return true;
    }
    Engine::Log::Info(restoring ? "The headless player puts the leader back"
                                : "The headless player drops the first support on the leader");
    // Begin sends the lift at the start of the next frame, before the save stage looks for its
    // button.
    visit.LiftNextFrame(dragTo);
    visit.Restart();
    stage = Stage::save;
    return true;
}

bool HeadlessTeamEdit::closeDecision(const std::function<bool(const std::string&)>& tourHolds) {
    // The stage is entered with the popup up, so no popup and no running animation mean that it
    // has been closed.
    if (!HeadlessButtons::PopupShown() && !UI::PopUpAnimeParameter::IsProgress()) {
        // The run's play starts with the team as it was: the same drag puts the leader back, saved again.
        stage = restoring ? Stage::back : Stage::drag;
        // Set after the stage is chosen: the first close reads false and goes to drag, the second
        // reads true and goes to back.
        restoring = true;
        // Without this the second drag would find itself at step 16 and end without putting a
        // finger down.
        dragStep = -1;
        visit.Restart();
        return true;
    }
    if (!visit.Settled() || UI::PopUpAnimeParameter::IsProgress() || tourHolds("team edit")) {
        return true;
    }
    // With no point the frame just waits. A tap resets the count, so a popup that stays is tapped
    // again after 45 more counted frames.
    if (const std::optional<Engine::Vec2> at = HeadlessVisit::PopupClose()) {
        visit.Tap(*at, "closes the team decision");
    }
    return true;
}

}  // namespace Brevant::Support
