#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"

namespace {

using Engine::Input;
using Engine::Key;
using Engine::Touch;
using Engine::TouchPhase;

void step() {
    Engine::Loop::Step(1 / 60.f);
}

std::vector<Touch> reportedTouches() {
    std::vector<Touch> touches;
    touches.reserve(static_cast<size_t>(Input::TouchCount()));
    for (int i = 0; i < Input::TouchCount(); ++i) {
        touches.push_back(Input::GetTouch(i));
    }
    return touches;
}

struct Frame {
    std::function<void()> inject;
    std::vector<Touch> expected;
};

class InputTest : public ::testing::Test {
protected:
    void runFrames(const std::vector<Frame>& frames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            if (frames[i].inject) {
                frames[i].inject();
            }
            step();
            EXPECT_EQ(reportedTouches(), frames[i].expected);
        }
    }
};

TEST_F(InputTest, InjectedTouchesTakeEffectAtTheNextFrame) {
    Input::InjectTouchDown(1, 10, 20);
    EXPECT_EQ(Input::TouchCount(), 0);
    runFrames({
        {nullptr, {{1, 10, 20, TouchPhase::Began}}},
        {nullptr, {{1, 10, 20, TouchPhase::Stationary}}},
        {[] { Input::InjectTouchMove(1, 15, 25); }, {{1, 15, 25, TouchPhase::Moved}}},
        {nullptr, {{1, 15, 25, TouchPhase::Stationary}}},
        {[] { Input::InjectTouchUp(1, 16, 26); }, {{1, 16, 26, TouchPhase::Ended}}},
        {nullptr, {}},
    });
}

TEST_F(InputTest, PressAndReleaseBeforeOneFrameAreSeenOnTwoFrames) {
    runFrames({
        {[] {
             Input::InjectTouchDown(1, 10, 20);
             Input::InjectTouchMove(1, 11, 21);
             Input::InjectTouchUp(1, 12, 22);
             Input::InjectTouchDown(1, 30, 40);
         },
         {{1, 11, 21, TouchPhase::Began}}},
        {nullptr, {{1, 12, 22, TouchPhase::Ended}}},
        {nullptr, {{1, 30, 40, TouchPhase::Began}}},
        {[] { Input::InjectTouchCancel(1); }, {{1, 30, 40, TouchPhase::Canceled}}},
        {nullptr, {}},
    });
}

TEST_F(InputTest, StrayEventsAreDropped) {
    runFrames({
        {[] {
             Input::InjectTouchMove(7, 1, 1);
             Input::InjectTouchUp(8, 1, 1);
             Input::InjectTouchDown(1, 10, 20);
         },
         {{1, 10, 20, TouchPhase::Began}}},
        {[] { Input::InjectTouchDown(1, 50, 50); }, {{1, 10, 20, TouchPhase::Stationary}}},
        {[] { Input::InjectKeyUp(Key::Escape); }, {{1, 10, 20, TouchPhase::Stationary}}},
    });
    EXPECT_FALSE(Input::KeyWentUp(Key::Escape));
}

TEST_F(InputTest, SeveralTouchesInTheOrderTheyBegan) {
    Input::InjectTouchDown(2, 10, 10);
    Input::InjectTouchDown(1, 20, 20);
    step();
    EXPECT_EQ(reportedTouches(),
              (std::vector<Touch>{{2, 10, 10, TouchPhase::Began}, {1, 20, 20, TouchPhase::Began}}));
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);

    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(reportedTouches(), (std::vector<Touch>{{2, 10, 10, TouchPhase::Began}}));
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilLifted) {
    Input::SetMultiTouchEnabled(false);
    runFrames({
        {[] {
             Input::InjectTouchDown(1, 10, 10);
             Input::InjectTouchDown(2, 20, 20);
         },
         {{1, 10, 10, TouchPhase::Began}}},
        {[] { Input::InjectTouchUp(1, 10, 10); }, {{1, 10, 10, TouchPhase::Ended}}},
        {[] { Input::InjectTouchMove(2, 25, 25); }, {}},
        {[] { Input::InjectTouchUp(2, 25, 25); }, {}},
        {[] { Input::InjectTouchDown(3, 30, 30); }, {{3, 30, 30, TouchPhase::Began}}},
    });
}

TEST_F(InputTest, BackKeyWentDownForExactlyOneFrame) {
    struct KeyFrame {
        std::function<void()> inject;
        bool wentDown;
        bool held;
        bool wentUp;
    };
    const std::vector<std::vector<KeyFrame>> scripts = {
        {
            {[] { Input::InjectKeyDown(Key::Escape); }, true, true, false},
            {nullptr, false, true, false},
            {[] { Input::InjectKeyDown(Key::Escape); }, false, true, false},
            {[] { Input::InjectKeyUp(Key::Escape); }, false, false, true},
            {nullptr, false, false, false},
        },
        {
            {[] {
                 Input::InjectKeyDown(Key::Escape);
                 Input::InjectKeyUp(Key::Escape);
             },
             true, true, false},
            {nullptr, false, false, true},
            {nullptr, false, false, false},
        },
    };
    for (size_t s = 0; s < scripts.size(); ++s) {
        Engine::Session script;
        for (size_t f = 0; f < scripts[s].size(); ++f) {
            SCOPED_TRACE("script " + std::to_string(s) + ", frame " + std::to_string(f));
            const KeyFrame& frame = scripts[s][f];
            if (frame.inject) {
                frame.inject();
            }
            step();
            EXPECT_EQ(Input::KeyWentDown(Key::Escape), frame.wentDown);
            EXPECT_EQ(Input::KeyHeld(Key::Escape), frame.held);
            EXPECT_EQ(Input::KeyWentUp(Key::Escape), frame.wentUp);
        }
    }
}

// Stands in for a window backend: it turns its own events into injections when polled.
class ScriptedSource : public Engine::InputSource {
public:
    void Poll() override {
        if (pressNext) {
            Input::InjectKeyDown(Key::Escape);
            Input::InjectTouchDown(4, 1, 2);
            pressNext = false;
        }
    }
    bool pressNext = false;
};

TEST_F(InputTest, SourceEventsTakeEffectInTheFrameThatPollsThem) {
    auto source = std::make_shared<ScriptedSource>();
    Input::SetSource(source);
    step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));

    source->pressNext = true;
    step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(reportedTouches(), (std::vector<Touch>{{4, 1, 2, TouchPhase::Began}}));
}

// Text typed between two frames is read in the next one, in the order it came, and only then.
TEST_F(InputTest, InjectedTextIsTheNextFramesInputString) {
    Input::InjectText("ab");
    Input::InjectText("\xc3\xa9");
    EXPECT_EQ(Input::InputString(), "");
    step();
    EXPECT_EQ(Input::InputString(), "ab\xc3\xa9");
    step();
    EXPECT_EQ(Input::InputString(), "");
    Input::InjectText("c");
    Engine::Session nextRun;
    Engine::Loop::BindMainThread();
    step();
    EXPECT_EQ(Input::InputString(), "") << "typed text belongs to its run";
}

}  // namespace
