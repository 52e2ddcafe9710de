/*
 * Freezes the monotonic clock within a session, advances it by hand, and checks that it runs again
 * once that session has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Session.h"
#include "engine/loop/Time.h"

namespace {

using Engine::MonotonicClock;

TEST(MonotonicClockTest, StoppedClockMovesOnlyWhenAdvanced) {
    double stopped = 0;
    {
        Engine::Session run;
        MonotonicClock::FreezeForTests();
        stopped = MonotonicClock::Now();
        // Volatile keeps the compiler from dropping the loop, so real time passes while the clock
        // stands still.
        volatile double spin = 0;
        for (int i = 0; i < 100000; ++i) {
            spin = spin + i;
        }
        EXPECT_EQ(MonotonicClock::Now(), stopped);
        MonotonicClock::AdvanceForTests(2.5);
        EXPECT_DOUBLE_EQ(MonotonicClock::Now() - stopped, 2.5);
    }
    double running = MonotonicClock::Now();
    EXPECT_LT(running, stopped + 2.5) << "the advance ended with its session";
    bool moved = false;
    // The bound makes a clock that never moves fail the test instead of hanging it.
    for (int i = 0; i < 10000000 && !moved; ++i) {
        moved = MonotonicClock::Now() != running;
    }
    EXPECT_TRUE(moved) << "running again";
}

}  // namespace
