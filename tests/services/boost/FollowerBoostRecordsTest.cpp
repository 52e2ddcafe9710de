/*
 * Checks the time left of a follower boost, its text and whether it still runs, and the lookup of
 * a friend's helper member. The time tests hold the clock still, set the server time to a fixed
 * moment and place boostTime relative to it, so the differences are exact. MyBoost and UserInfo
 * have to give the same text for the same time left.
 */
#include "services/boost/FollowerBoostRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "foundation/time/TimeSpan.h"
#include "support/TestCatalogs.h"

namespace {
namespace FollowerBoostRecordsTests {

using Brevant::Data::Record::FollowerBoost::MyBoost;
using Brevant::Data::Record::FollowerBoost::UserInfo;
using Solvane::DateTime;
using Solvane::TimeSpan;

class FollowerBoostTimeTest : public ::testing::Test {
protected:
    // The clock held still, so that every read of "now" is the same moment.
    void SetUp() override {
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Http::Util::ServerTime::SetNow(now);
    }

    const DateTime now{2024, 5, 1, 12, 0, 0, Solvane::DateTimeKind::Local};
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_LOCALES_DIR};
};

struct TimeLeftCase {
    const char* name;
    TimeSpan left;
    bool isBoost;
    const char* text;
};

TEST_F(FollowerBoostTimeTest, TimeLeftCountsWholeMinutesFromAMinuteOnAndEndsAtZero) {
    // Hours are folded into minutes and seconds dropped: 1:01:59 gives 61, not 62. Below 60
    // seconds the text has no number, and it is the same for 59.9 seconds left as for a boost
    // already over, so only IsBoost tells those apart.
    const std::vector<TimeLeftCase> cases = {
        {"59.9 seconds", TimeSpan::FromMilliseconds(59'900), true, "残りわずか"},
        {"exactly 60 seconds", TimeSpan(0, 1, 0), true, "残り1分"},
        {"61 minutes 59 seconds", TimeSpan(1, 1, 59), true, "残り61分"},
        {"ending now", TimeSpan::Zero(), false, "残りわずか"},
        {"ended a minute ago", -TimeSpan(0, 1, 0), false, "残りわずか"},
    };
    for (const TimeLeftCase& c : cases) {
        MyBoost mine;
        mine.boostTime = now + c.left;
        UserInfo friendBoost;
        friendBoost.boostTime = now + c.left;
        // The time left is not clamped at zero: a boost that ended a minute ago gives minus one
        // minute.
        EXPECT_EQ(mine.LastTime(), c.left) << c.name;
        EXPECT_EQ(mine.IsBoost(), c.isBoost) << c.name;
        EXPECT_EQ(mine.LastTimeString(), c.text) << c.name;
        EXPECT_EQ(friendBoost.boostTimeString(), c.text) << c.name;
    }
}

TEST_F(FollowerBoostTimeTest, TimeLeftIsReadFromTheClockOnEveryCall) {
    MyBoost mine;
    mine.boostTime = now + TimeSpan(0, 3, 0);
    EXPECT_EQ(mine.LastTimeString(), "残り3分");
    // Three minutes less 2:30 leaves 30 seconds, so the number disappears from the text while the
    // boost still runs.
    Solvane::Http::Util::ServerTime::SetNow(now + TimeSpan(0, 2, 30));
    EXPECT_EQ(mine.LastTimeString(), "残りわずか");
    EXPECT_TRUE(mine.IsBoost());
}

// A member table with the one lookup the records use.
struct MemberRow {
    std::int32_t memberMstId = 0;
};
struct MemberTable {
    // An unknown key gives nullopt, which memberMst hands on to its caller.
    std::optional<MemberRow> GetSingleData(std::int32_t key) const {
        return key == 1001 ? std::optional<MemberRow>(MemberRow{1001}) : std::nullopt;
    }
};

TEST(FollowerBoostMemberTest, TheHelperMemberIsLookedUpByItsSupportId) {
    UserInfo known;
    known.supportId = 1001;
    UserInfo unknown;
    unknown.supportId = 5;
    ASSERT_TRUE(known.memberMst(MemberTable{}).has_value());
    EXPECT_EQ(known.memberMst(MemberTable{})->memberMstId, 1001);
    EXPECT_FALSE(unknown.memberMst(MemberTable{}).has_value());
}

}  // namespace FollowerBoostRecordsTests
}  // namespace
