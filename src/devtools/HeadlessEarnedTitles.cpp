/*
 * Walks the popup of earned titles through three taps: its title button, the close of the own
 * profile which that button opens, and the popup's own close. Step picks the tap by stage and
 * hands HeadlessVisit the place to tap, a test of whether the tap has landed and the stage to
 * follow, as Step never assigns the stage itself. The helpers look the popups up again on each
 * call, so no pointer to one is kept between frames.
 */
#include "devtools/HeadlessEarnedTitles.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/scene/SceneObject.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

constexpr int kEarnedTitlesFinger = 8;
constexpr const char* kEarnedTitlesScreen = "pre-game";

using Scenes::Friends::ProfileGetTitleController;
using Scenes::Profile::ProfileSelf::ProfileSelfController;

template <class T>
T* earnedTitlesShown() {
    return HeadlessButtons::InOpenPopup<T>();
}

// A missing controller, view or footer counts as shown, so the wait in Step can still run out when
// there is no pre-game to ask.
bool earnedTitlesFooterShown() {
    const auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    return !preGame || !preGame->view || !preGame->view->footer || preGame->view->footer->ActiveSelf();
}

std::optional<Engine::Vec2> earnedTitlesSetTitle() {
    const ProfileGetTitleController* popup = earnedTitlesShown<ProfileGetTitleController>();
    if (!popup) {
        return std::nullopt;
    }
    for (UI::UIButton* button : popup->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        // The button is found by its object's name, so renaming that object leaves this stage with
        // nothing to tap.
        if (button->GetSceneObject()->Name() == "SetTitleButton") {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vec2> earnedTitlesClose(const Engine::Component* contents) {
    UI::UIPopupFramePrefab* frame = HeadlessButtons::FrameOf(contents);
    return frame ? HeadlessButtons::Reachable(frame->BottomClose()) : std::nullopt;
}

}  // namespace

HeadlessEarnedTitles::HeadlessEarnedTitles() : visit(kEarnedTitlesFinger, "the earned titles") {}

bool HeadlessEarnedTitles::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // The order of the terms matters: the count moves only in frames where nothing is lifted and
    // the footer shows. With WaitFrames at 300, the first 299 such frames return true and hold the
    // player, and the 300th returns false. A popup that appears earlier skips the rest of the
    // wait.
    if (stage == Stage::popup && !earnedTitlesShown<ProfileGetTitleController>()) {
        // After a clear the pre-game plays its effect before it tells of the titles earned: a player waits
        // for it before acting.
        return visit.Lift() || !earnedTitlesFooterShown() || ++waited < WaitFrames;
    }
    if (const std::optional<bool> spent = visit.Resume(stage)) {
        return *spent;
    }
    switch (stage) {
        case Stage::popup:
            return visit.TapWhenTaken(
                earnedTitlesSetTitle(), "the earned titles' button", kEarnedTitlesScreen, tourHolds,
                [] { return earnedTitlesShown<ProfileSelfController>() != nullptr; }, stage, Stage::profile);
        case Stage::profile:
            return visit.TapWhenTaken(
                earnedTitlesClose(earnedTitlesShown<ProfileSelfController>()), "the own profile's close",
                kEarnedTitlesScreen, tourHolds, [] { return earnedTitlesShown<ProfileSelfController>() == nullptr; },
                stage, Stage::back);
        // No screen name is passed here, as the popup was already offered to the tour in the first
        // stage.
        case Stage::back:
            return visit.TapWhenTaken(
                earnedTitlesClose(earnedTitlesShown<ProfileGetTitleController>()), "the earned titles' close",
                nullptr, tourHolds, [] { return earnedTitlesShown<ProfileGetTitleController>() == nullptr; }, stage,
                Stage::done);
        default:
            return false;
    }
}

}  // namespace Brevant::Support
