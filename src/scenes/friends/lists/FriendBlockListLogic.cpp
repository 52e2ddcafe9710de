/*
 * Sorts the shared model's own rows in place, so row numbers looked up later follow the new order.
 */
#include "scenes/friends/lists/FriendBlockListLogic.h"

#include <algorithm>

namespace Brevant::Scenes::Friend::BlockList {

void FriendBlockListLogic::SetSort() {
    if (!model) {
        return;
    }
    auto& rows = model->Rows();
    std::stable_sort(rows.begin(), rows.end(), [](const FriendBlockListModel::FriendData& a,
                                                  const FriendBlockListModel::FriendData& b) {
        // Strictly greater: the sort needs false for equal times.
        return a.lastLoginTime.Ticks() > b.lastLoginTime.Ticks();
    });
}

}  // namespace Brevant::Scenes::Friend::BlockList
