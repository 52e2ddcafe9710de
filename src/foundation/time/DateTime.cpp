/*
 * Converts between calendar dates and a count of 100-nanosecond ticks since 0001-01-01, and
 * between universal and device-local time. Constructors from components validate them and turn
 * them into ticks, and all construction ends in the tick constructor, which checks the range. The
 * accessors go the other way, from ticks to a day number to year, month and day. Zone conversions
 * shift the ticks by the device's offset and change the kind.
 */
#include "foundation/time/DateTime.h"

#include "engine/device/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Solvane {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = DateTime::UnixEpochTicks / kTicksPerDay;

// Proleptic Gregorian day numbers relative to 1970-01-01 (H. Hinnant's civil algorithms).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March as 0, and (153 * month + 2) / 5 gives the days before each: April is
    // 1 and gives 31, May is 2 and gives 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and the day of the era 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of daysFromCivil, working on the same years that begin in March.
Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. For the last day of an era, 146096, the
    // corrected value 145999 gives year 399, where plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Turns months counted from March back into calendar months; January and February then belong
    // to the next calendar year, added below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int64_t ticksFor(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is called, which itself throws for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("date or time component out of range");
    }
    int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    return days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * kTicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// The device zone's offset from universal time at a universal instant, in seconds. The system clock
// counts nanoseconds, which reach only some 292 years either side of 1970; beyond that the offset is
// the one at the nearest instant the clock can hold.
int64_t localOffsetAtUtc(int64_t unixSeconds) {
    using std::chrono::system_clock;
    const int64_t limit = std::chrono::duration_cast<std::chrono::seconds>(system_clock::duration::max()).count() - 1;
    auto instant = system_clock::time_point(std::chrono::seconds(std::clamp(unixSeconds, -limit, limit)));
    return Engine::DeviceClock::ZoneOffsetAt(instant).count();
}

// Rounds down where "/" rounds toward zero. One tick before 1970 is then in second -1, not in
// second 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A zone shift that would leave the calendar ends at the nearest end, as the platform's date type
// does, so the first and the last date convert in every zone.
int64_t clampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

}  // namespace

// The accessors divide ticks_ without handling negative values, so this range check must hold for
// every instance.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("ticks out of the range of dates");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(ticksFor(year, month, day, 0, 0, 0, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(ticksFor(year, month, day, hour, minute, second, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(ticksFor(year, month, day, hour, minute, second, millisecond), kind) {}

DateTime DateTime::UtcNow() {
    auto since = Engine::DeviceClock::UtcNow().time_since_epoch();
    // One tick is 100 nanoseconds.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        throw std::out_of_range("month out of range");
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Each accessor works out the whole date again from the day number.
int DateTime::Year() const { return civilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).year; }
int DateTime::Month() const { return civilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).month; }
int DateTime::Day() const { return civilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).day; }

// Sunday is 0, so day number 0 gives 1, Monday. The enum is qualified in the cast because the
// method's own name hides it here.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Solvane::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int64_t days = ticks_ / kTicksPerDay - kUnixEpochDays;
    return static_cast<int>(days - daysFromCivil(Year(), 1, 1)) + 1;
}

// Counts months from year 0 so that the year carries in both directions: December 2023 is 24287
// and one month more is 24288, January 2024. The day is cut to the length of the new month, so 31
// January 2023 plus one month is 28 February. The time of day and the kind are kept.
DateTime DateTime::AddMonths(int months) const {
    Civil c = civilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays);
    int total = c.year * 12 + (c.month - 1) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(ticksFor(year, month, day, 0, 0, 0, 0) + ticks_ % kTicksPerDay, kind_);
}

// Every kind other than Utc is read as device-local time.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the instant; two rounds settle it except inside a skipped hour.
    int64_t localSeconds = floorDiv(ticks_ - UnixEpochTicks, kTicksPerSecond);
    // The first lookup treats the local reading as if it were universal and may land on the wrong
    // side of a zone change; the second uses the corrected instant.
    int64_t offset = localOffsetAtUtc(localSeconds);
    offset = localOffsetAtUtc(localSeconds - offset);
    return DateTime(clampTicks(ticks_ - offset * kTicksPerSecond), DateTimeKind::Utc);
}

// Every kind other than Local is read as universal time. One lookup is enough, since the instant
// is already known.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    int64_t offset = localOffsetAtUtc(floorDiv(ticks_ - UnixEpochTicks, kTicksPerSecond));
    return DateTime(clampTicks(ticks_ + offset * kTicksPerSecond), DateTimeKind::Local);
}

}  // namespace Solvane
