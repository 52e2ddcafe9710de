/*
 * Turns the model's row count into the title, the empty notice and the list's length, and ties the
 * list's touches to the handlers the controller sets.
 */
#include "scenes/friends/lists/FriendBlockListView.h"

#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"
#include "scenes/friends/ranking/FriendListScroll.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::Friend::BlockList {

void FriendBlockListView::SetFriendBlock(const FriendBlockListModel& model, int index) {
    const auto count = static_cast<std::int64_t>(model.Rows().size());
    // Set on every call, so the notice also goes away once there are rows.
    UI::SetActiveIfPresent(noOneText, count == 0);
    if (popup) {
        popup->SetUITitle(Localizer::LocalizeUtil::GetPluralString(baseTitle, count, count));
    }
    FriendListScroll::ShowCount(*this, commonUIList, static_cast<int>(count), index);
}

void FriendBlockListView::InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber) {
    // Pointers to the handler members are passed, not the functions in them, so the helper can
    // read whatever handler is set at the time.
    FriendListScroll::Bind<Follow::ScrollListItemFriendFollow>(list, Engine::Ref<FriendBlockListView>(this),
                                                               &FriendBlockListView::OnSelected,
                                                               &FriendBlockListView::OnLongPressed,
                                                               std::move(onUpdateNumber));
}

void FriendBlockListView::OnDestroy() {
    // The handlers hold references to the controller; clearing them lets go of those.
    OnSelected = nullptr;
    OnLongPressed = nullptr;
    UIDialogView::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::BlockList
