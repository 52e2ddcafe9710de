/*
 * Keeps two independent clocks in the session. The frame clock stands still between calls to
 * BeginFrame, so code within one frame reads the same times; its fields are plain and have no
 * lock. The monotonic clock reads the steady clock at each call, and its two controls are atomics
 * because other threads read them.
 */
#include "engine/loop/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct Clock {
    static constexpr SessionStage kSessionStage = SessionStage::Clocks;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    // The totals are doubles: a float total would in a long run grow too coarse to add small
    // deltas exactly.
    double scaled = 0.0;
    double unscaled = 0.0;
    double real = 0.0;
    double levelLoadedAt = 0.0;
    int64_t frames = 0;
    float fixedDelta = 0.02f;
};

Clock& clock() {
    return Session::Current().Get<Clock>();
}

// Read from any thread.
struct MonotonicControls {
    static constexpr SessionStage kSessionStage = SessionStage::Clocks;
    std::atomic<int64_t> offsetNanos{0};
    // The steady clock's reading at which the clock stands still, or -1 while it runs.
    std::atomic<int64_t> frozenAtNanos{-1};
};

MonotonicControls& monotonicControls() {
    return Session::Current().Get<MonotonicControls>();
}

int64_t steadyNanos() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

}  // namespace

float Time::DeltaTime() { return clock().delta; }
float Time::UnscaledDeltaTime() { return clock().unscaledDelta; }
float Time::TimeScale() { return clock().scale; }
// Takes effect at the next BeginFrame, since the current frame's delta is already worked out.
void Time::SetTimeScale(float scale) { clock().scale = std::max(0.0f, scale); }
double Time::ScaledTime() { return clock().scaled; }
double Time::UnscaledTime() { return clock().unscaled; }
double Time::RealtimeSinceStartup() { return clock().real; }
double Time::TimeSinceLevelLoad() { return clock().scaled - clock().levelLoadedAt; }
int64_t Time::FrameCount() { return clock().frames; }
float Time::FixedDeltaTime() { return clock().fixedDelta; }
// The floor keeps the step above zero; a zero step would use up none of the time the loop has
// gathered for fixed steps.
void Time::SetFixedDeltaTime(float seconds) { clock().fixedDelta = std::max(1e-4f, seconds); }

void Time::BeginFrame(float unscaledDelta, double realDelta) {
    Clock& c = clock();
    c.unscaledDelta = std::max(0.0f, unscaledDelta);
    c.delta = c.unscaledDelta * c.scale;
    c.scaled += c.delta;
    c.unscaled += c.unscaledDelta;
    c.real += std::max(0.0, realDelta);
    ++c.frames;
}

void Time::MarkLevelLoaded() { clock().levelLoadedAt = clock().scaled; }

double MonotonicClock::Now() {
    const MonotonicControls& c = monotonicControls();
    // Loaded once, so the test and the value used agree even if another thread freezes the clock
    // in between. Frozen at 5 seconds and advanced by 2.5, the clock reads 7.5.
    int64_t frozenAt = c.frozenAtNanos.load();
    int64_t nanos = (frozenAt >= 0 ? frozenAt : steadyNanos()) + c.offsetNanos.load();
    return static_cast<double>(nanos) * 1e-9;
}

void MonotonicClock::FreezeForTests() {
    // Leaves the offset alone, so earlier advances still count.
    monotonicControls().frozenAtNanos.store(steadyNanos());
}

void MonotonicClock::AdvanceForTests(double seconds) {
    monotonicControls().offsetNanos.fetch_add(static_cast<int64_t>(seconds * 1e9));
}

}  // namespace Engine
