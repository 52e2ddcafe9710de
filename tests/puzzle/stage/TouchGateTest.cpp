/*
 * Drives the touch gate with injected touches, one fixed frame at a time, and checks what it
 * reports to the stage. A touch goes in first, then Step() runs the engine frame and hands its
 * delta to the gate, so results are read only after a step. State bits, cool-downs and repeated
 * tapping decide whether a touch gets through. The last test needs no session and calls
 * TouchStatus directly to tell taps from long presses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/input/TouchStatus.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace {
namespace TouchGateTests {

using namespace Brevant::Scenes::Puzzle;
using State = PuzzleTapManager::TouchState;

// Frames of 1/32 s: binary fractions, so that the cool-downs end on a known frame.
constexpr float kStep = 1.0f / 32.0f;

class TouchGateTest : public StageTests::StageFixture {
protected:
    // Eight steps make 0.25 s, just past the gate's first 0.2 s, so a test's first touch is not
    // swallowed.
    void SetUp() override {
        StageFixture::SetUp();
        gate().Init();
        // The gate's first interval reports nothing; let it pass.
        Step(8);
    }

    static PuzzleTapManager& gate() { return PuzzleTapManager::Instance(); }

    // One frame with the gate first, as the scene runs it.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, kStep);
            gate().OnUpdate(FrameTime::Current().delta);
        }
    }
};

TEST_F(TouchGateTest, ReportsTheFirstTouchOfTheFrame) {
    Engine::Input::InjectTouchDown(0, 120, 340);
    Step();
    EXPECT_TRUE(gate().IsTouchBegin());
    EXPECT_TRUE(gate().isBegan());
    EXPECT_EQ(gate().position().x, 120.0f);
    EXPECT_EQ(gate().position().y, 340.0f);
    // With no new input the finger stays down, so the same touch moves on from begin to press.
    Step();
    EXPECT_TRUE(gate().IsPress());
    Engine::Input::InjectTouchUp(0, 120, 340);
    Step();
    EXPECT_TRUE(gate().isRelease());
    EXPECT_TRUE(gate().isEnded());
    Step();
    EXPECT_EQ(gate().position().x, -9999.0f);
    EXPECT_EQ(gate().touchCount(), 0);
    EXPECT_EQ(gate().flickDir(), PuzzleTapManager::E_FlickDir::eMAX);
}

TEST_F(TouchGateTest, AnyClosedBitClearsTheFramesTouches) {
    gate().SetTouchEnable(State::CenterSkill, false);
    EXPECT_FALSE(gate().IsTouch());
    EXPECT_TRUE(gate().GetTouchState(State::Game));
    EXPECT_TRUE(gate().GetTouchState(State::SupportSkill));
    Engine::Input::InjectTouchDown(0, 10, 10);
    Step();
    EXPECT_FALSE(gate().IsTouchBegin());
    EXPECT_EQ(gate().position().x, -9999.0f);
    // The finger went down while the bit was closed and is still down, so reopening shows it as a
    // press.
    gate().SetTouchEnable(State::CenterSkill, true);
    Step();
    EXPECT_TRUE(gate().IsPress());
}

// None of the begin, press and release flags is set for a cancel, so code that follows only those
// must ask touchPhase() to learn that the touch is over.
TEST_F(TouchGateTest, CanceledTouchReportsPlaceAndPhaseOnly) {
    Engine::Input::InjectTouchDown(0, 40, 50);
    Step();
    Engine::Input::InjectTouchCancel(0);
    Step();
    EXPECT_FALSE(gate().IsTouchBegin());
    EXPECT_FALSE(gate().IsPress());
    EXPECT_FALSE(gate().isRelease());
    EXPECT_EQ(gate().touchPhase(), Engine::TouchPhase::Canceled);
    EXPECT_EQ(gate().position().x, 40.0f);
}

TEST_F(TouchGateTest, AfterAHitNoTouchForTheCoolDownShorterInShowtime) {
    struct Case {
        bool showtime;
        int silentFrames;  // 0.2 s and 0.02 s in frames of 1/32 s, the last one reaching the end
    };
    for (const Case c : {Case{false, 6}, Case{true, 0}}) {
        gate().SetIsFever(c.showtime);
        Engine::Input::InjectTouchDown(0, 10, 10);
        Step();
        gate().SetTimer(true);
        int silent = 0;
        // Each pass steps before it looks, so the frame that lets the press through is not
        // counted. Six frames make 0.1875 s and the seventh 0.21875 s, past 0.2; in showtime the
        // first frame is already past 0.02. The limit of 20 ends the loop if the gate stays shut.
        for (Step(); !gate().IsPress() && silent < 20; Step()) {
            ++silent;
        }
        EXPECT_EQ(silent, c.silentFrames) << c.showtime;
        Engine::Input::InjectTouchUp(0, 10, 10);
        Step(2);
    }
}

TEST_F(TouchGateTest, RepeatedTappingSkipsTheCoolDownAndPulsesWhileHeld) {
    AppData::SetEnableRepeatTap(true);
    Engine::Input::InjectTouchDown(0, 10, 10);
    Step();
    gate().SetTimer(true);
    int pulses = 0;
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        EXPECT_TRUE(gate().IsPress()) << frame;
        pulses += gate().IsRepeat() ? 1 : 0;
    }
    // A 0.05 s interval ends on every second frame, at 0.0625 s, and the excess is not carried
    // over: 16 frames give eight pulses, not ten.
    EXPECT_EQ(pulses, 8) << "one pulse every 0.05 s of 0.5 s";
}

TEST_F(TouchGateTest, SaveClearRestoreGivesBackTheSavedBits) {
    gate().SetTouchEnable(State::SupportSkill, false);
    EXPECT_EQ(gate().SaveTouchState(), static_cast<State>(3));
    gate().SetTachStateAll(false);
    // Opened after the save, this bit must be gone again after the resume, which shows that the
    // saved state replaces the current one and is not merged into it.
    gate().SetTouchEnable(State::SupportSkill, true);
    gate().ResumeTouchState();
    EXPECT_EQ(gate().State(), static_cast<State>(3));
    gate().Init();
    EXPECT_EQ(gate().State(), State::Valid);
}

TEST_F(TouchGateTest, ANewGateReportsNoTouchForItsFirstIntervalAndInitLeavesItsTimer) {
    RestartSession();
    Engine::Input::InjectTouchDown(0, 10, 10);
    Step();
    gate().Init();
    // The step before Init counts as the first silent frame, since this loop looks before it
    // steps. Had Init restarted the timer, the count would be 7.
    int silent = 0;
    for (; !gate().IsPress() && silent < 20; Step()) {
        ++silent;
    }
    EXPECT_EQ(silent, 6) << "0.2 s from the frame the gate was made in, whatever Init did";
}

TEST(TouchStatusTest, TellsATapFromALongPress) {
    struct Case {
        float held;
        int taps, longStarts, longEnds, outs;
    };
    // A press of exactly 0.5 s is already long. Steps of 0.125 s add up exactly in binary, so the
    // cases make 2, 4 and 16 presses, and even the longest starts and ends one long press.
    for (const Case c : {Case{0.25f, 1, 0, 0, 0}, Case{0.5f, 0, 1, 1, 0}, Case{2.0f, 0, 1, 1, 0}}) {
        TouchStatus status(0.5f);
        int taps = 0, longStarts = 0, longEnds = 0, outs = 0;
        status.OnTapRelease = [&] { ++taps; };
        status.OnLongPress = [&](bool start) { ++(start ? longStarts : longEnds); };
        status.OnLongPressOut = [&] { ++outs; };
        status.TouchBegin(0.0f);
        for (float t = 0.0f; t < c.held; t += 0.125f) {
            status.Press(0.125f);
        }
        EXPECT_LE(status.accSecond, 0.55f) << "a press stops growing past the long-press time";
        status.Release();
        EXPECT_EQ(taps, c.taps) << c.held;
        EXPECT_EQ(longStarts, c.longStarts) << c.held;
        EXPECT_EQ(longEnds, c.longEnds) << c.held;
        EXPECT_EQ(outs, c.outs) << c.held;
        EXPECT_FALSE(status.isTouchBegin);
    }
    TouchStatus abandoned(0.5f);
    int outs = 0;
    abandoned.OnLongPress = [](bool) {};
    abandoned.OnLongPressOut = [&] { ++outs; };
    abandoned.TouchBegin(1.0f);
    abandoned.Reset();
    EXPECT_EQ(outs, 1) << "a long press that ends without a release goes out";
    abandoned.Press(1.0f);
    EXPECT_EQ(abandoned.accSecond, 0.0f) << "no press counts before a touch begins";
}

}  // namespace TouchGateTests
}  // namespace
