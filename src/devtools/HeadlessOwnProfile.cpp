/*
 * Opens the own profile through Home's menu, types a name, picks the second title and closes
 * everything again until the visit ends in Home. Step gives the visit helper the first say in each
 * call; after that, most stages hand it a button, the screen the tour may want and a check on the
 * open popups that tells when the tap has worked. The popups are found again at each call, and a
 * missing one gives an empty target. The way out mirrors the way in, from the title grid to the
 * profile and then the menu.
 */
#include "devtools/HeadlessOwnProfile.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessPopupButtons.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/friends/profile/ProfileUserTitleController.h"
#include "scenes/home/shared/MenuController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

constexpr int kOwnProfileFinger = 7;
constexpr const char* kOwnProfileScreen = "home own profile";
constexpr const char* kOwnProfilePickedScreen = "home title picked";
constexpr const char* kOwnProfileChangedScreen = "home own profile changed";

using Scenes::Profile::ProfileSelf::ProfileSelfController;
using Scenes::Profile::ProfileUserTitle::ProfileUserTitleController;
using Scenes::Profile::ProfileUserTitle::ProfileUserTitleIcon;

// Null is read both ways: the stages going in wait for a popup to be found, and those going out
// wait for the same lookup to come back empty.
template <class T>
T* ownProfileShown() {
    return HeadlessButtons::InOpenPopup<T>();
}

std::optional<Engine::Vec2> ownProfileNameField() {
    const ProfileSelfController* own = ownProfileShown<ProfileSelfController>();
    return own && own->view && own->view->userName ? HeadlessButtons::Touchable(*own->view->userName) : std::nullopt;
}

// The grid's cell of the second title, once its row is filled.
std::optional<Engine::Vec2> ownProfileSecondTitle() {
    // The icons are searched for across the whole scene, so the open grid is checked first;
    // without it, a cell found there would be no target.
    if (!ownProfileShown<ProfileUserTitleController>()) {
        return std::nullopt;
    }
    for (auto* icon : Engine::SceneObject::FindComponentsOfType<ProfileUserTitleIcon>()) {
        // Indexes count from zero, so 1 is the second cell, and the grid stage waits for the same
        // 1 in SelectedIndex. A cell without its toggle is passed over, and the search may end
        // empty.
        if (icon->index == 1 && icon->selectToggle) {
            return HeadlessButtons::Touchable(*icon->selectToggle);
        }
    }
    return std::nullopt;
}

}  // namespace

HeadlessOwnProfile::HeadlessOwnProfile() : visit(kOwnProfileFinger, "the own profile") {}

bool HeadlessOwnProfile::Step(const std::function<bool(const std::string&)>& tourHolds) {
    if (const std::optional<bool> spent = visit.Resume(stage)) {
        return *spent;
    }
    switch (stage) {
        case Stage::home:
            // Once the menu is up, Home no longer stands free: the tap has landed.
            if (!ownProfileShown<UI::MenuController>() && !HeadlessPopupButtons::HomeStandsFree()) {
                visit.Restart();
                return true;
            }
            return visit.TapWhenTaken(
                HeadlessPopupButtons::HeaderMenu(), "the header's menu", nullptr, tourHolds,
                [] { return ownProfileShown<UI::MenuController>() != nullptr; }, stage, Stage::menu);
        case Stage::menu:
            return visit.TapWhenTaken(
                HeadlessPopupButtons::ButtonIn(ownProfileShown<UI::MenuController>(), "Profile"), "the menu's profile", nullptr, tourHolds,
                [] { return ownProfileShown<ProfileSelfController>() != nullptr; }, stage, Stage::profile);
        case Stage::profile:
            // Landing means that the field has the focus, not just that a tap was sent, because
            // the text injected in the next stage names no field to go to.
            return visit.TapWhenTaken(
                ownProfileNameField(), "the name field", kOwnProfileScreen, tourHolds,
                [] {
                    const ProfileSelfController* own = ownProfileShown<ProfileSelfController>();
                    return own && own->view->userName->IsFocused();
                },
                stage, Stage::name);
        case Stage::name:
            // This stage lasts a single call: moving on right after the injection keeps the text
            // from being typed again on the next Step. The newline ends the typed line.
            Engine::Input::InjectText(std::string(Typed) + "\n");
            stage = Stage::renamed;
            return true;
        case Stage::renamed:
            return visit.TapWhenTaken(
                HeadlessPopupButtons::ButtonIn(ownProfileShown<ProfileSelfController>(), "ChangeTitleButton"), "the title change", nullptr, tourHolds,
                [] { return ownProfileShown<ProfileUserTitleController>() != nullptr; }, stage, Stage::grid);
        case Stage::grid:
            // The tap counts once the grid's model holds the new index, so the decide that follows
            // confirms the second title and not the one chosen before.
            return visit.TapWhenTaken(
                ownProfileSecondTitle(), "the second title", kOwnProfileScreen, tourHolds,
                [] {
                    const ProfileUserTitleController* grid = ownProfileShown<ProfileUserTitleController>();
                    return grid && grid->Model().SelectedIndex == 1;
                },
                stage, Stage::picked);
        case Stage::picked:
            // The grid is the front popup here, so its decide is found through PopupClose. The
            // tour is asked under a name of its own, which sets the picked title apart from the
            // grid before the pick.
            return visit.TapWhenTaken(
                HeadlessVisit::PopupClose(), "the title grid's decide", kOwnProfilePickedScreen, tourHolds,
                [] { return ownProfileShown<ProfileUserTitleController>() == nullptr; },
                stage, Stage::changed);
        case Stage::changed:
            // The dialog of the change comes once the grid has gone; the profile's close is free again
            // once it has been closed.
            return closeFront(kOwnProfileScreen, tourHolds,
                              [] { return HeadlessPopupButtons::FrameClose(ownProfileShown<ProfileSelfController>()).has_value(); }, Stage::closing);
        case Stage::closing:
            // Asks the tour under another name than the dialog's stage did, so the profile with
            // its changes can be taken separately once nothing lies over it.
            return visit.TapWhenTaken(
                HeadlessPopupButtons::FrameClose(ownProfileShown<ProfileSelfController>()), "the own profile's close", kOwnProfileChangedScreen, tourHolds,
                [] { return ownProfileShown<ProfileSelfController>() == nullptr; }, stage, Stage::menuClose);
        case Stage::menuClose:
            // The menu was opened before the profile, so its own frame is looked up and closed
            // after it. EndInHome comes only when the menu is gone too.
            return visit.TapWhenTaken(
                HeadlessPopupButtons::FrameClose(ownProfileShown<UI::MenuController>()), "the menu's close", nullptr, tourHolds,
                [] { return ownProfileShown<UI::MenuController>() == nullptr; }, stage, Stage::back);
        case Stage::back:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

// Looks for no particular dialog: whatever PopupClose finds is tapped, and the landed check alone
// decides when the stage moves on to next.
bool HeadlessOwnProfile::closeFront(const char* screen, const std::function<bool(const std::string&)>& tourHolds,
                                    const std::function<bool()>& landed, Stage next) {
    return visit.TapWhenTaken(HeadlessVisit::PopupClose(), "the change's dialog", screen, tourHolds, landed, stage,
                              next);
}

}  // namespace Brevant::Support
