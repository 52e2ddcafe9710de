/*
 * Checks the date helpers that game screens and requests rely on: ranges, day and month tests,
 * Unix conversions, Japan-day comparison, remaining-time and time-since texts, and the stamp that
 * SetToken puts on a request. Most cases are offsets from now_, the moment the fixture gives to
 * ServerTime, which DateUtil::Now reads back. Tests that depend on the device's zone set its
 * offset themselves. Expected texts are Japanese unless a test switches the culture.
 */
#include "foundation/time/DateUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/loop/Time.h"
#include "foundation/LocalizationFixture.h"
#include "foundation/extensions/RequestExtension.h"
#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/ServerTime.h"
#include "services/AppReqWithExecTime.h"

namespace {

using Brevant::Common::Utility::DateUtil;
using Brevant::Extensions::DateTimeExtension;
using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::TimeSpan;
using Solvane::Http::Util::ServerTime;

// The smallest step a DateTime can make, used to land just before or just after a boundary.
constexpr int64_t kTick = 1;

// The server clock set to a Friday noon and held there: the elapsed-time base does not move during a
// test, so "now" is the same moment at every read. The device is on universal time.
class DateUtilTest : public TestSupport::LocalizationFixture {
protected:
    // The elapsed-time base has to be frozen before SetNow, since the server clock runs on from
    // there by elapsed time; otherwise Now would drift away from now_ and the tick-exact
    // comparisons would fail. The closing assertion stops a test early if the clock does not hold.
    void SetUp() override {
        LocalizationFixture::SetUp();
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::seconds(0));
        Engine::MonotonicClock::FreezeForTests();
        Engine::MonotonicClock::AdvanceForTests(1.0);
        ServerTime::SetNow(now_);
        ASSERT_EQ(DateUtil::Now(), now_);
    }

    // With the zone offset at 0 this is Unix time 1710504000, the number the tests below use for
    // the same moment.
    const DateTime now_{2024, 3, 15, 12, 0, 0, DateTimeKind::Local};
};

TEST_F(DateUtilTest, RangesIncludeOrExcludeTheirEnds) {
    const TimeSpan hour(1, 0, 0);
    struct Case {
        DateTime from;
        DateTime to;
        bool inRange;
        bool bothValid;
    } cases[] = {
        {now_, now_ + hour, true, false},
        {now_ - hour, now_, true, false},
        {now_.AddTicks(-kTick), now_.AddTicks(kTick), true, true},
        {now_.AddTicks(kTick), now_ + hour, false, false},
        {now_ - hour, now_.AddTicks(-kTick), false, false},
    };
    // IsRange counts both ends, while AreBothDatesValid leaves them out. A period that starts
    // exactly now is therefore in range but not valid for the second check, and one tick earlier
    // makes it pass both.
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtil::IsRange(c.from, c.to), c.inRange) << c.from.ToString("HH:mm:ss.fffffff");
        EXPECT_EQ(DateUtil::AreBothDatesValid(c.from, c.to), c.bothValid)
            << c.from.ToString("HH:mm:ss.fffffff");
    }
    EXPECT_FALSE(DateUtil::IsPastDate(now_));
    EXPECT_FALSE(DateUtil::IsFutureDate(now_));
    EXPECT_TRUE(DateUtil::IsPastDate(now_.AddTicks(-kTick)));
    EXPECT_TRUE(DateUtil::IsFutureDate(DateTime::SpecifyKind(now_.AddTicks(kTick), DateTimeKind::Utc)))
        << "comparisons use the ticks only";
}

TEST_F(DateUtilTest, DaysMonthsAndTheEndOfToday) {
    DateTime midnight = now_.Date();
    EXPECT_TRUE(DateUtil::IsToday(midnight));
    EXPECT_FALSE(DateUtil::IsToday(midnight.AddTicks(-kTick)));
    EXPECT_FALSE(DateUtil::IsToday(midnight.AddDays(1)));
    DateTime latest = DateUtil::GetTodayLatestTime();
    // The last moment of a day is one tick before the next midnight, so it still counts as today
    // while midnight itself does not.
    EXPECT_EQ(latest, midnight.AddDays(1).AddTicks(-kTick));
    EXPECT_TRUE(DateUtil::IsToday(latest));
    EXPECT_TRUE(DateUtil::IsThisMonth(DateTime(2024, 3, 1)));
    EXPECT_TRUE(DateUtil::IsThisMonth(DateTime(2024, 3, 31, 23, 59, 59)));
    // The year is compared too, so March of another year is not this month.
    EXPECT_FALSE(DateUtil::IsThisMonth(DateTime(2023, 3, 15)));
    EXPECT_FALSE(DateUtil::IsThisMonth(DateTime(2024, 4, 1)));
    EXPECT_EQ(DateUtil::GetElapsedTimeSince(now_ - TimeSpan(2, 0, 0)), TimeSpan(2, 0, 0));
    EXPECT_DOUBLE_EQ(DateUtil::ConvertElapsedTimeInDays(TimeSpan(36, 0, 0)), 1.5);
    EXPECT_DOUBLE_EQ(DateUtil::ConvertElapsedTimeInHours(TimeSpan(0, 90, 0)), 1.5);
}

TEST_F(DateUtilTest, FixedDates) {
    // The limit itself is still an ordinary date; a date counts as infinite from one tick later.
    EXPECT_FALSE(DateUtil::IsInfinite(DateTime(2030, 1, 1)));
    EXPECT_TRUE(DateUtil::IsInfinite(DateTime(2030, 1, 1).AddTicks(kTick)));
    // The epoch start is 09:00 and not midnight because Unix time 0 is read as Japan time, nine
    // hours ahead. The kind plays no part in the comparison.
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        EXPECT_TRUE(DateUtil::IsEpochStart(DateTime(1970, 1, 1, 9, 0, 0, kind)));
    }
    EXPECT_FALSE(DateUtil::IsEpochStart(DateTime(1970, 1, 1, 9, 0, 0).AddTicks(kTick)));
    EXPECT_FALSE(DateUtil::IsEpochStart(DateTime(1970, 1, 1, 0, 0, 0)));
}

TEST_F(DateUtilTest, UnixConversions) {
    DateTime zero = DateUtil::UnixTimeToDateTime(0);
    EXPECT_EQ(zero, DateTime(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(zero.Kind(), DateTimeKind::Utc);
    // UnixTimeToDateTime adds nine hours but marks the result as universal. DateTimeToUnixTime
    // takes that mark at its word, so the nine hours remain: 9 * 3600 = 32400.
    EXPECT_EQ(DateUtil::DateTimeToUnixTime(zero), 32400) << "the two conversions are not inverse";
    EXPECT_EQ(DateUtil::UnixTimeToDateTime(1.5), zero.AddMilliseconds(1500));
    // The date lies 1.5 s before the epoch; flooring would give -2 instead of -1.
    EXPECT_EQ(
        DateUtil::DateTimeToUnixTime(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddMilliseconds(-1500)),
        -1)
        << "the fraction is cut toward zero";

    Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(9));
    DateTime tokyoNewYear(2019, 1, 1, 9, 0, 0, DateTimeKind::Local);
    // 09:00 local at an offset of nine hours is midnight universal time on 1 January 2019, which
    // is 1546300800.
    EXPECT_EQ(DateUtil::DateTimeToUnixTime(tokyoNewYear), 1546300800);
    EXPECT_EQ(DateTimeExtension::ToUnixTime(tokyoNewYear), 1546300800u);
    EXPECT_EQ(DateTimeExtension::ToUnixTime(tokyoNewYear.AddMilliseconds(999)), 1546300800u);
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 1546300800u)
        << "universal dates are not shifted";
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTime(1960, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 0u)
        << "dates before the epoch stamp 0";
}

// The server's Unix times are read as Japan times, so a device clock outside Japan is taken there too:
// after 15:00 universal time its day is Japan's next one.
TEST_F(DateUtilTest, ADeviceTimeIsTakenToJapanTimeAndAJapanTimeStays) {
    const DateTime japanMorning(2027, 1, 2, 0, 30, 0, DateTimeKind::Utc);
    for (int hours : {0, -5, 9}) {
        SCOPED_TRACE(hours);
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(hours));
        // One instant is shown in three zones: 15:30 at offset 0, 10:30 at -5 and 00:30 of the
        // next day at +9. Each must come out as 00:30 on 2 January in Japan.
        const DateTime device = DateTime(2027, 1, 1, 15, 30, 0, DateTimeKind::Utc).ToLocalTime();
        const DateTime japan = DateUtil::ToJapanTime(device);
        EXPECT_EQ(japan, japanMorning);
        // 1798817400 is the same instant as a Unix time, so both routes to a Japan date must agree
        // on the day.
        EXPECT_EQ(japan.Date(), DateUtil::UnixTimeToDateTime(1798817400).Date());
    }
    EXPECT_EQ(DateUtil::ToJapanTime(japanMorning), japanMorning) << "a time of universal kind is a Japan time";
}

// A list fetched at 1798729200, 2027-01-01 00:00 in Japan (2026-12-31 15:00 universal time), is of another
// day only once Japan's day has turned, whatever the device's zone.
TEST_F(DateUtilTest, AUnixTimeIsOfAnotherDayOnlyAcrossJapansMidnight) {
    // In Japan these are 23:59 on 31 December, 00:00 and 23:59 on 1 January, and 00:00 on 2
    // January. Only the middle two share the day of the fetched list, although the first is just a
    // minute away from it.
    const struct {
        DateTime universal;
        bool other;
    } cases[] = {{DateTime(2026, 12, 31, 14, 59, 0, DateTimeKind::Utc), true},
                 {DateTime(2026, 12, 31, 15, 0, 0, DateTimeKind::Utc), false},
                 {DateTime(2027, 1, 1, 14, 59, 0, DateTimeKind::Utc), false},
                 {DateTime(2027, 1, 1, 15, 0, 0, DateTimeKind::Utc), true}};
    for (int hours : {0, -5}) {
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(hours));
        for (const auto& [universal, other] : cases) {
            SCOPED_TRACE(std::to_string(hours) + " " + std::to_string(universal.Hour()));
            EXPECT_EQ(DateUtil::IsOtherJapanDay(1798729200, universal.ToLocalTime()), other);
        }
    }
}

TEST_F(DateUtilTest, RemainingWholeUnitsAreFloored) {
    DateTime midnight = now_.Date();
    // Days are counted by calendar date and not in spans of 24 hours. From noon, the coming
    // midnight is only 12 hours off and still gives 1, while 23:00 tonight gives 0.
    EXPECT_EQ(DateUtil::GetRemainingDaysLeft(midnight + TimeSpan(23, 0, 0)), 0) << "later today";
    EXPECT_EQ(DateUtil::GetRemainingDaysLeft(midnight.AddDays(1)), 1);
    EXPECT_EQ(DateUtil::GetRemainingDaysLeft(midnight.AddDays(1) + TimeSpan(23, 59, 0)), 1)
        << "any time tomorrow";
    EXPECT_EQ(DateUtil::GetRemainingDaysLeft(now_.AddDays(-1)), -1) << "yesterday";
    EXPECT_EQ(DateUtil::GetRemainingHoursLeft(now_ + TimeSpan(0, 90, 0)), 1);
    // One minute past is a small negative fraction of an hour, and flooring takes it to -1. A
    // limit that has just passed thus differs from one with less than an hour left, which gives 0.
    EXPECT_EQ(DateUtil::GetRemainingHoursLeft(now_ - TimeSpan(0, 1, 0)), -1);
    EXPECT_EQ(DateUtil::GetRemainingMinutesLeft(now_ + TimeSpan(0, 0, 90)), 1);
    EXPECT_EQ(DateUtil::GetRemainingSecondsLeft(now_.AddMilliseconds(1500)), 1);
    EXPECT_EQ(DateUtil::GetRemainingSecondsLeft(now_.AddMilliseconds(-500)), -1);
    // Nearly eight thousand years are some 250 billion seconds, far more than the 2,147,483,647
    // that fit.
    EXPECT_EQ(DateUtil::GetRemainingSecondsLeft(DateTime(9999, 12, 31)), std::numeric_limits<int32_t>::max())
        << "counts beyond 32 bits saturate";
}

TEST_F(DateUtilTest, RemainingTimeTexts) {
    struct Case {
        TimeSpan ahead;
        const char* limitedAt;
        const char* limitedString;
    } cases[] = {
        {TimeSpan(3, 20, 0), "終了まであと3時間", "残り3時間"},
        {TimeSpan(1, 23, 0, 0), "終了まであと1日", "残り1日"},
        {TimeSpan(2, 0, 0, 0), "終了まであと2日", "残り2日"},
        {TimeSpan(0, 59, 59), "終了まであと59分", "残り59分"},
        {TimeSpan(0, 1, 0), "終了まであと1分", "残り1分"},
        {TimeSpan(0, 0, 45), "まもなく終了", "残り0分"},
        {TimeSpan(0, 0, 0), "まもなく終了", "残り0分"},
        {-TimeSpan(1, 0, 0), "まもなく終了", "残り0分"},
    };
    // Only the largest unit that is not zero is shown, floored: 1 day 23 hours reads as 1 day.
    // Below a minute the functions part ways: ToLimitedAt says that the end is near, while the
    // other two show 0 minutes. Times already past are treated like zero.
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtil::ToLimitedAt(now_ + c.ahead), c.limitedAt) << c.ahead.TotalSeconds();
        EXPECT_EQ(DateUtil::GetToLimitedString(c.ahead), c.limitedString) << c.ahead.TotalSeconds();
        EXPECT_EQ(DateUtil::ToLimitedAtMusic(now_ + c.ahead), c.limitedString) << c.ahead.TotalSeconds();
    }
}

TEST_F(DateUtilTest, UnderAMinuteUsesThePluralFormForZero) {
    // English is used because its wording differs between one minute and several, so the test can
    // tell which form 0 selects.
    Engine::Preferences::SetString("current_culture", "en-US");
    EXPECT_EQ(DateUtil::GetToLimitedString(TimeSpan(0, 0, 30)), "0 minutes left");
    EXPECT_EQ(DateUtil::ToLoginTime(now_), "within 1 minute");
}

TEST_F(DateUtilTest, TimeSinceInBuckets) {
    struct Case {
        double secondsAgo;
        const char* text;
    } cases[] = {
        {8 * 86400, "1週間以上前"}, {604800, "1週間以上前"}, {604799.999, "7日以内"},
        {259200, "7日以内"},        {2 * 86400, "3日以内"},  {86400, "3日以内"},
        {86399, "24時間以内"},      {43200, "24時間以内"},   {21600, "12時間以内"},
        {3600, "6時間以内"},        {3599, "1時間以内"},     {600, "1時間以内"},
        {599, "10分以内"},          {300, "10分以内"},       {60, "5分以内"},
        {59.9, "1分以内"},          {0, "1分以内"},          {-3600, "1分以内"},
    };
    // Each threshold belongs to the longer bucket: 86400 seconds reads as within 3 days, 86399 as
    // within 24 hours. Negative ages, meaning a login later than now, fall into the shortest
    // bucket.
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtil::ToLoginTime(now_.AddSeconds(-c.secondsAgo)), c.text) << c.secondsAgo;
    }
}

TEST_F(DateUtilTest, WeekdayNames) {
    DateTime sunday(2024, 3, 17);
    EXPECT_EQ(DateUtil::GetWeekName(sunday), "日") << "in the configured language";
    EXPECT_EQ(DateUtil::GetJapaneseLanguageDay(sunday), "日曜日");
    // Sunday and the Saturday six days later are the two ends of the week, so an index shifted by
    // one would show up here.
    EXPECT_EQ(DateUtil::GetJapaneseLanguageDay(sunday.AddDays(6)), "土曜日");
    EXPECT_EQ(DateUtil::GetJapaneseLanguageDay(now_), "金曜日");
}

TEST_F(DateUtilTest, BeforeTheFirstHeaderNowIsTheDeviceClock) {
    // Restarting the session drops the server time that SetUp installed, so Now has to fall back
    // to the device clock.
    RestartSession();
    // The offset is set again after the restart so that the frozen device time, noon in universal
    // time, also reads as noon locally.
    Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::seconds(0));
    Engine::DeviceClock::FreezeForTests(
        std::chrono::system_clock::time_point(std::chrono::seconds(1710504000)));
    EXPECT_EQ(DateUtil::Now(), DateTime(2024, 3, 15, 12, 0, 0));
    EXPECT_EQ(DateUtil::Now().Kind(), DateTimeKind::Local);
}

// A minimal request with two fields of its own beside the inherited executeTime, enough to see
// what SetToken changes and what it leaves alone.
struct StageReq : Brevant::Data::TypeMap::AppReqWithExecTime {
    std::string clientVersion = "1.2.3.4";
    int32_t stageId = 7;

    // The macro makes the fields visible to ForEachField, which lists those of the base before the
    // ones named here.
    SOLVANE_RECORD_DERIVED(StageReq, AppReqWithExecTime, clientVersion, stageId)
};

TEST_F(DateUtilTest, SetTokenStampsTheServerTimeAndTouchesNothingElse) {
    using Brevant::Extensions::TypeMap::RequestExtension;
    auto request = std::make_shared<StageReq>();
    std::shared_ptr<StageReq> stamped = RequestExtension::SetToken(request);
    EXPECT_EQ(stamped, request) << "the same record comes back";
    // The stamp is now_ as Unix time; the device offset is 0, so nothing is shifted.
    EXPECT_EQ(request->executeTime, 1710504000u);
    EXPECT_EQ(request->clientVersion, "1.2.3.4");
    EXPECT_EQ(request->stageId, 7);
    EXPECT_THROW(RequestExtension::SetToken(std::shared_ptr<StageReq>()), std::invalid_argument);

    std::vector<std::string_view> fields;
    Solvane::ForEachField<StageReq>([&](const auto& field) { fields.push_back(field.name); });
    EXPECT_EQ(fields, (std::vector<std::string_view>{"executeTime", "clientVersion", "stageId"}))
        << "the stamp travels first, as the base's field";
}

}  // namespace
