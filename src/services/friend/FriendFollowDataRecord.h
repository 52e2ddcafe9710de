#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/friend/FriendData.h"

namespace Brevant::Data::Record::Friend {

// The players the player follows, as the follow list and the friend ranking show them.
struct FriendFollowDataRecord {
    std::optional<std::vector<FriendData>> follow;  // unset when the server sent no list
    std::int32_t isMyTwitter = 0;
    Solvane::DateTime lastSendTime;
    FriendCount count;
    std::int32_t errCode = 0;  // 2: the player's social-network link no longer works

    // The player's own row joins the list as its last row unless some row is already the player's; an
    // unset list becomes an empty one first.
    void AddMyData(const FriendData& myData);

    SOLVANE_RECORD(FriendFollowDataRecord, follow, isMyTwitter, lastSendTime, count, errCode)
};

}  // namespace Brevant::Data::Record::Friend
