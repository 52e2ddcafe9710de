/*
 * Opens the helper list from the pre-game's helper slot, switches one character off in its filter,
 * applies the filter and picks the topmost helper left, once for each pre-game controller it
 * meets. Step runs once a frame and shares its state through the stage, the frames since the last
 * tap and the finger that may still be down. A tap takes two calls: tap puts the finger down and
 * sets the next stage, and the following Step lifts it before anything else happens. Every stage
 * that waits is bounded by the same frame limit, after which the way is left with an error.
 */
#include "devtools/HeadlessHelperList.h"

#include <optional>
#include <vector>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/Helper.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/helpers/UIHelperListElement.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The step's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kListFinger = 4;
// The screens the tour takes, in the stand-in player's words.
constexpr const char* PreGame = "pre-game";
constexpr const char* StartMenu = "pre-game start menu";

using App::PreGame::ScenePreGameController;
using App::PreGame::UIFilterMember;
using App::PreGame::UIHelperListElement;
using App::PreGame::UIPopupHelperFilterController;
using App::PreGame::UIPopupHelperListController;

// A touch begun while the last one's debounce runs is dropped whole.
bool touchHeld() {
    // Both the touch manager's flag and a button still processing its last press count, as either
    // one would lose the new touch.
    return Core::Manager::TouchManager::isTouchFlag() || UI::UIButton::IsProcessing();
}

// The popup's button of that name where a finger reaches it.
std::optional<Engine::Vec2> buttonOf(const Engine::Component& popup, const std::string& name) {
    // The search stays below the given popup. That matters for the name "Filter", which is looked
    // for in the helper list and in the filter popup alike.
    for (UI::UIButton* button : popup.GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == name) {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

// Whether the popup of that kind is there and has come in.
template <class Popup>
Popup* settled() {
    Popup* popup = Engine::SceneObject::FindComponentOfType<Popup>();
    // The animation check names no popup, so it holds back this one while the shared flag is set,
    // whichever popup is moving.
    return popup && popup->IsActiveAndEnabled() && !UI::PopUpAnimeParameter::IsProgress() ? popup : nullptr;
}

// Words for the log, used on opening, picking and closing, so that the three entries can be
// compared.
std::string lentMember(const App::ClientData::Helper& helper) {
    return "lent member " + std::to_string(helper.MemberId()) + " of player " + std::to_string(helper.UserId());
}

// The first character's toggle a finger reaches that is on and is not the drawn lent member's character.
UIFilterMember* toggleToSwitchOff(const UIPopupHelperFilterController& filter, std::int32_t keptCharacter) {
    const auto& view = filter.filterView;
    if (!view) {
        return nullptr;
    }
    for (const auto& group : {view->orbettaGroup, view->selvarraGroup}) {
        if (!group) {
            continue;
        }
        for (const auto& member : group->children) {
            // Toggles that are already off are passed over, so the tap switches a character off
            // and not on. The kept character is left out so that its lent members are not filtered
            // away.
            if (member && member->toggle && member->IsOn() && member->PersonalMstId != keptCharacter &&
                HeadlessButtons::Touchable(*member->toggle)) {
                return member.Get();
            }
        }
    }
    return nullptr;
}

// The member icon of the topmost row a finger reaches, with the row.
UIHelperListElement* firstRow(std::optional<Engine::Vec2>& at) {
    // Goes by the position on screen, as the order in which the rows are found need not be the
    // order shown. The point is written together with the row, so it has a value whenever a row is
    // returned.
    UIHelperListElement* first = nullptr;
    float top = 0.0f;
    for (UIHelperListElement* row : Engine::SceneObject::FindComponentsOfType<UIHelperListElement>()) {
        UI::CharaIcon* icon = row->Icon();
        const std::optional<Engine::Vec2> point =
            row->Helper() && icon && icon->button ? HeadlessButtons::Reachable(*icon->button) : std::nullopt;
        // Screen pixels grow downward.
        if (point && (!first || point->y < top)) {
            // With rows at 300, 180 and 420, the first is taken, the second replaces it and the
            // third is ignored.
            first = row;
            top = point->y;
            at = point;
        }
    }
    return first;
}

}  // namespace

bool HeadlessHelperList::Step(const TourHolds& tourHolds) {
    auto* preGame = Engine::SceneObject::FindComponentOfType<ScenePreGameController>();
    // Without a ready pre-game, or during a screen change, the step holds nothing and leaves the
    // stage as it is.
    if (!preGame || !preGame->view || Core::Manager::ScreenTransitionManager::IsSwitching()) {
        return false;
    }
    // A new controller means a new visit to the pre-game, so the way starts over even if it was
    // done or given up in the last one.
    if (preGame != visited.Get()) {
        visited = preGame;
        stage = Stage::open;
        frames = 0;
    }
    // A toggle flips on a click: the finger lifts in the frame after it went down.
    if (fingerDown) {
        // Lifted at the stored point, so press and release fall on the same spot even if the
        // button has moved. The frame is not counted.
        Engine::Input::InjectTouchUp(kListFinger, finger.x, finger.y);
        fingerDown = false;
        return true;
    }
    ++frames;
    // What opened or changed is laid out, scaled to the screen, and takes the touch only frames later.
    const bool tapsNext = stage == Stage::list || stage == Stage::filter || stage == Stage::decide ||
                          stage == Stage::pick;
    // The stages that tap inside a popup share this delay; opening has its own checks and closing
    // taps nothing. The delay runs through wait, so a touch flag that stays set ends at the frame
    // limit too.
    if (tapsNext && (frames < TapFrames || touchHeld())) {
        return wait("the screen to take a touch");
    }
    // A stage is named for what the last tap opened or changed, the method for what is done there:
    // the list stage taps the filter button, the filter stage changes a toggle.
    switch (stage) {
        case Stage::open:
            return open(*preGame, tourHolds);
        case Stage::list:
            return filter(tourHolds);
        case Stage::filter:
            return change(tourHolds);
        case Stage::decide:
            return decide();
        case Stage::pick:
            return pick();
        case Stage::closing:
            return closing(*preGame);
        case Stage::done:
            return false;
    }
    return false;
}

bool HeadlessHelperList::open(ScenePreGameController& preGame, const TourHolds& tourHolds) {
    using Center = App::PreGame::ScenePreGameView::CenterButtonType;
    if (preGame.view->CenterBtnType() != Center::start || HeadlessButtons::PopupShown()) {
        // The count restarts on each frame without the start button or with a popup up, so the
        // settling time runs from the moment the menu is clear. The player's taps are not held
        // meanwhile.
        frames = 0;
        return false;
    }
    Engine::SceneObject* slot = Engine::SceneObject::Find("HelperSlot");
    const auto* button = slot ? slot->GetComponent<UI::UIButton>() : nullptr;
    const std::optional<Engine::Vec2> at = button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    if (frames < SettleFrames || !at || touchHeld()) {
        // Holds on until the limit is reached, then wait reports the helper slot and ends the way.
        return frames < WaitFrames || wait("the helper slot");
    }
    if (tourHolds(StartMenu)) {
        return true;
    }
    const auto& helper = preGame.Logic().Helper;
    Engine::Log::Info("The headless player opens the helper list, drawn " +
                      (helper ? lentMember(*helper) : std::string("no lent member")));
    return tap(*at, "HelperSlot", Stage::list);
}

bool HeadlessHelperList::filter(const TourHolds& tourHolds) {
    const UIPopupHelperListController* list = settled<UIPopupHelperListController>();
    const std::optional<Engine::Vec2> at = list ? buttonOf(*list, "Filter") : std::nullopt;
    // A hold by the tour goes through wait like a list that is not ready, so its frames count
    // towards the same limit.
    if (!at || tourHolds(PreGame)) {
        return wait("the helper list");
    }
    return tap(*at, "the helper list's Filter", Stage::filter);
}

bool HeadlessHelperList::change(const TourHolds& tourHolds) {
    const UIPopupHelperFilterController* filter = settled<UIPopupHelperFilterController>();
    if (!filter || tourHolds(PreGame)) {
        return wait("the helper filter");
    }
    const auto& helper = visited->Logic().Helper;
    // Without a drawn helper the kept character is 0. The cast brings the helper's type to the
    // plain number the toggles carry.
    const std::int32_t kept = helper ? static_cast<std::int32_t>(helper->PersonalType()) : 0;
    UIFilterMember* member = toggleToSwitchOff(*filter, kept);
    if (!member) {
        return wait("a character's toggle in the helper filter");
    }
    Engine::Log::Info("The headless player switches character " + std::to_string(member->PersonalMstId) +
                      " off in the helper filter");
    // The point is asked for a second time in the same frame in which toggleToSwitchOff found it,
    // which is why it is used without another check.
    return tap(*HeadlessButtons::Touchable(*member->toggle), "a character's toggle", Stage::decide);
}

bool HeadlessHelperList::decide() {
    const UIPopupHelperFilterController* filter = settled<UIPopupHelperFilterController>();
    const std::optional<Engine::Vec2> at = filter ? buttonOf(*filter, "Filter") : std::nullopt;
    if (!at) {
        return wait("the helper filter's decision");
    }
    std::int32_t off = 0;
    // Adds one for each character that is off: on, off, on gives 1. The number goes to the log and
    // steers nothing.
    for (const auto& [character, on] : filter->Model().MemberFilter()) {
        off += on ? 0 : 1;
    }
    Engine::Log::Info("The headless player decides the helper filter with " + std::to_string(off) +
                      " characters off");
    return tap(*at, "the helper filter's Filter", Stage::pick);
}

bool HeadlessHelperList::pick() {
    // The filter popup must be gone altogether and the list settled again, otherwise a row could
    // be picked from a list still covered or not yet filtered.
    if (Engine::SceneObject::FindComponentOfType<UIPopupHelperFilterController>() ||
        !settled<UIPopupHelperListController>()) {
        return wait("the helper list after its filter");
    }
    std::optional<Engine::Vec2> at;
    const UIHelperListElement* row = firstRow(at);
    if (!row) {
        return wait("a row of the helper list");
    }
    Engine::Log::Info("The headless player picks " + lentMember(*row->Helper()) + " from the helper list");
    return tap(*at, "a helper's member", Stage::closing);
}

bool HeadlessHelperList::closing(ScenePreGameController& preGame) {
    // Taps nothing, but waits until no popup is left, so the helper logged below is the one the
    // pre-game has after the list has closed.
    if (Engine::SceneObject::FindComponentOfType<UIPopupHelperListController>() || HeadlessButtons::PopupShown()) {
        return wait("the helper list to close");
    }
    const auto& helper = preGame.Logic().Helper;
    Engine::Log::Info("The headless player's helper list has closed with " +
                      (helper ? lentMember(*helper) : std::string("no lent member")));
    stage = Stage::done;
    // This last frame still holds the player's taps; the next call finds the done stage and lets
    // them go.
    return true;
}

bool HeadlessHelperList::tap(Engine::Vec2 at, const std::string& what, Stage next) {
    Engine::Log::Info("The headless player taps " + what);
    Engine::Input::InjectTouchDown(kListFinger, at.x, at.y);
    // Tells the next Step to lift the finger before it looks at the new stage.
    fingerDown = true;
    finger = at;
    stage = next;
    // From here the next stage counts its own frames, both for the delay before its tap and for
    // the limit on its waiting.
    frames = 0;
    return true;
}

bool HeadlessHelperList::wait(const std::string& forWhat) {
    // The frames are counted in Step and not here, so asking twice in one frame does not shorten
    // the wait. Giving up sets the done stage, which lasts until another pre-game controller
    // appears.
    if (frames < WaitFrames) {
        return true;
    }
    Engine::Log::Error("The headless player waited " + std::to_string(WaitFrames) + " frames for " + forWhat +
                       " and leaves the helper list's way");
    stage = Stage::done;
    return false;
}

}  // namespace Brevant::Support
