/*
 * Drives one injected finger from Home into the friend ranking and its follower list, switches the
 * list's sort to the link type, and closes the three popups again. Step handles one stage per call
 * and passes the visit a touch point, a screen name and a predicate for the tap's effect. The
 * choice is followed through the data: the sort popup's model must show the new type first, and
 * the follower list's context must show it once that popup is gone.
 */
#include "devtools/HeadlessFriendSort.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessPopupButtons.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/friends/lists/FriendFollowerController.h"
#include "scenes/friends/lists/FriendSortController.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// Finger number of this visit's touches, different from the 8 of the player search.
constexpr int kFriendSortFinger = 9;
// Each name serves two stages: the first covers the list and then the sort popup over it, the
// second the sort popup after the choice and then the list.
constexpr const char* kFriendSortScreen = "friend sort";
constexpr const char* kFriendSortedScreen = "friend sorted";

using Scenes::Friend::Follower::FriendFollowerController;
using Scenes::Friend::Sort::FriendSortController;
using Scenes::Friends::FriendRankingController;
using SortType = App::ClientData::Prefs::FriendSortBase::SortType;

// The named button under the popup's contents, once it takes a tap.
template <class Popup>
std::optional<Engine::Vec2> friendSortButtonIn(const char* name) {
    Popup* popup = HeadlessButtons::InOpenPopup<Popup>();
    Engine::Transform* found = popup ? popup->GetTransform()->Find(name) : nullptr;
    const auto* button = found ? found->GetSceneObject()->template GetComponent<UI::UIButton>() : nullptr;
    // A button that exists is not enough; its popup must take touches too, otherwise the point
    // stays empty and the stage asks again next frame.
    return button && popup->context().TouchEnable() ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// Serves the sort popup, the follower list and the ranking, which differ here in nothing but their
// controller type.
template <class Popup>
std::optional<Engine::Vec2> friendSortClose() {
    return HeadlessPopupButtons::FrameClose(HeadlessButtons::InOpenPopup<Popup>());
}

// The toggle list is indexed by the sort type's value, so its order has to follow the enum. Were
// the link type's value 4, the list would need at least 5 entries; a shorter list or an unset
// entry gives an empty point.
std::optional<Engine::Vec2> friendSortLinkToggle() {
    const FriendSortController* sort = HeadlessButtons::InOpenPopup<FriendSortController>();
    const std::size_t link = static_cast<std::size_t>(SortType::TwitterLink);
    return sort && sort->view && sort->view->TypeToggleList.size() > link && sort->view->TypeToggleList[link]
               ? HeadlessButtons::Touchable(*sort->view->TypeToggleList[link])
               : std::nullopt;
}

}  // namespace

HeadlessFriendSort::HeadlessFriendSort() : visit(kFriendSortFinger, "the friend sort") {}

bool HeadlessFriendSort::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // A frame that waits out a load has no length: counted, it would move the taps, and so the pictures,
    // by how long the load took.
    if (stage != Stage::done && Scenes::Puzzle::PlayDriver::IsWaitFrame()) {
        // The player's taps stay held although nothing was counted or tapped. A finished visit is
        // excepted by the condition, so it does not hold them during a later load.
        return true;
    }
    if (const std::optional<bool> begun = visit.Begin(stage, "RankingButton", "Home's ranking button", Stage::ranking)) {
        return *begun;
    }
    // Reached on frames that are not spent waiting out a load and that Begin has let through, so
    // the count follows the frames in which the stages run.
    visit.Count();
    switch (stage) {
        case Stage::ranking:
            return visit.TapWhenTaken(
                friendSortButtonIn<FriendRankingController>("FollowerList"), "the follower list's button", nullptr,
                tourHolds, [] { return HeadlessButtons::InOpenPopup<FriendFollowerController>() != nullptr; }, stage,
                Stage::followers);
        case Stage::followers:
            return visit.TapWhenTaken(
                friendSortButtonIn<FriendFollowerController>("Sort"), "the follower list's sort", kFriendSortScreen,
                tourHolds, [] { return HeadlessButtons::InOpenPopup<FriendSortController>() != nullptr; }, stage,
                Stage::sort);
        case Stage::sort:
            return visit.TapWhenTaken(
                friendSortLinkToggle(), "the sort's link type", kFriendSortScreen, tourHolds,
                [] {
                    const FriendSortController* sort = HeadlessButtons::InOpenPopup<FriendSortController>();
                    // Read from the popup's model and not from the toggle's look, so the stage
                    // moves on when the type has really changed.
                    return sort && sort->Model().SortData.Type == SortType::TwitterLink;
                },
                stage, Stage::chosen);
        case Stage::chosen:
            return visit.TapWhenTaken(
                friendSortClose<FriendSortController>(), "the sort's close", kFriendSortedScreen, tourHolds,
                [] {
                    const FriendFollowerController* list = HeadlessButtons::InOpenPopup<FriendFollowerController>();
                    // Two things must hold before the list counts as sorted: the sort popup has
                    // gone, and the list's own context carries the link type. The popup's absence
                    // alone would not tell that the choice reached the list.
                    return !HeadlessButtons::InOpenPopup<FriendSortController>() && list &&
                           list->context().SortData.Type == SortType::TwitterLink;
                },
                stage, Stage::sorted);
        case Stage::sorted:
            return visit.TapWhenTaken(
                friendSortClose<FriendFollowerController>(), "the follower list's close", kFriendSortedScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendFollowerController>() == nullptr; }, stage, Stage::close);
        case Stage::close:
            return visit.TapWhenTaken(
                friendSortClose<FriendRankingController>(), "the ranking's close", nullptr, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendRankingController>() == nullptr; }, stage, Stage::back);
        // The stage is handed to EndInHome, as no case here sets the done stage that Done asks
        // for.
        case Stage::back:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

}  // namespace Brevant::Support
