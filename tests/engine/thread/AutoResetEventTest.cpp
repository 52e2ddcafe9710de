/*
 * Checks an event that lets one waiter through per signal and then closes itself. The
 * single-threaded tests poll with a zero timeout to read the state, and the threaded ones check
 * that a signal reaches a waiter in another thread and goes to one waiter at a time.
 */
#include "engine/thread/AutoResetEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Engine::AutoResetEvent;

// Long enough never to run out on a loaded machine; only reached when the event is broken.
constexpr auto kEventPatience = 10s;

TEST(AutoResetEventTest, SignalWaitsForAWaiterAndIsTakenOnce) {
    const struct {
        const char* name;
        bool initiallySet;
        int sets;
        bool resetAfter;
        bool expectTaken;
    } cases[] = {
        {"not set", false, 0, false, false},
        {"set once", false, 1, false, true},
        {"set twice counts once", false, 2, false, true},
        {"initially set", true, 0, false, true},
        {"set then reset", false, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AutoResetEvent event(c.initiallySet);
        for (int i = 0; i < c.sets; ++i) {
            event.Set();
        }
        if (c.resetAfter) {
            event.Reset();
        }
        // A zero timeout returns at once, so it reads the signal and takes it in one step; that is
        // why the second poll must fail even after two calls of Set.
        EXPECT_EQ(event.WaitOne(0ms), c.expectTaken);
        EXPECT_FALSE(event.WaitOne(0ms)) << "the signal must close again after one wait";
    }
}

TEST(AutoResetEventTest, TimedWaitRunsOutWithoutASignal) {
    AutoResetEvent event;
    EXPECT_FALSE(event.WaitOne(20ms));
}

TEST(AutoResetEventTest, SetFromAnotherThreadWakesATimedWait) {
    AutoResetEvent event;
    std::thread setter([&] { event.Set(); });
    // The order of the two threads does not matter: a Set that comes before the wait is kept until
    // it is taken.
    EXPECT_TRUE(event.WaitOne(kEventPatience));
    setter.join();
}

TEST(AutoResetEventTest, OneSetReleasesOneOfSeveralWaiters) {
    AutoResetEvent event;
    AutoResetEvent released;
    std::atomic<int> count{0};
    std::vector<std::thread> waiters;
    waiters.reserve(3);
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&] {
            event.WaitOne();
            // Counted before released is set, so the main thread finds the new count once its wait
            // returns.
            count.fetch_add(1);
            released.Set();
        });
    }
    for (int expected = 1; expected <= 3; ++expected) {
        event.Set();
        ASSERT_TRUE(released.WaitOne(kEventPatience));
        // Gives a wrongly released second waiter time to show itself. Two waiters signalling
        // almost together would merge into one signal, which the count check below still catches.
        EXPECT_FALSE(released.WaitOne(30ms)) << "a single Set let a second waiter through";
        EXPECT_EQ(count.load(), expected);
    }
    for (std::thread& waiter : waiters) {
        waiter.join();
    }
}

}  // namespace
