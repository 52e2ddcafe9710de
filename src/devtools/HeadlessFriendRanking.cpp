/*
 * Drives one pass through the friend ranking: a heart sent from the first row, then the follower
 * list and the block list, each opened and closed, then the ranking itself. Step chooses by stage
 * what to tap and what must be on show before the next stage, and HeadlessVisit does the tapping
 * and moves the stage on. The helpers find popups, rows and dialogs afresh on each call and give
 * no position while their target is absent, so a stage simply stays where it is until its target
 * turns up.
 */
#include "devtools/HeadlessFriendRanking.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/lists/FriendBlockListController.h"
#include "scenes/friends/lists/FriendFollowerController.h"
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The visit's finger; the stand-in player's own has lifted before the visit is asked.
constexpr int kFriendRankingFinger = 7;
constexpr const char* kRankingScreen = "friend ranking";
constexpr const char* kAskScreen = "friend ranking heart";
constexpr const char* kSentScreen = "friend ranking heart sent";
// The same ranking as in kRankingScreen, under a second name, so that the tour can tell its state
// after the heart from the one before.
constexpr const char* kRefreshedScreen = "friend ranking sent";
// Shared by the follower list and the block list.
constexpr const char* kListsScreen = "friend lists";
constexpr const char* kHelpScreen = "friend ranking help";

using Scenes::Friend::BlockList::FriendBlockListController;
using Scenes::Friend::Follower::FriendFollowerController;
using Scenes::Friend::Ranking::ScrollListItemFriendRanking;
using Scenes::Friends::FriendRankingController;

FriendRankingController* friendRanking() {
    return HeadlessButtons::InOpenPopup<FriendRankingController>();
}

// The dialog telling the catalog text, none while it is not up.
UI::UIPopupFramePrefab* friendDialog(const char* key) {
    // The question and the result of a heart come in the same kind of popup, so they are told
    // apart by their text. It is looked up through the catalog as the dialog's own is, and the
    // match must be exact.
    const std::string text = Localizer::LocalizeUtil::GetString(key);
    for (auto* shown : Engine::SceneObject::FindComponentsOfType<UI::UIPopupInnerText>()) {
        UI::UIPopupFramePrefab* frame = HeadlessButtons::FrameOf(shown);
        // A frame that is closing counts as gone, so a landing test can pass before its object is
        // destroyed.
        if (frame && !frame->IsClosing() && shown->Text() == text) {
            return frame;
        }
    }
    return nullptr;
}

// No position is given while the ranking has its touches off, which keeps the visit from tapping a
// heart that would not be taken.
std::optional<Engine::Vec2> friendSendButton() {
    FriendRankingController* ranking = friendRanking();
    if (!ranking || !ranking->context().TouchEnable()) {
        return std::nullopt;
    }
    for (auto* row : ranking->GetSceneObject()->GetComponentsInChildren<ScrollListItemFriendRanking>()) {
        const auto* button = row->heartSendButton ? row->heartSendButton->GetComponent<UI::UIButton>() : nullptr;
        // The row is chosen by its Number, not by its place among the children. Only row 0 is
        // tried: if it has no heart button, the rows after it are not looked at.
        if (row->Number == 0 && button) {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

// Finds a button of the ranking by its object's name, so the names passed by Step must match those
// in the ranking's hierarchy. As with the heart, there is no position while touches are off.
std::optional<Engine::Vec2> friendRankingButton(const char* name) {
    FriendRankingController* ranking = friendRanking();
    Engine::Transform* found = ranking ? ranking->GetTransform()->Find(name) : nullptr;
    const auto* button = found ? found->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button && ranking->context().TouchEnable() ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// Serves both lists and the ranking: the popup type finds the contents, and the close button
// belongs to the frame around them.
template <class Popup>
std::optional<Engine::Vec2> friendPopupClose() {
    Popup* popup = HeadlessButtons::InOpenPopup<Popup>();
    UI::UIPopupFramePrefab* frame = popup ? HeadlessButtons::FrameOf(popup) : nullptr;
    return frame ? HeadlessButtons::Reachable(frame->BottomClose()) : std::nullopt;
}

// With yes set it gives the dialog's Yes button, otherwise its bottom close, which is how the
// heart's result is dismissed.
std::optional<Engine::Vec2> friendDialogButton(const char* key, bool yes) {
    UI::UIPopupFramePrefab* frame = friendDialog(key);
    return frame ? HeadlessButtons::Reachable(yes ? frame->ButtonYes() : frame->BottomClose()) : std::nullopt;
}

}  // namespace

HeadlessFriendRanking::HeadlessFriendRanking() : visit(kFriendRankingFinger, "the friend ranking") {}

bool HeadlessFriendRanking::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // Until the ranking has been opened from Home, Begin answers for the whole step and nothing
    // below runs.
    if (const std::optional<bool> begun = visit.Begin(stage, "RankingButton", "Home's ranking button", Stage::ranking)) {
        return *begun;
    }
    visit.Count();
    // The follow tutorials open over the ranking on their own, and are closed once the tour has them.
    if (!UI::UIPopupHelp::Shown().empty()) {
        // No stage is passed, so closing a tutorial leaves the visit's stage as it was, and that
        // stage goes on once no tutorial is shown. Returning true whatever the tap gave keeps the
        // stages below from tapping under the tutorial.
        visit.TapWhenTaken(HeadlessVisit::PopupClose(), "the follow tutorial's close", kHelpScreen, tourHolds,
                           [] { return UI::UIPopupHelp::Shown().empty(); });
        return true;
    }
    switch (stage) {
        case Stage::ranking:
            return visit.TapWhenTaken(
                friendSendButton(), "the first row's heart", kRankingScreen, tourHolds,
                [] { return friendDialog("Friend_0029") != nullptr; }, stage, Stage::ask);
        case Stage::ask:
            return visit.TapWhenTaken(
                friendDialogButton("Friend_0029", true), "Yes to the heart", kAskScreen, tourHolds,
                [] { return friendDialog("Friend_0026") != nullptr; }, stage, Stage::sent);
        // The dialog being gone is not enough to go on: the ranking must also be there and take
        // touches again, or the follower list's button would have no position yet.
        case Stage::sent:
            return visit.TapWhenTaken(
                friendDialogButton("Friend_0026", false), "the heart's result", kSentScreen, tourHolds,
                [] { return friendDialog("Friend_0026") == nullptr && friendRanking() && friendRanking()->context().TouchEnable(); },
                stage, Stage::followers);
        case Stage::followers:
            return visit.TapWhenTaken(
                friendRankingButton("FollowerList"), "the follower list's button", kRefreshedScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendFollowerController>() != nullptr; }, stage,
                Stage::followerList);
        case Stage::followerList:
            return visit.TapWhenTaken(
                friendPopupClose<FriendFollowerController>(), "the follower list's close", kListsScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendFollowerController>() == nullptr; }, stage, Stage::blocks);
        // The ranking was already offered to the tour in the followers stage, so this tap names no
        // screen, and neither does the ranking's close.
        case Stage::blocks:
            return visit.TapWhenTaken(
                friendRankingButton("BlockList"), "the block list's button", nullptr, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendBlockListController>() != nullptr; }, stage,
                Stage::blockList);
        case Stage::blockList:
            return visit.TapWhenTaken(
                friendPopupClose<FriendBlockListController>(), "the block list's close", kListsScreen, tourHolds,
                [] { return HeadlessButtons::InOpenPopup<FriendBlockListController>() == nullptr; }, stage, Stage::close);
        case Stage::close:
            return visit.TapWhenTaken(
                friendPopupClose<FriendRankingController>(), "the ranking's close", nullptr, tourHolds,
                [] { return friendRanking() == nullptr; }, stage, Stage::back);
        // Nothing is left to tap here: EndInHome gets the stage to finish the visit.
        case Stage::back:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

}  // namespace Brevant::Support
