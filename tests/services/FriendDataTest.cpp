/*
 * Checks what a friend row derives from its raw integers: whether it is the player's own, whether
 * a heart can be or has been sent, whether it is a follower, and which member its helper is.
 * Ownership comes from comparing the row's user id with the id held in DorroUserInfo, so that id
 * is set before any row is asked.
 */
#include "services/friend/FriendData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "network/wire/DorroUserInfo.h"

namespace {
namespace FriendDataTests {

using Brevant::Data::Record::Friend::FriendData;

struct HeartCase {
    std::uint32_t userId;
    std::int32_t lifeSend;
    bool canSend;
    bool hasSent;
};

TEST(FriendDataTest, TheOwnRowNeverTakesAHeartAndOnlyZeroAndOneAreHeartStates) {
    Solvane::Http::DorroUserInfo::SetUserId(4321);
    const std::vector<HeartCase> cases = {
        {77, 1, true, false},   {77, 0, false, true},    {77, 2, false, false},
        {77, -1, false, false}, {4321, 1, false, false}, {4321, 0, false, false},
    };
    // lifeSend 1 and 0 each answer true for user 77, so the two 4321 rows show that ownership
    // overrules both states.
    for (const HeartCase& c : cases) {
        FriendData listed;
        listed.userId = c.userId;
        listed.lifeSend = c.lifeSend;
        EXPECT_EQ(listed.isOwn(), c.userId == 4321) << c.userId;
        EXPECT_EQ(listed.CanSendHeart(), c.canSend) << c.userId << " lifeSend " << c.lifeSend;
        EXPECT_EQ(listed.HasSentHeart(), c.hasSent) << c.userId << " lifeSend " << c.lifeSend;
    }
}

TEST(FriendDataTest, OnlyOneMarksAFollowerAndTheHelperIsLookedUpByItsMemberId) {
    // memberMst accepts whatever type offers this lookup, so a local struct knowing one key is
    // enough.
    struct MemberTable {
        std::optional<std::int32_t> GetSingleData(std::int32_t key) const {
            return key == 1001 ? std::optional<std::int32_t>(key) : std::nullopt;
        }
    };
    FriendData listed;
    listed.supportDataId = 1001;
    for (const auto& [value, follows] :
         std::vector<std::pair<std::int32_t, bool>>{{0, false}, {1, true}, {2, false}}) {
        listed.isFollower = value;
        EXPECT_EQ(listed.IsFollower(), follows) << value;
    }
    EXPECT_EQ(listed.memberMst(MemberTable{}), 1001);
    listed.supportDataId = 3;
    EXPECT_EQ(listed.memberMst(MemberTable{}), std::nullopt);
}

}  // namespace FriendDataTests
}  // namespace
