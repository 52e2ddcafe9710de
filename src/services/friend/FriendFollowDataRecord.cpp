/*
 * Adds the player's own row to the follow list.
 */
#include "services/friend/FriendFollowDataRecord.h"

#include <algorithm>

namespace Brevant::Data::Record::Friend {

void FriendFollowDataRecord::AddMyData(const FriendData& myData) {
    std::vector<FriendData>& rows = follow ? *follow : follow.emplace();
    // The check reads the rows, not myData, so only a row with the logged-in id prevents a second
    // add.
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [](const FriendData& row) { return row.isOwn(); });
    if (!listed) {
        rows.push_back(myData);
    }
}

}  // namespace Brevant::Data::Record::Friend
