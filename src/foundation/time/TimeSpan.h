/*
 * Keeps a length of time as one signed 64-bit tick count, on which the getters, operators and
 * comparisons all work. The whole-number constructors add their parts up exactly, while the From
 * factories pass through fromUnits, which rounds and can throw. Nothing but the count is stored,
 * so spans built from different units mix freely.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Solvane {

// A signed duration in 100-nanosecond ticks. The component getters (Days, Hours, ...) truncate toward
// zero, so every component of a negative span is zero or negative.
class TimeSpan {
public:
    // Each larger unit is built from the one below, so a day is 24 * 60 * 60 * 10,000,000 =
    // 864,000,000,000 ticks.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Parts may exceed their usual range and carry over: (0, 90, 0) gives 54,000,000,000 ticks,
    // read back as Hours 1 and Minutes 30. The 64-bit constants widen each int before it is
    // multiplied.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    // Fractional amounts round to the nearest millisecond, as the date arithmetic of the platform does.
    static TimeSpan FromDays(double days) { return fromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return fromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return fromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return fromUnits(seconds, TicksPerSecond); }
    // Even here the rounding applies, so 0.4 gives an empty span; finer steps need the tick
    // constructor.
    static TimeSpan FromMilliseconds(double ms) { return fromUnits(ms, TicksPerMillisecond); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Days has no remainder step, as no larger unit takes the excess. The others drop what the
    // next unit holds: 90,061 seconds read as 1 day, 1 hour, 1 minute and 1 second.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // The Total getters express the whole span in one unit with its fraction: 90 minutes is
    // TotalHours 1.5, where Hours gives 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Arithmetic works on raw ticks, so parts below a millisecond survive it, unlike in the From
    // factories.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    // Compares tick counts and also supplies equality, so 60 seconds equals 1 minute.
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    // Throws std::invalid_argument for NaN and std::overflow_error for an amount beyond the tick
    // range.
    static TimeSpan fromUnits(double value, int64_t ticksPerUnit);
    int64_t ticks_ = 0;
};

}  // namespace Solvane
