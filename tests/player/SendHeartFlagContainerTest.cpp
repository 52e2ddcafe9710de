/*
 * Checks the rule for who can be sent a heart: a player must be followed, and the last heart must
 * lie more than 24 hours back. The container keeps one row per player with a following flag and
 * the time of the last heart. Unfollowing clears the flag but keeps the row, so following again
 * cannot shorten the wait.
 */
#include "player/SendHeartFlagContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/time/TimeSpan.h"
#include "storage/master/MasterQueryFixture.h"

namespace {
namespace SendHeartFlagTests {

using Brevant::App::ClientData::SendHeartFlagContainer;
using Brevant::Data::TypeMap::Basic::First::FriendFollower;
using Solvane::TimeSpan;

FriendFollower follower(std::int32_t id, Solvane::DateTime sent) {
    FriendFollower f;
    f.followId = id;
    f.sendHeartTime = sent;
    return f;
}

class SendHeartFlagContainerTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        flags.Init();
    }

    SendHeartFlagContainer flags;
};

TEST_F(SendHeartFlagContainerTest, AHeartCanGoToAFollowedPlayerOncePer24Hours) {
    struct Case {
        const char* name;
        TimeSpan sinceLastHeart;
        bool following;
        bool sendable;
    };
    // The limit itself does not count as elapsed: at exactly 24 hours the answer is still no, and
    // one second later it is yes.
    const std::vector<Case> cases = {
        {"23 hours ago", TimeSpan(23, 0, 0), true, false},
        {"exactly a day ago", TimeSpan(24, 0, 0), true, false},
        {"a day and a second ago", TimeSpan(24, 0, 1), true, true},
        {"25 hours ago", TimeSpan(25, 0, 0), true, true},
        {"two days ago, no longer followed", TimeSpan(48, 0, 0), false, false},
    };
    for (const Case& c : cases) {
        flags.CreateFlags({follower(9, now - c.sinceLastHeart)});
        if (!c.following) {
            flags.RemoveUser(9);
        }
        EXPECT_EQ(flags.IsExistSendableUser(), c.sendable) << c.name;
    }
    flags.CreateFlags({});
    EXPECT_FALSE(flags.IsExistSendableUser()) << "nobody followed";
}

TEST_F(SendHeartFlagContainerTest, FollowChangesKeepTheTimeOfTheLastHeart) {
    const Solvane::DateTime yesterdayNoon = now - TimeSpan(30, 0, 0);
    flags.CreateFlags({follower(1, now), follower(2, yesterdayNoon)});
    flags.RemoveUser(2);
    // An id without a row is accepted and changes nothing.
    flags.RemoveUser(-1);
    EXPECT_FALSE(flags.IsExistSendableUser());
    flags.AddUser(2);
    ASSERT_NE(flags.GetSingleByPrimaryKey(2), nullptr);
    EXPECT_EQ(flags.GetSingleByPrimaryKey(2)->sentHeartTime, yesterdayNoon)
        << "followed again, old send time";
    EXPECT_TRUE(flags.IsExistSendableUser());

    flags.UpdateSendTime(2);
    EXPECT_FALSE(flags.IsExistSendableUser()) << "a heart just went";

    // Player 1 already has a row and player 3 does not, so the table grows from two rows to three.
    // The new row starts at the minimum time, which is more than 24 hours ago.
    flags.AddUsers({3, 1});
    EXPECT_EQ(flags.TableCache()->size(), 3u);
    EXPECT_EQ(flags.GetSingleByPrimaryKey(3)->sentHeartTime, Solvane::DateTime::MinValue());
    EXPECT_TRUE(flags.IsExistSendableUser()) << "a newly followed player can have a heart at once";
    flags.RemoveAllUser();
    EXPECT_FALSE(flags.IsExistSendableUser());

    Brevant::Data::Record::Friend::FriendData listed;
    listed.userId = 3;
    // The call before this one unfollowed all three players, so it is the check that turns player
    // 3 back on. Players missing from the list stay unfollowed and keep their rows.
    flags.CheckFollowingList({listed});
    EXPECT_FALSE(flags.GetSingleByPrimaryKey(1)->isFollowing);
    EXPECT_FALSE(flags.GetSingleByPrimaryKey(2)->isFollowing);
    EXPECT_TRUE(flags.GetSingleByPrimaryKey(3)->isFollowing);
    EXPECT_EQ(flags.TableCache()->size(), 3u) << "nothing added or removed";
}

}  // namespace SendHeartFlagTests
}  // namespace
