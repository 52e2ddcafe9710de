/*
 * Checks who a Signal calls, in which order and how often. Listeners are either permanent or
 * called once, and a dispatch runs the permanent group before the once group. Most tests record
 * calls by name in the fixture's list, through delegates from note, through Observer objects or
 * through a free function that reaches the list by a global pointer. The recorded order is then
 * compared as a whole, so missing, extra and misplaced calls all show.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/signals/Signal.h"

namespace {

using Solvane::Signals::Delegate;
using Solvane::Signals::Signal;

// A free function cannot capture the fixture, so it finds the list here. The pointer is set in
// SetUp and cleared in TearDown, and freeListener must not be called outside that span.
std::vector<std::string>* journal = nullptr;
void freeListener() {
    journal->push_back("free");
}

// Lets two listeners share one method but differ in object. The list is borrowed, not owned.
struct Observer {
    std::string name;
    std::vector<std::string>* seen;
    void OnEvent() { seen->push_back(name); }
};

class SignalTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }

    // Each call gives a distinct delegate, even for the same name; to remove a listener, a test
    // has to keep the delegate it added. The lambda holds this, so it must not be called after the
    // fixture is gone.
    Delegate<> note(const std::string& name) {
        return Delegate<>([this, name] { calls.push_back(name); });
    }

    std::vector<std::string> calls;
};

TEST_F(SignalTest, TheSameCallbackIsAddedOnceAndSamenessFollowsFunctionAndObject) {
    Signal<> signal;
    Observer a{"a", &calls};
    Observer b{"b", &calls};
    Delegate<> lambda = note("lambda");
    signal.AddListener(&freeListener);
    signal.AddListener(&freeListener);
    signal.AddListener({&a, &Observer::OnEvent});
    signal.AddListener({&a, &Observer::OnEvent});
    // The same method on another object is a different listener, so b is called as well as a.
    signal.AddListener({&b, &Observer::OnEvent});
    signal.AddListener(lambda);
    signal.AddListener(lambda);
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"free", "a", "b", "lambda"}));

    calls.clear();
    signal.RemoveListener({&a, &Observer::OnEvent});
    signal.RemoveListener(lambda);
    // Removing a delegate that was never added changes nothing and does not throw.
    signal.RemoveListener(note("never added"));
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"free", "b"}));
}

TEST_F(SignalTest, PermanentListenersComeFirstAndOnceListenersOnlyOnce) {
    Signal<> signal;
    Delegate<> once = note("once");
    signal.AddOnce(once);
    signal.AddListener(note("first"));
    signal.AddListener(note("second"));
    signal.AddOnce(note("once again"));
    signal.RemoveListener(once);  // once listeners cannot be withdrawn
    signal.Dispatch();
    // Although "once" was added before any permanent listener, it runs after both of them. Within
    // a group the order of adding is kept.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "once", "once again"}));
    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SignalTest, ACallbackMayBeBothPermanentAndOnce) {
    Signal<> signal;
    Delegate<> both = note("both");
    signal.AddListener(both);
    // The check for duplicates does not reach across the two groups, so the same delegate is
    // called once from each.
    signal.AddOnce(both);
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"both", "both"}));
}

TEST_F(SignalTest, ChangesDuringADispatchTakeEffectFromTheNextGroup) {
    Signal<> signal;
    Delegate<> later = note("later");
    Delegate<> addedByPermanent = note("once added by a permanent listener");
    Delegate<> addedByOnce = note("once added by a once listener");
    signal.AddListener([&] {
        calls.push_back("remover");
        // The permanent group is settled when its turn begins, so later is still called in this
        // dispatch and is missing from the next.
        signal.RemoveListener(later);
        // The once group has not begun yet, so this listener still runs in the same dispatch. The
        // remover adds it anew each time, which is why it shows up in the second dispatch too.
        signal.AddOnce(addedByPermanent);
    });
    signal.AddListener(later);
    signal.AddOnce([&] {
        calls.push_back("once");
        signal.AddOnce(addedByOnce);
    });
    signal.Dispatch();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"remover", "later", "once", "once added by a permanent listener"}));
    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "once added by a permanent listener"}))
        << "the removed listener is gone and the once listener added in the once group was lost";
}

TEST_F(SignalTest, AThrowingPermanentListenerLeavesTheOnceListenersForTheNextDispatch) {
    Signal<int> signal;
    bool fail = true;
    signal.AddListener([&](int) {
        if (fail) {
            throw std::runtime_error("listener failed");
        }
    });
    signal.AddListener([&](int) { calls.push_back("skipped while failing"); });
    signal.AddOnce([&](int value) { calls.push_back("once " + std::to_string(value)); });
    // The exception leaves Dispatch at once: the second permanent listener is skipped and the once
    // group is not reached. The once listener is therefore not used up and gets the value 2 from
    // the next dispatch, not 1.
    EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    fail = false;
    signal.Dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"skipped while failing", "once 2"}));
}

TEST_F(SignalTest, DispatchPassesItsValuesInOrder) {
    Signal<int, const std::string&, double, bool> signal;
    std::string seen;
    signal.AddListener([&](int a, const std::string& b, double c, bool d) {
        seen = std::to_string(a) + b + std::to_string(static_cast<int>(c)) + (d ? "y" : "n");
    });
    signal.Dispatch(1, "-", 3.0, true);
    EXPECT_EQ(seen, "1-3y");
}

}  // namespace
