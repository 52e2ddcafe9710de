/*
 * Fills the ranking popup from a model: the row count and scroll position go through
 * FriendListScroll, the rest straight into the widgets. The contents of the rows are not written
 * here; they come from the onUpdateNumber callback bound in InitializeScrollList. That method
 * belongs before SetFriendFollow, because it starts the list with a count of zero.
 */
#include "scenes/friends/ranking/FriendRankingView.h"

#include <utility>

#include "foundation/defines/GameDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "scenes/friends/ranking/FriendRankingModel.h"
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friend::Ranking {

using Localizer::LocalizeUtil;

Solvane::DateTime FriendRankingView::GetLastDayOfWeek(Solvane::DateTime now) {
    // The score reward's week is the ranking's.
    return App::PreGame::UIPopupScoreRewardController::WeekEnd(now);
}

void FriendRankingView::SetFriendFollow(const FriendRankingModel& model, int index) {
    FriendListScroll::ShowCount(*this, commonUIList, static_cast<int>(model.Rows().size()), index);
    const auto& count = model.FriendRankingDataRes.getFollowData.count;
    UI::SetTextIfPresent(followerNum, LocalizeUtil::GetString("Friend_0024", count.follower));
    UI::SetTextIfPresent(blockNum, LocalizeUtil::GetString("Friend_0023", count.block, Define::GameDefine::BlockMax));
    // The deadline is worked out from ServerTime, not from the device's clock.
    UI::SetTextIfPresent(scoreLimit, Common::Utility::DateUtil::ToLimitedAt(
                                         GetLastDayOfWeek(Solvane::Http::Util::ServerTime::Now())));
    // One flag drives the button and both hearts, so the coloured and the grey heart are never
    // switched on together. An empty ranking counts as not sendable.
    const bool sendable = model.HaveSendHeartFriend();
    if (sendAllHeartButton) {
        sendAllHeartButton->SetInteractable(sendable);
    }
    if (heartImage) {
        heartImage->GetSceneObject()->SetActive(sendable);
    }
    if (grayHeartImage) {
        grayHeartImage->GetSceneObject()->SetActive(!sendable);
    }
}

void FriendRankingView::InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber) {
    // The rows' listeners hold a reference to this view and look up the two handlers through
    // member pointers.
    FriendListScroll::Bind<ScrollListItemFriendRanking>(list, Engine::Ref<FriendRankingView>(this),
                                                        &FriendRankingView::OnSelected,
                                                        &FriendRankingView::OnLongPressed, std::move(onUpdateNumber));
}

void FriendRankingView::OnDestroy() {
    // The rows' listeners test these handlers before calling, so emptying them silences later taps
    // and lets go of whatever the handlers captured.
    OnSelected = nullptr;
    OnLongPressed = nullptr;
    UIDialogView::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Ranking
