/*
 * Judges dates against the server clock, converts between Unix and Japan times, and turns spans
 * into catalog texts. Each test or count that depends on the current moment reads it through Now,
 * and nothing is cached between calls. Comparisons look at ticks and ignore the kind, so a date
 * must be on the same wall clock as Now for the answer to hold. Remaining-time texts pass through
 * remainingUnit, which picks label and count, and then pluralText; ToLoginTime picks from a table
 * of thresholds instead.
 */
#include "foundation/time/DateUtil.h"

#include <array>
#include <cmath>
#include <limits>

#include "foundation/config/LocalizeConfigManager.h"
#include "foundation/text/T.h"
#include "foundation/time/ServerTime.h"

namespace Brevant::Common::Utility {
namespace {

using Solvane::DateTime;
using Solvane::TimeSpan;

// The catalog's plural text of a label that shows its number through "{0}".
std::string pluralText(std::string_view label, int64_t n) {
    return Solvane::Localize::T::Get()->GetPluralString(label, label, n, n);
}

// The counts are narrowed to single precision before flooring, as the screens always showed them.
int32_t floorSingle(double value) {
    // Narrowing can round up to the next whole number before the floor: 2.99999999 becomes 3.0f
    // and yields 3.
    double floored = std::floor(static_cast<double>(static_cast<float>(value)));
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined.
    return static_cast<int32_t>(floored < kMin ? kMin : (floored > kMax ? kMax : floored));
}

struct RemainingLabels {
    const char* days;
    const char* hours;
    const char* minutes;
};

// The largest whole unit of a span, or nothing under a minute (and for spans already past).
const char* remainingUnit(TimeSpan span, const RemainingLabels& labels, int64_t& count) {
    // Units are tried from the largest down and the rest is dropped, so 1 day 5 hours counts as 1
    // day.
    if (span.Days() >= 1) {
        count = span.Days();
        return labels.days;
    }
    if (span.Hours() >= 1) {
        count = span.Hours();
        return labels.hours;
    }
    if (span.Minutes() >= 1) {
        count = span.Minutes();
        return labels.minutes;
    }
    // The count is left untouched here, so callers must test the label before using it.
    return nullptr;
}

}  // namespace

DateTime DateUtil::Now() {
    return Solvane::Http::Util::ServerTime::Now();
}

bool DateUtil::IsRange(DateTime from, DateTime to) {
    // One reading serves both bounds, so they are judged against the same moment.
    DateTime now = Now();
    return from <= now && now <= to;
}

bool DateUtil::IsPastDate(DateTime dt) {
    return dt < Now();
}

bool DateUtil::IsFutureDate(DateTime dt) {
    return dt > Now();
}

bool DateUtil::AreBothDatesValid(DateTime start, DateTime end) {
    return IsPastDate(start) && IsFutureDate(end);
}

bool DateUtil::IsToday(DateTime dt) {
    return dt.Date() == Now().Date();
}

bool DateUtil::IsThisMonth(DateTime dt) {
    // Read once, so that year and month cannot come from either side of a month change.
    DateTime now = Now();
    return dt.Year() == now.Year() && dt.Month() == now.Month();
}

bool DateUtil::IsEpochStart(DateTime dt) {
    return dt.Ticks() == japanTimeEpochStart.Ticks();
}

bool DateUtil::IsInfinite(DateTime dt) {
    return dt > epochEnd;
}

TimeSpan DateUtil::GetElapsedTimeSince(DateTime dt) {
    return Now() - dt;
}

DateTime DateUtil::GetTodayLatestTime() {
    return Now().Date().AddDays(1).AddTicks(-1);
}

DateTime DateUtil::UnixTimeToDateTime(double seconds) {
    // Zero gives 1970-01-01 09:00, and 54000 seconds, 15 hours, reaches midnight of 2 January.
    // Fractions round to the millisecond.
    return japanTimeEpochStart.AddSeconds(seconds);
}

DateTime DateUtil::ToJapanTime(DateTime dt) {
    if (dt.Kind() != Solvane::DateTimeKind::Local) {
        return dt;
    }
    const DateTime universal = dt.ToUniversalTime();
    // The time elapsed since the universal epoch is laid onto the 09:00 start, so 00:00 universal
    // becomes 09:00. The result is of universal kind, so passing it in again changes nothing.
    return japanTimeEpochStart + (universal - universalTimeEpochStart);
}

bool DateUtil::IsOtherJapanDay(int64_t unixTime, DateTime now) {
    // Both sides are Japan wall-clock dates, so the day turns at 15:00 universal time.
    return UnixTimeToDateTime(unixTime).Date() != ToJapanTime(now).Date();
}

int64_t DateUtil::DateTimeToUnixTime(DateTime dt) {
    // Dates before the epoch give negative seconds, with the fraction cut towards zero.
    // UnixTimeToDateTime(0) passed in here gives 32400, not 0.
    return (dt.ToUniversalTime() - universalTimeEpochStart).Ticks() / TimeSpan::TicksPerSecond;
}

int32_t DateUtil::GetRemainingDaysLeft(DateTime end) {
    // Counts from midnight, not from the current time: on 3 March at 18:00, an end on 5 March at
    // 12:00 is 2.5 days away and gives 2.
    return floorSingle((end - Now().Date()).TotalDays());
}

int32_t DateUtil::GetRemainingHoursLeft(DateTime end) {
    // Flooring makes a past end negative at once: half an hour ago is -0.5 and gives -1.
    return floorSingle((end - Now()).TotalHours());
}

int32_t DateUtil::GetRemainingMinutesLeft(DateTime end) {
    return floorSingle((end - Now()).TotalMinutes());
}

int32_t DateUtil::GetRemainingSecondsLeft(DateTime end) {
    return floorSingle((end - Now()).TotalSeconds());
}

std::string DateUtil::GetWeekName(DateTime dt) {
    return dt.ToString("ddd",
                       Solvane::Localize::LocalizeConfigManager::GetConfig()->GetDefaultLanguageCulture());
}

std::string DateUtil::GetJapaneseLanguageDay(DateTime dt) {
    // The order must follow DayOfWeek, which starts with Sunday at 0.
    static const std::array<const char*, 7> kNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                      "木曜日", "金曜日", "土曜日"};
    return kNames[static_cast<size_t>(dt.DayOfWeek())];
}

std::string DateUtil::ToLimitedAt(DateTime dt) {
    int64_t count = 0;
    const char* label = remainingUnit(dt - Now(), {"DateTime_0000", "DateTime_0001", "DateTime_0002"}, count);
    return label ? pluralText(label, count) : Solvane::Localize::T::Get()->GetString("DateTime_0003");
}

std::string DateUtil::ToLimitedAtMusic(DateTime dt) {
    return GetToLimitedString(dt - Now());
}

std::string DateUtil::GetToLimitedString(TimeSpan span) {
    int64_t count = 0;
    const char* label = remainingUnit(span, {"DateTime_0004", "DateTime_0005", "DateTime_0006"}, count);
    if (label) {
        return pluralText(label, count);
    }
    // Under a minute, or already past, this shows the minutes text with a count of 0, where
    // ToLimitedAt switches to a separate text.
    return Solvane::Localize::T::Get()->GetPluralString("DateTime_0006", "DateTime_0006\t", 0, 0);
}

std::string DateUtil::ToLoginTime(DateTime dt) {
    struct Bucket {
        double fromSeconds;
        const char* label;
        int64_t n;
    };
    // Sorted from the longest threshold down, because the first one reached wins. The number shown
    // is the bucket's upper limit, not the elapsed time: 2 hours is 7200 seconds, passes 3600 and
    // shows 6.
    static constexpr std::array<Bucket, 9> kBuckets = {{
        {604800, "DateTime_0007", 1},
        {259200, "DateTime_0008", 7},
        {86400, "DateTime_0008", 3},
        {43200, "DateTime_0009", 24},
        {21600, "DateTime_0009", 12},
        {3600, "DateTime_0009", 6},
        {600, "DateTime_0009", 1},
        {300, "DateTime_0010", 10},
        {60, "DateTime_0010", 5},
    }};
    double elapsed = (Now() - dt).TotalSeconds();
    for (const Bucket& bucket : kBuckets) {
        if (elapsed >= bucket.fromSeconds) {
            return pluralText(bucket.label, bucket.n);
        }
    }
    // Reached under 60 seconds, and also when dt lies ahead of Now and the elapsed time is
    // negative.
    return pluralText("DateTime_0010", 1);
}

}  // namespace Brevant::Common::Utility
