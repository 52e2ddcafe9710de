#pragma once

#include <chrono>

namespace Engine {

// The device's calendar clock, which the user may set to anything; elapsed times belong to
// MonotonicClock instead. LocalNow is the local wall-clock reading carried in a system_clock time
// point (UTC plus the zone offset), which is how the game's own date type takes it. Tests may shift
// the clock, freeze it at a given instant and fix the zone offset; any thread may read it.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    static TimePoint LocalNow();
    // Offset of the local zone from UTC now, and at a given UTC instant (daylight saving differs).
    static std::chrono::seconds ZoneOffset();
    static std::chrono::seconds ZoneOffsetAt(TimePoint utc);

    // Moves the clock by the given amount on top of any earlier shift (negative goes back).
    static void AdvanceForTests(std::chrono::system_clock::duration by);
    // Stops the clock at the given UTC instant; AdvanceForTests still moves it.
    static void FreezeForTests(TimePoint utc);
    static void SetZoneOffsetForTests(std::chrono::seconds offset);
};

}  // namespace Engine
