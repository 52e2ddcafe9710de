/*
 * Shows what the controller hands over: the count in the title, the empty notice, the sort's name
 * and the filter's options. It keeps no followers itself; the list asks for each row through the
 * callback, and touches go out through the two handlers.
 */
#include "scenes/friends/lists/FriendFollowerView.h"

#include <string>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friend::Follower {

using Localizer::LocalizeUtil;
using SortType = App::ClientData::Prefs::FriendSortBase::SortType;

void FriendFollowerView::SetFriendFollower(const std::vector<Data::Record::Friend::FriendData>& followers, int index) {
    const auto count = static_cast<std::int64_t>(followers.size());
    UI::SetActiveIfPresent(noOneText, followers.empty());
    if (popup) {
        popup->SetUITitle(LocalizeUtil::GetPluralString(baseTitle, count, count));
    }
    FriendListScroll::ShowCount(*this, commonUIList, static_cast<int>(count), index);
}

void FriendFollowerView::SetSort(SortType type) {
    // The names stand in the order of SortType's numbers, and the chosen one ends the text key: 1
    // gives "Friend_Sort_Star". A number past the end takes the first name, as does a negative
    // one, which the cast makes huge.
    static constexpr const char* names[] = {"LastPlayTime", "Star", "TwitterLink"};
    const auto at = static_cast<std::size_t>(type);
    UI::SetTextIfPresent(sortButtonText,
                         LocalizeUtil::GetString(std::string("Friend_Sort_") + (at < std::size(names) ? names[at] : names[0])));
}

void FriendFollowerView::initDropdown() {
    if (!filterDropdown) {
        return;
    }
    std::vector<Engine::DropdownOption> options;
    // An option's position is the number the controller reads as FilterMode, so reordering or
    // inserting a key here changes what each choice filters.
    for (const char* key : {"PrefabFriend_0023", "PrefabFriend_0007", "PrefabFriend_0022"}) {
        options.push_back(Engine::DropdownOption{LocalizeUtil::GetString(key)});
    }
    filterDropdown->SetOptions(std::move(options));
    // Set without notice, so filling the dropdown does not run the filter; 0 agrees with the
    // controller's starting mode, All.
    filterDropdown->SetValueWithoutNotify(0);
}

void FriendFollowerView::InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber) {
    FriendListScroll::Bind<Follow::ScrollListItemFriendFollow>(list, Engine::Ref<FriendFollowerView>(this),
                                                               &FriendFollowerView::OnSelected,
                                                               &FriendFollowerView::OnLongPressed,
                                                               std::move(onUpdateNumber));
}

void FriendFollowerView::OnDestroy() {
    // These handlers lead back to the controller and are dropped before the base is torn down.
    OnSelected = nullptr;
    OnLongPressed = nullptr;
    UIDialogView::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Follower
