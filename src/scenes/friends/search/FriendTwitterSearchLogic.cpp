/*
 * Sorts the model's player list in place by the model's own sort, so row numbers mean the new
 * order afterwards.
 */
#include "scenes/friends/search/FriendTwitterSearchLogic.h"

#include "scenes/friends/shared/FriendListOrder.h"

namespace Brevant::Scenes::Friend::Search {

void FriendTwitterSearchLogic::SetSort() {
    FriendListOrder::SortRows(model->FriendTwitterSearchDataRes.searchTwitterLinkUser.memberList, model->SortData);
}

}  // namespace Brevant::Scenes::Friend::Search
