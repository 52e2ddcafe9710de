#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"

namespace Brevant::Common::Utility {

// The one place where the game asks what time it is: Now is the server-corrected clock, never the
// device's, so every time window is judged against the server's time. Around it: tests against the
// current moment, Unix-time conversions, and the remaining-time and time-since texts of lists and
// banners from the message catalog. Main thread.
class DateUtil {
public:
    using DateTime = Solvane::DateTime;
    using TimeSpan = Solvane::TimeSpan;

    // Unix time zero as Japan wall-clock time.
    static inline const DateTime japanTimeEpochStart{1970, 1, 1, 9, 0, 0, Solvane::DateTimeKind::Utc};
    static inline const DateTime universalTimeEpochStart{1970, 1, 1, 0, 0, 0, 0, Solvane::DateTimeKind::Utc};
    // Dates after it count as open-ended.
    static inline const DateTime epochEnd{2030, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
    static constexpr std::string_view FullDateFormat = "yyyy/MM/dd";
    static constexpr std::string_view DateFormat = "MM/dd";
    static constexpr std::string_view TimeFormat = "HH:mm";
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinutesPerHour = 60;
    static constexpr int HoursPerDay = 24;

    static DateTime Now();

    // from <= Now <= to.
    static bool IsRange(DateTime from, DateTime to);
    static bool IsPastDate(DateTime dt);
    static bool IsFutureDate(DateTime dt);
    // start < Now < end.
    static bool AreBothDatesValid(DateTime start, DateTime end);
    static bool IsToday(DateTime dt);
    static bool IsThisMonth(DateTime dt);
    // Exactly the ticks of japanTimeEpochStart, whatever the kind.
    static bool IsEpochStart(DateTime dt);
    // Later than epochEnd; epochEnd itself is not open-ended.
    static bool IsInfinite(DateTime dt);

    static TimeSpan GetElapsedTimeSince(DateTime dt);
    static double ConvertElapsedTimeInDays(TimeSpan span) { return span.TotalDays(); }
    static double ConvertElapsedTimeInHours(TimeSpan span) { return span.TotalHours(); }
    // The last tick before the next midnight of the server day.
    static DateTime GetTodayLatestTime();

    // The Japan wall-clock time of a Unix time, of universal kind. Not the inverse of DateTimeToUnixTime,
    // which measures from the universal epoch; each is used on its own.
    static DateTime UnixTimeToDateTime(double seconds);
    static int64_t DateTimeToUnixTime(DateTime dt);
    // A device-zone time (local kind: the clock, the server's time header) as the Japan wall-clock time
    // UnixTimeToDateTime gives, so that days compare alike on a device outside Japan; a time of any
    // other kind is taken as a Japan time already.
    static DateTime ToJapanTime(DateTime dt);
    // Whether the server's Unix time falls on another Japan calendar day than now (a device-zone time or a
    // Japan time, as ToJapanTime takes it): a list fetched on an earlier day is out of date.
    static bool IsOtherJapanDay(int64_t unixTime, DateTime now);

    // Whole days from the start of the server day to end, floored.
    static int32_t GetRemainingDaysLeft(DateTime end);
    // (end - Now) in whole hours, minutes or seconds, floored. Counts beyond 32 bits saturate.
    static int32_t GetRemainingHoursLeft(DateTime end);
    static int32_t GetRemainingMinutesLeft(DateTime end);
    static int32_t GetRemainingSecondsLeft(DateTime end);

    // The abbreviated weekday in the configured language.
    static std::string GetWeekName(DateTime dt);
    static std::string GetJapaneseLanguageDay(DateTime dt);
    // Remaining time until dt in the largest whole unit: days, else hours, else minutes, else "soon".
    static std::string ToLimitedAt(DateTime dt);
    static std::string ToLimitedAtMusic(DateTime dt);
    static std::string GetToLimitedString(TimeSpan span);
    // Time since dt in buckets: within 1, 5 or 10 minutes, 1, 6, 12 or 24 hours, 3 or 7 days, or over a week.
    static std::string ToLoginTime(DateTime dt);
};

}  // namespace Brevant::Common::Utility
