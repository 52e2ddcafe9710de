/*
 * Checks the small members that turn a raw number or id from a service record into an answer:
 * flags, a stage's clear count, a Twitter status and a member lookup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "services/ITwitterError.h"
#include "services/basic/BasicDataRecords.h"
#include "services/boost/FollowerBoostRecords.h"
#include "services/daily/DailyMissionRecord.h"
#include "services/twitter/FriendSnsFollowDataRecord.h"
#include "services/twitter/TwitterMessages.h"

namespace {
namespace ComputedMembersTests {

using Brevant::Data::Service::DailyMission::DailyMissionRecord;
using Brevant::Data::TypeMap::ITwitterErrorExtension;
using Brevant::Data::TypeMap::Basic::StageMissionRecord;

// A raw value and whether the member under test should answer true for it.
struct FlagCase {
    std::int32_t value;
    bool counts;
};

// The comparison is with 1 exactly: 2 and -1 do not count, though both are non-zero.
TEST(ComputedMembersTest, OnlyOneMarksADailyMissionReceivedOrClear) {
    for (const FlagCase& c : std::vector<FlagCase>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        DailyMissionRecord mission;
        mission.receivedFlag = c.value;
        mission.isEnabled = c.value;
        EXPECT_EQ(mission.IsReceived(), c.counts) << c.value;
        EXPECT_EQ(mission.IsClear(), c.counts) << c.value;
    }
}

// Unlike the daily flag, 2 counts here, so the two rules must not be merged.
TEST(ComputedMembersTest, AnyCountAboveZeroClearsAStageMission) {
    for (const FlagCase& c : std::vector<FlagCase>{{-1, false}, {0, false}, {1, true}, {2, true}}) {
        StageMissionRecord mission;
        mission.isClear = c.value;
        EXPECT_EQ(mission.IsClear(), c.counts) << c.value;
    }
}

// Even 0, the value of a field left empty, counts as lost. The search result holds its code one
// level deeper, in searchTwitterLinkUser, and must give the same answer.
TEST(ComputedMembersTest, AnyStatusButTwoHundredIsALostAuthorisation) {
    for (const FlagCase& c : std::vector<FlagCase>{{200, false}, {401, true}, {0, true}, {500, true}}) {
        Brevant::Data::Record::FollowerBoost::FollowerBoostListRecord list;
        list.twitterErrorCode = c.value;
        Brevant::Data::TypeMap::Twitter::LinkTwitterRes link;
        link.twitterErrorCode = c.value;
        Brevant::Data::TypeMap::Twitter::SearchTwitterLinkUserRes search;
        search.searchTwitterLinkUser.twitterErrorCode = c.value;
        EXPECT_EQ(ITwitterErrorExtension::IsUnauthorized(list), c.counts) << c.value;
        EXPECT_EQ(ITwitterErrorExtension::IsUnauthorized(link), c.counts) << c.value;
        EXPECT_EQ(search.IsTwitterLinkLost(), c.counts) << c.value;
    }
}

// Holds a single entry, 7, so a lookup by another key gives nullopt.
struct MemberTable {
    std::optional<std::int32_t> GetSingleData(std::int32_t key) const {
        return key == 7 ? std::optional<std::int32_t>(7) : std::nullopt;
    }
};

// The two ids differ at first: 7 is in the table and 9 is not, so a lookup by userId would find
// nothing.
TEST(ComputedMembersTest, AFoundPlayersHelperIsLookedUpByItsSupportDataId) {
    Brevant::Data::Record::Friend::TwitterFriendData found;
    found.supportDataId = 7;
    found.userId = 9;
    EXPECT_EQ(found.memberMst(MemberTable{}), 7);
    found.supportDataId = 9;
    EXPECT_EQ(found.memberMst(MemberTable{}), std::nullopt) << "the helper's id, not the player's";
}

}  // namespace ComputedMembersTests
}  // namespace
