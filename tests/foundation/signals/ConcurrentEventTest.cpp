/*
 * Checks the listener list of ConcurrentEvent, first its rules on one thread and then its
 * behaviour under concurrent change. The list keeps duplicates, so the number of listeners is an
 * exact measure of adds and removes that took effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/signals/ConcurrentEvent.h"

namespace {

using Solvane::Signals::ConcurrentEvent;
using Solvane::Signals::Delegate;

TEST(ConcurrentEventTest, ListenersAddedTwiceAreCalledTwiceAndRemovalTakesTheLastOne) {
    ConcurrentEvent<std::string> event;
    std::vector<std::string> calls;
    Delegate<std::string> a([&](const std::string& value) { calls.push_back("a" + value); });
    Delegate<std::string> b([&](const std::string& value) { calls.push_back("b" + value); });
    event.Add(a);
    event.Add(b);
    event.Add(a);
    // An empty delegate leaves no trace: the dispatches below neither fail on it nor record a
    // call.
    event.Add({});

    event.Dispatch("1");
    // The list is a, b, a. Taking the last a leaves a, b, so the second dispatch gives a2 and then
    // b2.
    event.Remove(a);
    event.Dispatch("2");

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1", "a2", "b2"}));
}

// A listener list replaced without guarding the change loses changes made at the same moment.
TEST(ConcurrentEventTest, NoChangeIsLostWhenThreadsAddAndRemoveWhileItIsRaised) {
    ConcurrentEvent<int> event;
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    Delegate<int> kept([](int) {});
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // Each pass makes its own delegate, so its removal cannot take a listener that
                // another thread added.
                Delegate<int> passing([](int) {});
                event.Add(kept);
                event.Add(passing);
                event.Remove(passing);
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        event.Dispatch(i);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 4 threads times 200 adds leave 800 kept listeners. A lost add would lower the count, and a
    // lost removal would raise it.
    EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
