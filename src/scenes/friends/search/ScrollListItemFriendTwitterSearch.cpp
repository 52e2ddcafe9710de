/*
 * Fills a reusable list row with one player found through the linked account. UpdateDisplay writes
 * the texts and icons, then showIcon stops the previous fetch, blanks the picture and takes the
 * new one from the shared cache or from the network. The row's iconOwner ties a fetch to its
 * player: the fetch callback compares it with the id captured at the start before it caches or
 * shows anything.
 */
#include "scenes/friends/search/ScrollListItemFriendTwitterSearch.h"

#include <string>
#include <utility>

#include "foundation/extensions/LongExtension.h"
#include "foundation/time/DateUtil.h"
#include "scenes/friends/ranking/FriendRowIcon.h"
#include "scenes/friends/search/FriendTwitterIconCache.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/WebPicture.h"

namespace Brevant::Scenes::Friend::Search {
Data::Record::Friend::FriendData ScrollListItemFriendTwitterSearch::AsListed(
    const Data::Record::Friend::TwitterFriendData& data) {
    Data::Record::Friend::FriendData listed;
    listed.userId = static_cast<std::uint32_t>(data.userId);
    listed.supportDataId = data.supportDataId;
    listed.memberLevel = data.memberLevel;
    listed.titleId = data.titleId;
    return listed;
}

void ScrollListItemFriendTwitterSearch::UpdateDisplay(const Data::Record::Friend::TwitterFriendData& data,
                                                      FriendTwitterIconCache& icons) {
    UI::SetTextIfPresent(userStarText, Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(data.star)));
    UI::SetTextIfPresent(userNameText, data.name);
    UI::SetTextIfPresent(lastLoginText, Common::Utility::DateUtil::ToLoginTime(data.lastLoginTime));
    const Engine::Ref<ScrollListItemFriendTwitterSearch> self(this);
    // The press callback holds a reference to the row and checks it, since it can run long after
    // this call.
    FriendRowIcon::ShowMember(charaIcon, charaIconTemplate, charaIconRoot, AsListed(data), true, [self] {
        if (self) {
            self->ListLongPressCallBack();
        }
    });
    FriendRowIcon::ShowTitle(titleIcon, data.titleId);
    UI::SetActiveIfPresent(twitterStatusRoot, false);
    UI::SetActiveIfPresent(twitterInfoRoot, true);
    UI::SetTextIfPresent(twitterNameText, data.twitterName);
    showIcon(data, icons);
}

void ScrollListItemFriendTwitterSearch::showIcon(const Data::Record::Friend::TwitterFriendData& data,
                                                 FriendTwitterIconCache& icons) {
    // The fetch of the player shown before is of no use any more.
    StopRoutine(iconFetch);
    iconFetch = {};
    // Set before the fetch starts, because the callback compares against it.
    iconOwner = data.userId;
    // Blanked first, so a player with no picture, or one still loading, never appears with the
    // previous player's.
    showPicture(nullptr);
    if (data.twitterIconUrl.empty()) {
        return;
    }
    if (auto kept = icons.Find(data.twitterIconUrl)) {
        showPicture(std::move(kept));
        return;
    }
    icons.CountDownload();
    const Engine::Ref<ScrollListItemFriendTwitterSearch> self(this);
    // The cache outlives the rows: the popup that owns both destroys the rows first.
    iconFetch = StartRoutine(UI::WebPicture::Fetch(
        data.twitterIconUrl, [self, owner = data.userId, url = data.twitterIconUrl, cache = &icons](
                                 std::shared_ptr<Engine::Texture> picture) {
            // If the row moves from player 7 to 9 during a fetch, 9 differs from the captured 7
            // and the picture is dropped, uncached.
            if (!self || !picture || self->iconOwner != owner) {
                return;
            }
            // The cache takes its share first; the move on the next line empties this pointer.
            cache->Keep(url, picture);
            self->showPicture(std::move(picture));
        }));
}

void ScrollListItemFriendTwitterSearch::showPicture(std::shared_ptr<Engine::Texture> picture) {
    if (!twitterIconImage) {
        return;
    }
    const bool shown = picture != nullptr;
    if (shown) {
        twitterIconImage->SetSprite(UI::WebPicture::WholeFromLowerLeft(std::move(picture)));
    }
    // A null picture only disables the image; the old sprite stays set but is not drawn.
    twitterIconImage->SetEnabled(shown);
}

void ScrollListItemFriendTwitterSearch::OnChangeNumber(int number) {
    if (OnUpdateNumber) {
        OnUpdateNumber(number, *this);
    }
}

void ScrollListItemFriendTwitterSearch::OnDestroy() {
    OnUpdateNumber = nullptr;
    UI::ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
