/*
 * Fills one row of the friend ranking from a friend's data and a zero-based place in the list.
 * UpdateDisplay does the whole fill, leaving the score to showScore and the place to showRank, and
 * stores the action that the send button later runs. OnChangeNumber goes the other way: it hands
 * the row and its new number to the OnUpdateNumber callback. Widgets are references that may be
 * empty, and the code here tests them or goes through the IfPresent helpers, so a template without
 * some of them can still be filled.
 */
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"

#include <string>
#include <utility>

#include "engine/core/WholeNumber.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/time/DateUtil.h"
#include "scenes/friends/ranking/FriendRowIcon.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friend::Ranking {
namespace {

void rankingMarkShown(const Engine::Ref<Engine::ImageWidget>& image, bool on) {
    if (image) {
        image->SetEnabled(on);
    }
}

}  // namespace

// Looked up in the current master tables on each call. A missing row and a text that is no 32-bit
// whole number both give 0, and no star count of zero or more is below that, so scores then show.
std::int32_t ScrollListItemFriendRanking::ScoreLimit() {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, ScoreReleaseConfigName);
    return row ? Engine::WholeNumber<std::int32_t>(row->configData).value_or(0) : 0;
}

// Each mark is switched both on and off rather than only on, so a row filled again for another
// player keeps no mark of the earlier one. The same holds for onTap, which replaces the earlier
// action even when it is empty.
void ScrollListItemFriendRanking::UpdateDisplay(const Data::Record::Friend::FriendData& data, int number,
                                                std::function<void()> onTap) {
    UI::SetTextIfPresent(userStarText, Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(data.star)));
    UI::SetTextIfPresent(userNameText, data.name);
    showScore(data);
    showRank(number);
    // The follower mark's word lies on its picture, so the mark is shown or hidden whole.
    if (followImage) {
        followImage->GetSceneObject()->SetActive(data.IsFollower());
    }
    const bool own = data.isOwn();
    rankingMarkShown(bgSelfImage, own);
    rankingMarkShown(bgOtherImage, !own);
    UI::SetActiveIfPresent(profileButton, own);
    if (listItemButton) {
        // The button has to tint the background that is enabled for this row, so the choice
        // follows the same own flag as the two images above.
        listItemButton->SetTargetGraphic(own ? bgSelfImage.Get() : bgOtherImage.Get());
    }
    // The two hearts follow separate answers of the data, so neither, for instance, shows when
    // both are false.
    UI::SetActiveIfPresent(heartSendButton, data.CanSendHeart());
    UI::SetActiveIfPresent(heartSentButton, data.HasSentHeart());
    // The icon keeps this callback and may run it later, so it holds a checked reference instead
    // of a bare this.
    const Engine::Ref<ScrollListItemFriendRanking> self(this);
    FriendRowIcon::ShowMember(charaIcon, charaIconTemplate, charaIconRoot, data, false, [self] {
        if (self) {
            self->ListLongPressCallBack();
        }
    });
    FriendRowIcon::ShowTitle(titleIcon, data.titleId);
    if (lastLoginTime) {
        lastLoginTime->GetSceneObject()->SetActive(!own);
        if (!own) {
            lastLoginTime->SetText(Common::Utility::DateUtil::ToLoginTime(data.lastLoginTime));
        }
    }
    onTapSendHeartButton = std::move(onTap);
}

// A row is locked while its star count is below the limit: with a limit of 100, 99 stars lock it
// and 100 open it. A locked row shows one of two notes, one for the player's own row and one for
// others, and hides the score. The score text is still written while hidden.
void ScrollListItemFriendRanking::showScore(const Data::Record::Friend::FriendData& data) {
    const bool locked = data.star < ScoreLimit();
    UI::SetActiveIfPresent(objNoOpenScore, locked && data.isOwn());
    UI::SetActiveIfPresent(objNoPlayScore, locked && !data.isOwn());
    if (scoreText) {
        scoreText->GetSceneObject()->SetActive(!locked);
        scoreText->SetText(Extensions::LongExtension::ToCammaSeparated(data.highScore));
    }
}

// The number counts from 0. Numbers 0, 1 and 2 show their own picture and no text; number 3 shows
// the shared picture with the text "4".
void ScrollListItemFriendRanking::showRank(int number) {
    UI::SetActiveIfPresent(rankingTop1Image, number == 0);
    UI::SetActiveIfPresent(rankingTop2Image, number == 1);
    UI::SetActiveIfPresent(rankingTop3Image, number == 2);
    UI::SetActiveIfPresent(rankingUnder4Image, number >= 3);
    if (rankingNumText) {
        rankingNumText->GetSceneObject()->SetActive(number >= 3);
        rankingNumText->SetText(std::to_string(number + 1));
    }
}

void ScrollListItemFriendRanking::OnTapSendHeartButton() {
    if (onTapSendHeartButton) {
        onTapSendHeartButton();
    }
}

// The row does not look up its own entry; without OnUpdateNumber it keeps what it showed.
void ScrollListItemFriendRanking::OnChangeNumber(int number) {
    if (OnUpdateNumber) {
        OnUpdateNumber(number, *this);
    }
}

// Both callbacks are dropped before the base class tears down, which also releases whatever they
// captured.
void ScrollListItemFriendRanking::OnDestroy() {
    OnUpdateNumber = nullptr;
    onTapSendHeartButton = nullptr;
    UI::ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Ranking
