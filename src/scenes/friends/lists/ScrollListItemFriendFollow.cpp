/*
 * Fills one list row from a friend's data. Both update methods run updateCommonData for the texts,
 * member icon and title, then call showMarks with their own choice of marks: the follower list
 * derives them from the data and isFollowing, the block list turns them all off. Number changes
 * are passed on through OnUpdateNumber together with the row itself.
 */
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"

#include <utility>

#include "foundation/extensions/LongExtension.h"
#include "foundation/time/DateUtil.h"
#include "scenes/friends/ranking/FriendRowIcon.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friend::Follow {

void ScrollListItemFriendFollow::updateCommonData(const Data::Record::Friend::FriendData& data) {
    UI::SetTextIfPresent(userStarText, Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(data.star)));
    UI::SetTextIfPresent(userNameText, data.name);
    UI::SetTextIfPresent(lastLoginText, Common::Utility::DateUtil::ToLoginTime(data.lastLoginTime));
    const Engine::Ref<ScrollListItemFriendFollow> self(this);
    FriendRowIcon::ShowMember(charaIcon, charaIconTemplate, charaIconRoot, data, true, [self] {
        // The icon keeps this callback, so the row is tested before its own long press callback is
        // run.
        if (self) {
            self->ListLongPressCallBack();
        }
    });
    FriendRowIcon::ShowTitle(titleIcon, data.titleId);
}

void ScrollListItemFriendFollow::UpdateFollowerDisplay(const Data::Record::Friend::FriendData& data, bool isFollowing) {
    updateCommonData(data);
    // The status needs both sides: the player's own account linked and the follower's isTwitter
    // equal to 1.
    const bool linked = Social::SNSLinkManager::Twitter().IsLinked() && data.isTwitter == 1;
    // Exactly one of each pair is on: isTwitterFollowed 1 shows the followed picture, 0 or any
    // other value the unfollowed one.
    showMarks(data.isTwitterFollowed == 1, data.isTwitterFollowed != 1, linked, isFollowing, !isFollowing);
}

void ScrollListItemFriendFollow::UpdateBlockDisplay(const Data::Record::Friend::FriendData& data) {
    updateCommonData(data);
    // The marks are switched off explicitly, so a row that showed a follower before keeps none of
    // them.
    showMarks(false, false, false, false, false);
}

void ScrollListItemFriendFollow::showMarks(bool twitterFollowed, bool twitterUnfollowed, bool twitterStatus,
                                           bool following, bool unfollowing) {
    UI::SetActiveIfPresent(twiterFollowImage, twitterFollowed);
    UI::SetActiveIfPresent(twiterUnfollowImage, twitterUnfollowed);
    UI::SetActiveIfPresent(twitterStatusRoot, twitterStatus);
    // A mark's word lies on its picture, so the mark is shown or hidden whole.
    for (const auto& [mark, on] : {std::pair{followImage, following}, std::pair{unfollowImage, unfollowing}}) {
        if (mark) {
            mark->GetSceneObject()->SetActive(on);
        }
    }
}

void ScrollListItemFriendFollow::OnChangeNumber(int number) {
    if (OnUpdateNumber) {
        OnUpdateNumber(number, *this);
    }
}

void ScrollListItemFriendFollow::OnDestroy() {
    OnUpdateNumber = nullptr;
    UI::ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Follow
