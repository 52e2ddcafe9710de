/*
 * Sends pause and focus changes through Application and checks what listeners hear, what the state
 * getters answer and what a session restart clears. One test walks a table of function pointers,
 * so both signals go through the same sequence from opposite starting states. The signals are
 * reached through static functions and outlive a loop pass, so that test disconnects its listeners
 * before the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace ApplicationLifecycleTests {
namespace {

using Engine::Application;

class ApplicationLifecycleTest : public TestSupport::EngineFixture {};

struct Event {
    const char* name;
    Engine::Signal<bool>& (*signal)();
    void (*notify)(bool);
    bool (*state)();
    // The state before the first notification; the test derives both the values it sends and the
    // marks it expects from it.
    bool initially;
};

const Event kEvents[] = {
    {"pause", Application::PauseChanged, Application::NotifyPause, Application::IsPaused, false},
    {"focus", Application::FocusChanged, Application::NotifyFocus, Application::IsFocused, true},
};

TEST_F(ApplicationLifecycleTest, EachChangeReachesEveryListenerOnceEvenPastOneThatThrows) {
    for (const Event& event : kEvents) {
        SCOPED_TRACE(event.name);
        std::vector<std::string> heard;
        auto listen = [&](const std::string& who) {
            return event.signal().Connect(
                [&heard, who](bool now) { heard.push_back(who + (now ? "+" : "-")); });
        };
        std::vector<Engine::Signal<bool>::ListenerId> ids{listen("a")};
        ids.push_back(event.signal().Connect([](bool) { throw std::runtime_error("listener broke"); }));
        ids.push_back(listen("b"));
        TestSupport::LogCapture log;

        EXPECT_EQ(event.state(), event.initially);
        event.notify(!event.initially);
        // Sending the same value again is no change, so it adds nothing to the journal.
        event.notify(!event.initially);
        EXPECT_EQ(event.state(), !event.initially);
        event.notify(event.initially);

        // Pause starts false, which gives a+, b+, a-, b-; focus starts true, which gives a-, b-,
        // a+, b+.
        const std::string to = event.initially ? "-" : "+";
        const std::string back = event.initially ? "+" : "-";
        EXPECT_EQ(heard, (std::vector<std::string>{"a" + to, "b" + to, "a" + back, "b" + back}));
        // The throwing listener sits between a and b, and its message is logged once for each of
        // the two real changes.
        EXPECT_EQ(log.Count("listener broke"), 2u);
        for (auto id : ids) {
            event.signal().Disconnect(id);
        }
    }
}

TEST_F(ApplicationLifecycleTest, AListenerMayDisconnectItselfWhileTheEventIsSent) {
    int calls = 0;
    // Declared before the connection because the listener captures it by reference; the id is in
    // place by the time the first notification runs the listener.
    Engine::Signal<bool>::ListenerId self = 0;
    self = Application::PauseChanged().Connect([&](bool) {
        ++calls;
        Application::PauseChanged().Disconnect(self);
    });
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationLifecycleTest, ANewSessionStartsRunningAndFocusedWithNoListeners) {
    Application::PauseChanged().Connect([](bool) {});
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    RestartSession();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_EQ(Application::PauseChanged().ListenerCount(), 0u);
}

}  // namespace
}  // namespace ApplicationLifecycleTests
