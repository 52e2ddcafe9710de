#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/records/AppRecordBase.h"

namespace Brevant::Data::Record::Friend {

// One game player found among the player's social-network follows.
struct TwitterFriendData {
    std::int32_t userId = 0;
    std::string name;
    Solvane::DateTime lastLoginTime;
    std::int32_t star = 0;
    std::int32_t supportDataId = 0;  // the helper member's master id
    std::int32_t memberLevel = 0;
    std::int32_t titleId = 0;
    std::int32_t isTwitter = 0;  // 1 when the player has a linked social-network account
    std::string twitterName;
    std::string twitterIconUrl;

    // The helper member's master row from the member table given; none when the table has no such row.
    template <class MemberTable>
    auto memberMst(const MemberTable& memberTable) const {
        return memberTable.GetSingleData(supportDataId);
    }

    SOLVANE_RECORD(TwitterFriendData, userId, name, lastLoginTime, star, supportDataId, memberLevel, titleId,
                   isTwitter, twitterName, twitterIconUrl)
};

// The players the server found through the player's social-network follows.
struct FriendSnsFollowDataRecord : AppRecordBase {
    std::vector<TwitterFriendData> memberList;
    std::int32_t followCount = 0;
    std::int32_t twitterErrorCode = 0;

    SOLVANE_RECORD(FriendSnsFollowDataRecord, memberList, followCount, twitterErrorCode)
};

}  // namespace Brevant::Data::Record::Friend
