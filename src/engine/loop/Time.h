#pragma once

#include <cstdint>

namespace Engine {

// The frame clock. Scaled time stops at time scale 0; unscaled and real time do not. The loop advances
// it once per frame; tests step it with a fixed delta, so real time since start advances by the same
// delta and nothing depends on the wall clock.
class Time {
public:
    static float DeltaTime();          // scaled seconds of the current frame
    static float UnscaledDeltaTime();  // unscaled seconds of the current frame
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    static double ScaledTime();             // scaled seconds since start
    static double UnscaledTime();           // unscaled seconds since start
    static double RealtimeSinceStartup();
    static double TimeSinceLevelLoad();     // scaled seconds since the last scene load finished
    static int64_t FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    // Called by the loop.
    static void BeginFrame(float unscaledDelta, double realDelta);
    static void MarkLevelLoaded();
};

// A monotonic clock for every elapsed-time measure that must not follow changes of the device clock or
// the game's time scale. Tests may move it forward without sleeping, and stop it where it stands so that
// readings taken apart compare equal.
class MonotonicClock {
public:
    static double Now();  // seconds since an arbitrary start
    static void AdvanceForTests(double seconds);
    // AdvanceForTests still moves a stopped clock. A new session's clock runs, without any advance.
    static void FreezeForTests();
};

}  // namespace Engine
