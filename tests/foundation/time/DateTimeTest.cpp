/*
 * Exercises DateTime and TimeSpan: calendar fields against ticks, rounding, custom format
 * patterns, exact parsing and conversion between universal and local time. Results that depend on
 * the device's zone are checked under a ScopedTimeZone, so they do not vary with the machine that
 * runs the tests.
 */
#include "foundation/time/DateTime.h"

#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"

namespace {

using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::TimeSpan;

TEST(DateTimeTest, CalendarFieldsAndTicksAgree) {
    DateTime epoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    DateTime leap(2024, 2, 29, 23, 59, 58, 123);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Millisecond(), 123);
    EXPECT_EQ(leap.DayOfWeek(), Solvane::DayOfWeek::Thursday);
    // January's 31 days plus 29 make day 60.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Solvane::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)) << "day clamped to the month";
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Ticks count up from 0 at the start of year 1, so a negative count has no date.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST(DateTimeTest, FractionalArithmeticRoundsToMilliseconds) {
    DateTime base(2020, 1, 1);
    // A second has 10,000,000 ticks. 1.0004 s is 1000.4 ms and rounds to 1000 ms; 1.0006 s rounds
    // up to 1001 ms, which is 10,010,000 ticks.
    EXPECT_EQ((base.AddSeconds(1.0004) - base).Ticks(), 10'000'000);
    EXPECT_EQ((base.AddSeconds(1.0006) - base).Ticks(), 10'010'000);
    EXPECT_EQ(TimeSpan(1, 23, 0, 0).Days(), 1);
    // Minus 90 seconds is minus 1 minute and minus 30 seconds; flooring would give -2.
    EXPECT_EQ(TimeSpan(-TimeSpan(0, 0, 1, 30)).Minutes(), -1)
        << "components of a negative span truncate to zero";
}

TEST(DateTimeTest, FormatsWithCustomPatterns) {
    DateTime value(2019, 1, 1, 3, 4, 5, 60, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* culture;
        const char* expected;
    } cases[] = {
        {"yyyy/MM/dd", "", "2019/01/01"},
        {"M/d(ddd) HH:mm", "ja-JP", "1/1(火) 03:04"},
        {"ddd, d MMM yyyy HH':'mm':'ss zzz", "", "Tue, 1 Jan 2019 03:04:05 +00:00"},
        {"dddd MMMM yy", "", "Tuesday January 19"},
        {"h:mm tt fff", "", "3:04 AM 060"},
        {"\\y'yy'\"MM\"", "", "yyyMM"},
    };
    // The last pattern covers the three ways to make pattern letters literal: a backslash, single
    // quotes and double quotes. Its y and M letters therefore come out as text and not as year or
    // month.
    for (const Case& c : cases) {
        EXPECT_EQ(value.ToString(c.format, Solvane::CultureInfo::Get(c.culture)), c.expected) << c.format;
    }
}

TEST(DateTimeTest, ServerTimeHeaderPatternParsesExactlyIntoLocalTime) {
    TestSupport::ScopedTimeZone zone("UTC");
    const char* pattern = "ddd, d MMM yyyy HH':'mm':'ss zzz";
    // Noon at +09:00 is 03:00 universal time, and with the zone held at UTC that is the local time
    // too.
    DateTime parsed = DateTime::ParseExact("Tue, 1 Jan 2019 12:00:00 +09:00", pattern);
    EXPECT_EQ(parsed, DateTime(2019, 1, 1, 3, 0, 0));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    EXPECT_TRUE(DateTime::TryParseExact("Tue, 15 Jan 2019 12:00:00 -01:30", pattern));

    // The whole text must fit the pattern. The weekday has to agree with the date as well: 1
    // January 2019 was a Tuesday, so "Wed" is refused.
    for (const char* bad : {"Tue, 1 Jan 2019 12:00:00 GMT", "1 Jan 2019 12:00:00 +09:00",
                            "Tue, 1 Jan 2019 12:00:00 +09:00 extra", "Wed, 1 Jan 2019 12:00:00 +09:00",
                            "Tue, 1 Jan 2019 24:00:00 +09:00", "Tue, 1 Foo 2019 12:00:00 +09:00"}) {
        EXPECT_FALSE(DateTime::TryParseExact(bad, pattern)) << bad;
    }
    EXPECT_THROW(DateTime::ParseExact("nonsense", pattern), std::invalid_argument);
}

TEST(DateTimeTest, KindConversionsFollowTheDeviceZone) {
    TestSupport::ScopedTimeZone zone("Asia/Tokyo");
    DateTime utc(2020, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2020, 6, 1, 9, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2020, 6, 1, 9, 0, 0).ToUniversalTime(), utc) << "unspecified counts as local";
    EXPECT_EQ(local.ToString("zzz"), "+09:00");
}

TEST(DateTimeTest, ZoneConversionsStopAtTheEndsOfTheCalendar) {
    TestSupport::ScopedTimeZone zone("Asia/Tokyo");
    // Tokyo is nine hours ahead, so these two conversions would leave the calendar at its lower
    // and upper end; the result stays at the limit instead of throwing or wrapping.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
    // New York is behind universal time, so the same limits are now reached by the opposite
    // conversions.
    TestSupport::ScopedTimeZone west("America/New_York");
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(0, DateTimeKind::Utc).ToLocalTime().Ticks(), 0);
}

}  // namespace
