/*
 * Puts the model's state on the popup's widgets and links the list's rows to the view's callbacks.
 * Show can be called again after each sort or search, as it derives everything from the model it
 * is given and keeps nothing.
 */
#include "scenes/friends/search/FriendTwitterSearchView.h"

#include <string>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "scenes/friends/search/FriendTwitterSearchModel.h"
#include "scenes/friends/search/ScrollListItemFriendTwitterSearch.h"
#include "scenes/friends/shared/FriendListOrder.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friend::Search {

void FriendTwitterSearchView::Show(const FriendTwitterSearchModel& model) {
    const int count = static_cast<int>(model.FriendList().size());
    // With no players there is nobody to follow or sort, so both buttons are disabled; a button
    // missing from the template is skipped.
    for (const auto& button : {LumpFollowButton, SortFilterButton}) {
        if (button) {
            button->SetInteractable(count > 0);
        }
    }
    // The key is the prefix followed by the type's name, so a new sort type needs its own text.
    UI::SetTextIfPresent(sortButtonText, Localizer::LocalizeUtil::GetString(
                                             std::string("Friend_Sort_") + FriendListOrder::TypeName(model.SortData.Type)));
    UI::SetActiveIfPresent(noOneText, count == 0);
    FriendListScroll::ShowCount(*this, commonUIList, count, 0);
}

void FriendTwitterSearchView::InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber) {
    // Bind receives a Ref to the view and pointers to its two callback members, not copies of the
    // functions.
    FriendListScroll::Bind<ScrollListItemFriendTwitterSearch>(list, Engine::Ref<FriendTwitterSearchView>(this),
                                                              &FriendTwitterSearchView::OnSelected,
                                                              &FriendTwitterSearchView::OnLongPressed,
                                                              std::move(onUpdateNumber));
}

void FriendTwitterSearchView::OnDestroy() {
    // Releases what the callbacks captured before the base class is torn down.
    OnSelected = nullptr;
    OnLongPressed = nullptr;
    UIDialogView::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
