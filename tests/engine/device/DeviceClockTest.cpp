/*
 * Checks DeviceClock's UTC time, its local time and the hooks that freeze, advance or fix them for
 * tests. Local time is UTC plus the zone offset of that instant, so the tests set TZ to known
 * rules and compare a winter with a summer moment. The fixture saves TZ before a test and restores
 * it afterwards.
 */
#include "engine/device/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Session.h"

namespace {

using namespace std::chrono_literals;
using Engine::DeviceClock;

// 2024-01-15 12:00:00 and 2024-07-15 12:00:00 UTC.
const DeviceClock::TimePoint kWinter{std::chrono::sys_days{2024y / 1 / 15} + 12h};
// Half a year from kWinter, so a zone with daylight saving gives the two moments different
// offsets.
const DeviceClock::TimePoint kSummer{std::chrono::sys_days{2024y / 7 / 15} + 12h};

class DeviceClockTest : public ::testing::Test {
protected:
    void TearDown() override { setZone(savedZone_); }

    static std::optional<std::string> currentZone() {
        const char* zone = std::getenv("TZ");
        return zone ? std::optional<std::string>(zone) : std::nullopt;
    }

    static void setZone(const std::optional<std::string>& zone) {
        if (zone) {
            ::setenv("TZ", zone->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    std::optional<std::string> savedZone_ = currentZone();
};

TEST_F(DeviceClockTest, FrozenClockMovesOnlyWhenAdvanced) {
    DeviceClock::FreezeForTests(kWinter);
    EXPECT_EQ(DeviceClock::UtcNow(), kWinter);
    EXPECT_EQ(DeviceClock::UtcNow(), kWinter);
    DeviceClock::AdvanceForTests(90min);
    DeviceClock::AdvanceForTests(-30min);
    // 90 minutes forward and 30 back leave one hour.
    EXPECT_EQ(DeviceClock::UtcNow(), kWinter + 1h);
}

TEST_F(DeviceClockTest, AdvanceShiftsTheRealClock) {
    DeviceClock::AdvanceForTests(24h * 365);
    auto shifted = DeviceClock::UtcNow() - std::chrono::system_clock::now();
    // The two clocks are read one after the other, so a day of leeway is allowed on both sides.
    EXPECT_GT(shifted, 24h * 364);
    EXPECT_LT(shifted, 24h * 366);
}

TEST_F(DeviceClockTest, LocalTimeFollowsTheZoneRulesOfEachInstant) {
    // POSIX zone text counts hours west of UTC as positive: EST5 is UTC-5 and JST-9 is UTC+9.
    // Daylight time here runs from the second Sunday of March to the first Sunday of November.
    setZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DeviceClock::ZoneOffsetAt(kWinter), -5h);
    EXPECT_EQ(DeviceClock::ZoneOffsetAt(kSummer), -4h);

    DeviceClock::FreezeForTests(kSummer);
    EXPECT_EQ(DeviceClock::ZoneOffset(), -4h);
    EXPECT_EQ(DeviceClock::LocalNow(), kSummer - 4h);

    setZone("JST-9");
    EXPECT_EQ(DeviceClock::LocalNow(), kSummer + 9h);
}

TEST_F(DeviceClockTest, FixedZoneOffsetForTests) {
    setZone("JST-9");
    DeviceClock::SetZoneOffsetForTests(-150min);
    DeviceClock::FreezeForTests(kWinter);
    EXPECT_EQ(DeviceClock::ZoneOffsetAt(kSummer), -150min);
    // 12:00 UTC less two and a half hours is 09:30, although TZ still says nine hours ahead.
    EXPECT_EQ(DeviceClock::LocalNow(), kWinter - 150min);

    Engine::Session next;
    EXPECT_EQ(DeviceClock::ZoneOffset(), 9h) << "a new session reads the real zone";
}

}  // namespace
