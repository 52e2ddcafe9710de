/*
 * Tests a signal whose listeners throw, change it or destroy it while it is emitting. Listeners
 * append to a list of strings, and the tests compare its contents, so a wrong order, a skipped
 * call or an extra one shows. Where a listener emits again, the emitted number serves as the
 * nesting depth, and only depth 0 emits further, which ends the recursion.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace SignalTests {

using Calls = std::vector<std::string>;

TEST(SignalTest, CallsListenersInOrderAndAThrowingOneDoesNotStopTheRest) {
    Engine::Signal<int> signal;
    Calls calls;
    signal.Connect([&](int value) { calls.push_back("a" + std::to_string(value)); });
    signal.Connect([](int) { throw std::runtime_error("broken listener"); });
    signal.Connect([&](int value) { calls.push_back("c" + std::to_string(value)); });

    signal.Emit(7);
    signal.Emit(8);

    EXPECT_EQ(calls, (Calls{"a7", "c7", "a8", "c8"}));
}

TEST(SignalTest, ChangesDuringAnEmissionTakeEffectForTheListenersNotYetCalled) {
    Engine::Signal<> signal;
    Calls calls;
    Engine::Signal<>::ListenerId self = 0;
    Engine::Signal<>::ListenerId later = 0;
    // The ids are captured by reference because they are known only once Connect has returned,
    // after this function is made.
    self = signal.Connect([&] {
        calls.push_back("self");
        signal.Disconnect(self);  // runs on: its function is held for the call
        signal.Disconnect(later);
        // Enough new listeners to move the entries while the emission walks them.
        for (int i = 0; i < 64; ++i) signal.Connect([&] { calls.push_back("new"); });
    });
    signal.Connect([&] { calls.push_back("next"); });
    later = signal.Connect([&] { calls.push_back("later"); });

    signal.Emit();
    EXPECT_EQ(calls, (Calls{"self", "next"}));
    // Of the three first listeners only "next" is left, and 64 new ones have joined. None of those
    // ran in the emission that added them.
    EXPECT_EQ(signal.ListenerCount(), 65u);

    calls.clear();
    signal.Emit();
    // "self" is gone, so this emission adds no more listeners and calls just the 65.
    EXPECT_EQ(calls.size(), 65u);
    EXPECT_EQ(calls.front(), "next");
}

TEST(SignalTest, ANestedEmissionSeesTheDisconnectsOfTheOuterOne) {
    Engine::Signal<int> signal;
    Calls calls;
    Engine::Signal<int>::ListenerId second = 0;
    signal.Connect([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        if (depth == 0) {
            signal.Disconnect(second);
            signal.Emit(1);
        }
    });
    second = signal.Connect([&](int depth) { calls.push_back("second" + std::to_string(depth)); });
    signal.Connect([&](int depth) { calls.push_back("third" + std::to_string(depth)); });

    signal.Emit(0);

    // first0 disconnects the second listener and emits 1, which runs first1 and third1 to the end;
    // only then does the outer emission go on to third0.
    EXPECT_EQ(calls, (Calls{"first0", "first1", "third1", "third0"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(SignalTest, AListenerThatDestroysTheEventEndsTheEmissionThereOuterOnesToo) {
    auto signal = std::make_unique<Engine::Signal<int>>();
    Calls calls;
    signal->Connect([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth == 0) signal->Emit(1);
    });
    signal->Connect([&](int depth) {
        calls.push_back("dropper" + std::to_string(depth));
        // The reset happens two emissions deep, with both Emit calls still on the stack. Neither
        // may go on to another listener, so no "after" entry and no "dropper0" appears.
        if (depth == 1) signal.reset();
    });
    signal->Connect([&](int depth) { calls.push_back("after" + std::to_string(depth)); });

    signal->Emit(0);

    EXPECT_EQ(calls, (Calls{"outer0", "outer1", "dropper1"}));
    EXPECT_EQ(signal, nullptr);
}

}  // namespace SignalTests
}  // namespace
