#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"

namespace Brevant::Data::Record::Friend {

// One listed player of the friend lists and rankings; the player's own ranking row is one too.
struct FriendData {
    std::uint32_t userId = 0;
    std::string name;
    Solvane::DateTime lastLoginTime;
    std::int32_t star = 0;
    std::int32_t supportDataId = 0;  // the helper member's master id
    std::int32_t memberLevel = 0;
    std::int32_t skillPassiveLevel = 0;
    std::int32_t titleId = 0;
    std::uint64_t highScore = 0;
    std::int32_t isTwitter = 0;
    std::int32_t isTwitterFollowed = 0;
    std::int32_t lifeSend = 0;  // 1: a heart can be sent now, 0: one was sent
    std::int32_t lifeSendLatency = 0;
    std::int32_t isFollower = 0;

    // The helper member's master row from the member table given; none when the table has no such row.
    template <class MemberTable>
    auto memberMst(const MemberTable& memberTable) const {
        return memberTable.GetSingleData(supportDataId);
    }
    // The logged-in player's own row.
    bool isOwn() const;
    // Never on the own row; any heart state but 1 and 0 is neither.
    bool CanSendHeart() const { return !isOwn() && lifeSend == 1; }
    bool HasSentHeart() const { return !isOwn() && lifeSend == 0; }
    bool IsFollower() const { return isFollower == 1; }

    SOLVANE_RECORD(FriendData, userId, name, lastLoginTime, star, supportDataId, memberLevel,
                   skillPassiveLevel, titleId, highScore, isTwitter, isTwitterFollowed, lifeSend,
                   lifeSendLatency, isFollower)
};

struct FriendCount {
    std::int32_t follow = 0;
    std::int32_t follower = 0;
    std::int32_t block = 0;

    SOLVANE_RECORD(FriendCount, follow, follower, block)
};

}  // namespace Brevant::Data::Record::Friend
