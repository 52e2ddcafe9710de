/*
 * Walks one injected finger from Home through the friend ranking, the search menu, the id search
 * and the social search, then back out, one stage per call of Step. Each stage looks up its touch
 * point afresh and hands the visit that point, a screen name or null, and a predicate that tells
 * whether the tap has had its effect. The lookups give an empty point while their popup or button
 * is not there, so a stage can be asked again frame after frame. The path forks after the social
 * search's button, where the popup that came up picks the question or the link popup, and both
 * ways join again at the closing of the menu.
 */
#include "devtools/HeadlessFriendSearch.h"

#include <optional>
#include <string>

#include "devtools/HeadlessButtons.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/friends/search/FriendIdSearchController.h"
#include "scenes/friends/search/FriendSearchTopController.h"
#include "scenes/friends/search/FriendTwitterSearchController.h"
#include "scenes/friends/search/FriendTwitterSortController.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The visit's finger; the stand-in player's own has lifted before the visit is asked.
constexpr int kFriendSearchFinger = 8;
// Screen names handed over with a tap, for the tour to know what is shown at that moment. Stages
// that are just passed through hand over null instead.
constexpr const char* kFriendSearchScreen = "friend search";
constexpr const char* kFriendIdSearchScreen = "friend id search";
constexpr const char* kFriendFoundScreen = "friend search found";
constexpr const char* kFriendLinkScreen = "friend search link";
constexpr const char* kFriendTwitterScreen = "friend twitter search";
constexpr const char* kFriendTwitterSortScreen = "friend twitter sort";
// Key of the localized text the social search's question begins with; friendSearchAsk tells the
// question from other text dialogs by it.
constexpr const char* kFriendAskKey = "Friend_0012";

using Scenes::Friend::Search::FriendIdSearchController;
using Scenes::Friend::Search::FriendSearchTopController;
using Scenes::Friend::Search::FriendTwitterSearchController;
using Scenes::Friend::Search::FriendTwitterSortController;
using Scenes::Social::TwitterLinkController;
using Scenes::Friends::FriendRankingController;

// The button of that name in the open popup whose controller is given, none while it takes no touch.
template <class Popup>
std::optional<Engine::Vec2> friendSearchButton(const char* name) {
    // The name is looked up from the popup's own transform, so a button of the same name in
    // another popup is not taken. A popup, child or button component that is not there ends in an
    // empty point.
    Popup* popup = HeadlessButtons::InOpenPopup<Popup>();
    Engine::Transform* found = popup ? popup->GetTransform()->Find(name) : nullptr;
    const auto* button = found ? found->GetSceneObject()->template GetComponent<UI::UIButton>() : nullptr;
    // The popup's own touch flag is asked as well, since the button can already be found while its
    // popup does not yet take touches.
    return button && popup->context().TouchEnable() ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// The bottom close belongs to the frame around the popup and not to its contents, so it is reached
// through FrameOf. Unlike friendSearchFrameClose, this one also waits for the popup's context to
// take touches.
template <class Popup>
std::optional<Engine::Vec2> friendSearchClose() {
    Popup* popup = HeadlessButtons::InOpenPopup<Popup>();
    UI::UIPopupFramePrefab* frame = popup ? HeadlessButtons::FrameOf(popup) : nullptr;
    return frame && popup->context().TouchEnable() ? HeadlessButtons::Reachable(frame->BottomClose()) : std::nullopt;
}

// Touch point of the id field, empty until the id search is open and its view holds the field.
// Step asks on frames where none of these may be there, so each pointer is checked before it is
// followed.
std::optional<Engine::Vec2> friendSearchField() {
    FriendIdSearchController* search = HeadlessButtons::InOpenPopup<FriendIdSearchController>();
    return search && search->view && search->view->SearchText ? HeadlessButtons::Touchable(*search->view->SearchText)
                                                               : std::nullopt;
}

// The found player's profile: a text dialog over the menu once the id search has gone.
UI::UIPopupFramePrefab* friendFoundProfile() {
    // With the id search still open, a text dialog does not count as the profile, so the stage
    // after typing goes on waiting until the search has gone.
    if (HeadlessButtons::InOpenPopup<FriendIdSearchController>()) {
        return nullptr;
    }
    for (auto* shown : Engine::SceneObject::FindComponentsOfType<UI::UIPopupInnerText>()) {
        UI::UIPopupFramePrefab* frame = HeadlessButtons::FrameOf(shown);
        // A frame on its way out is skipped. After the close is tapped the profile therefore
        // counts as gone from the start of its closing, even while its object still exists.
        if (frame && !frame->IsClosing()) {
            return frame;
        }
    }
    return nullptr;
}

// The social search's question, none while it is not up.
UI::UIPopupFramePrefab* friendSearchAsk() {
    const std::string start = Localizer::LocalizeUtil::GetString(kFriendAskKey);
    for (auto* shown : Engine::SceneObject::FindComponentsOfType<UI::UIPopupInnerText>()) {
        UI::UIPopupFramePrefab* frame = HeadlessButtons::FrameOf(shown);
        // rfind from position 0 matches at the start alone, and the text may go on behind it: a
        // start of "Search?" matches "Search? (5)" but not "OK. Search?".
        if (frame && !frame->IsClosing() && shown->Text().rfind(start, 0) == 0) {
            return frame;
        }
    }
    return nullptr;
}

// The frame's close of the popup whose controller is given, none while it is not up.
template <class Popup>
std::optional<Engine::Vec2> friendSearchFrameClose() {
    Popup* popup = HeadlessButtons::InOpenPopup<Popup>();
    UI::UIPopupFramePrefab* frame = popup ? HeadlessButtons::FrameOf(popup) : nullptr;
    // The context's touch flag is not asked here; for the link and sort popups the point depends
    // on Reachable alone.
    return frame ? HeadlessButtons::Reachable(frame->BottomClose()) : std::nullopt;
}

}  // namespace

// Runs on each frame of the twitter stage and looks for the outcome before it taps, so the frame
// after a tap that worked finds the popup and moves on. The question is looked for first, then the
// link popup.
bool HeadlessFriendSearch::afterTwitterButton(const std::function<bool(const std::string&)>& tourHolds) {
    if (friendSearchAsk()) {
        stage = Stage::ask;
        // The stage is set by hand here and not through TapWhenTaken, so the visit is restarted by
        // hand too.
        visit.Restart();
        return true;
    }
    if (HeadlessButtons::InOpenPopup<TwitterLinkController>()) {
        stage = Stage::link;
        visit.Restart();
        return true;
    }
    // The next stage is told by what the tap opened, on the frame after it landed.
    visit.TapWhenTaken(friendSearchButton<FriendSearchTopController>("TwitterSearchButton"), "the social search's button",
                       nullptr, tourHolds,
                       [] { return friendSearchAsk() || HeadlessButtons::InOpenPopup<TwitterLinkController>(); });
    // The visit keeps holding the player's taps while neither popup is up, whether or not a tap
    // went out this frame.
    return true;
}

HeadlessFriendSearch::HeadlessFriendSearch() : visit(kFriendSearchFinger, "the player search") {}

bool HeadlessFriendSearch::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // A value from Begin is this frame's whole answer and ends the step; an empty one lets the
    // stages below run.
    if (const std::optional<bool> begun = visit.Begin(stage, "RankingButton", "Home's ranking button", Stage::ranking)) {
        return *begun;
    }
    visit.Count();
    switch (stage) {
        // The stages share one shape: point, words for the button, screen, hold, predicate,
        // current stage, next stage. The predicate asks for the popup the tap should bring up or
        // take away, not for the tap itself.
        case Stage::ranking:
            return visit.TapWhenTaken(
                friendSearchButton<FriendRankingController>("Search"), "the ranking's search button", nullptr, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendSearchTopController>() != nullptr; }, stage, Stage::menu);
        case Stage::menu:
            return visit.TapWhenTaken(
                friendSearchButton<FriendSearchTopController>("IdSearchButton"), "the id search's button",
                kFriendSearchScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendIdSearchController>() != nullptr; }, stage, Stage::field);
        case Stage::field:
            return visit.TapWhenTaken(
                friendSearchField(), "the id field", nullptr, tourHolds,
                [] {
                    const FriendIdSearchController* search = HeadlessButtons::InOpenPopup<FriendIdSearchController>();
                    // The next stage injects text without naming a field, so the field must have
                    // the focus before any of it is sent.
                    return search && search->view->SearchText->IsFocused();
                },
                stage, Stage::type);
        case Stage::type:
            // The digits and the line end go in as one text, "200002\n". Typed is a plain
            // character pointer, so it is made a string first; two character pointers cannot be
            // added.
            Engine::Input::InjectText(std::string(Typed) + "\n");
            stage = Stage::typed;
            visit.Restart();
            return true;
        case Stage::typed:
            return visit.TapWhenTaken(
                friendSearchButton<FriendIdSearchController>("SearchButton"), "the search button", kFriendIdSearchScreen,
                tourHolds, [] { return friendFoundProfile() != nullptr; }, stage, Stage::found);
        case Stage::found: {
            // Looked up anew each frame, and once more inside the predicate, because the frame
            // found here may have gone by the time the predicate is asked.
            UI::UIPopupFramePrefab* profile = friendFoundProfile();
            return visit.TapWhenTaken(
                profile ? HeadlessButtons::Reachable(profile->BottomClose()) : std::nullopt, "the found profile's close",
                kFriendFoundScreen, tourHolds,
                [] {
                    const FriendSearchTopController* menu = HeadlessButtons::InOpenPopup<FriendSearchTopController>();
                    // The menu stays open beneath the profile, so its presence alone would be true
                    // too early. The profile must be gone and the menu must take touches again
                    // before the social search's button is tried.
                    return friendFoundProfile() == nullptr && menu && menu->context().TouchEnable();
                },
                stage, Stage::twitter);
        }
        case Stage::twitter:
            return afterTwitterButton(tourHolds);
        // This way has no results to close, so it goes straight to the closing of the menu.
        case Stage::link:
            return visit.TapWhenTaken(
                friendSearchFrameClose<TwitterLinkController>(), "the link popup's close", kFriendLinkScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<TwitterLinkController>() == nullptr; }, stage, Stage::menuClose);
        case Stage::ask: {
            UI::UIPopupFramePrefab* ask = friendSearchAsk();
            return visit.TapWhenTaken(
                ask ? HeadlessButtons::Reachable(ask->ButtonYes()) : std::nullopt, "Yes to the social search", nullptr,
                tourHolds, [] { return HeadlessButtons::InOpenPopup<FriendTwitterSearchController>() != nullptr; }, stage,
                Stage::results);
        }
        case Stage::results:
            return visit.TapWhenTaken(
                friendSearchButton<FriendTwitterSearchController>("SortFilter"), "the found players' sort",
                kFriendTwitterScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendTwitterSortController>() != nullptr; }, stage, Stage::sort);
        case Stage::sort:
            // The sort popup is closed by its frame without a tap on any of its choices.
            return visit.TapWhenTaken(
                friendSearchFrameClose<FriendTwitterSortController>(), "the sort's close", kFriendTwitterSortScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendTwitterSortController>() == nullptr; }, stage,
                Stage::resultsClose);
        case Stage::resultsClose:
            return visit.TapWhenTaken(
                friendSearchClose<FriendTwitterSearchController>(), "the found players' close", nullptr, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendTwitterSearchController>() == nullptr; }, stage,
                Stage::menuClose);
        // Reached from the link popup and from the results alike. Closing goes from the top popup
        // down: the menu first, then the ranking that opened it.
        case Stage::menuClose:
            return visit.TapWhenTaken(
                friendSearchClose<FriendSearchTopController>(), "the search menu's close", nullptr, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendSearchTopController>() == nullptr; }, stage,
                Stage::rankingClose);
        case Stage::rankingClose:
            return visit.TapWhenTaken(
                friendSearchClose<FriendRankingController>(), "the ranking's close", nullptr, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendRankingController>() == nullptr; }, stage, Stage::back);
        // No case here sets the done stage; the stage is handed to EndInHome, which ends the
        // visit.
        case Stage::back:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

}  // namespace Brevant::Support
