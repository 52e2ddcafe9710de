/*
 * Follows the server clock from a response header to ServerTime::Now. A header handed to
 * ServerTimeUpdator sets the clock, which then advances by monotonic elapsed time and ignores
 * changes to the device clock. Until a header has been accepted, Now falls back to the device
 * clock and logs a warning at each read.
 */
#include "foundation/time/ServerTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/loop/Time.h"
#include "network/api/ServerTimeUpdator.h"
#include "support/ScopedTimeZone.h"

namespace {

using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::Http::Util::ServerTime;
using Solvane::Http::Util::ServerTimeUpdator;

// Collects warnings through its own log sink and holds the zone at UTC, so header times convert to
// the same local time on any machine.
class ServerTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Exact comparisons below need the elapsed time to move only when a test moves it.
        Engine::MonotonicClock::FreezeForTests();
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // is destroyed; a later log line would otherwise write into a dead object.
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    void TearDown() override { Engine::Log::SetSink(previousSink); }

    // Passes a header value along the path a server response takes, instead of setting ServerTime
    // directly.
    static void answer(const std::string& value) { ServerTimeUpdator().Handle({{"X-SERVERTIME", value}}); }

    TestSupport::ScopedTimeZone zone{"UTC"};
    Engine::Log::Sink previousSink;
    std::vector<std::string> warnings;
};

TEST_F(ServerTimeTest, BeforeAnyHeaderItIsTheDeviceClockWithAWarningPerRead) {
    // The device clock is not frozen here, so the result is checked to lie between two readings of
    // it.
    const DateTime before = DateTime::Now();
    const DateTime now = ServerTime::Now();
    // The second read is there for its warning: the message must come once per read, not once per
    // session.
    ServerTime::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, DateTime::Now());
    EXPECT_EQ(warnings, (std::vector<std::string>(2, "[http] ServerTime.Now is not initialized yet")));
    EXPECT_FALSE(ServerTime::IsSet());
    EXPECT_EQ(ServerTime::Type(), ServerTime::TimeCopType::Travel);
}

TEST_F(ServerTimeTest, RunsOnFromTheHeaderByMonotonicElapsedTime) {
    answer("Tue, 1 Jan 2019 12:00:00 +09:00");
    Engine::MonotonicClock::AdvanceForTests(90.0);
    const DateTime now = ServerTime::Now();
    // Noon at +09:00 is 03:00 universal time, and the 90 seconds of elapsed time bring it to
    // 03:01:30.
    EXPECT_EQ(now, DateTime(2019, 1, 1, 3, 1, 30));
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ServerTimeTest, SettingTheDeviceClockDoesNotMoveIt) {
    answer("Tue, 1 Jan 2019 12:00:00 +09:00");
    Engine::DeviceClock::AdvanceForTests(std::chrono::hours(1));
    const DateTime now = ServerTime::Now();
    EXPECT_LT(now - DateTime(2019, 1, 1, 3, 0, 0), Solvane::TimeSpan(0, 0, 1));
}

TEST_F(ServerTimeTest, OnlyExactHeadersChangeTheClock) {
    answer("Tue, 1 Jan 2019 12:00:00 +09:00");
    const char* ignored[] = {
        "Tue, 1 Jan 2019 12:00:00 GMT",          "1 Jan 2019 12:00:00 +09:00",
        "Tue, 1 Jan 2019 12:00:00 +09:00 extra", "Tue, 01 Jan 19 12:00:00 +09:00",
        "Tue, 1 Jan 2019 24:00:00 +09:00",       "",
    };
    // Elapsed time stands still, so a refused header must leave the clock at exactly 03:00:00. An
    // accepted one would show in the comparison or in those that follow.
    for (const char* value : ignored) {
        answer(value);
        EXPECT_EQ(ServerTime::Now(), DateTime(2019, 1, 1, 3, 0, 0)) << value;
    }
    ServerTimeUpdator().Handle(std::map<std::string, std::string>{{"X-OTHER", "x"}});
    EXPECT_EQ(ServerTime::Now(), DateTime(2019, 1, 1, 3, 0, 0));

    // 08:15 at -02:30 is 10:45 universal time.
    answer("Wed, 20 Mar 2024 08:15:00 -02:30");
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 3, 20, 10, 45, 0)) << "the newest header replaces the clock";
}

TEST_F(ServerTimeTest, AHeaderAtElapsedTimeZeroStillSetsTheClock) {
    // The header is the elapsed-time base's first reading in the session, so it arrives at exactly 0.
    answer("Tue, 1 Jan 2019 00:00:00 +00:00");
    // Zero is a valid elapsed-time reading, so it cannot double as the mark for a clock that was
    // never set.
    EXPECT_TRUE(ServerTime::IsSet());
    EXPECT_LT(ServerTime::Now() - DateTime(2019, 1, 1, 0, 0, 0), Solvane::TimeSpan(0, 0, 1));
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
