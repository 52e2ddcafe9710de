/*
 * Steps the stage's timers by hand or by fixed frames and checks what they show after each step.
 * Timer counts up from zero: Rest() is the time counted so far and Past() the time still to go,
 * Max() less Rest(). FrameTime supplies the deltas, and static switches on Timer and GameTimer
 * last until the session ends. The last tests cover delayed calls and a vector used as a queue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/timers/UtilityGenericList.h"

namespace {
namespace TimerTests {

using namespace Brevant::Scenes::Puzzle;

class TimerTest : public StageTests::StageFixture {};

// An empty component that gives the delayed calls a scene object to run on.
class RoutineHost : public Engine::Component {};

// Ending and reporting are one update apart: the third 0.4 s step takes the count to 1.2 and End()
// to true, but Update returns true only on the fourth, which also pulls the count back to 1.0.
TEST_F(TimerTest, AStepThatReachesTheEndOvershootsAndTheNextClampsAndReports) {
    Timer timer(1.0f);
    struct Step {
        float rest;
        bool reported;
        bool ended;
    };
    const std::vector<Step> expected = {{0.4f, false, false},
                                        {0.8f, false, false},
                                        {1.2f, false, true},
                                        {1.0f, true, true},
                                        {1.0f, true, true}};
    for (const Step& step : expected) {
        const bool reported = timer.Update(0.4f, true);
        EXPECT_EQ(reported, step.reported) << step.rest;
        EXPECT_FLOAT_EQ(timer.Rest(), step.rest);
        EXPECT_EQ(timer.End(), step.ended);
        // Only the 1.2 row gets here: until the clamp, Past() is 1.0 - 1.2 = -0.2 and the rate is
        // over 1, so readers must allow for both.
        if (step.rest > 1.1f) {
            EXPECT_FLOAT_EQ(timer.Past(), -0.2f);
            EXPECT_GT(timer.RestRate(), 1.0f);
        }
    }
}

TEST_F(TimerTest, AddTimeGivesTimeBackAndLengthensTheEndOnlyByWhatCannotBeAbsorbed) {
    struct Case {
        float counted, added, rest, max;
    };
    // Added time comes off the count first. With 1 s counted, 3 s more takes the count to 0, and
    // the 2 s left over move the end from 60 to 62.
    for (const Case c :
         {Case{10.0f, 3.0f, 7.0f, 60.0f}, Case{1.0f, 3.0f, 0.0f, 62.0f}, Case{3.0f, 3.0f, 0.0f, 60.0f}}) {
        Timer timer(60.0f);
        timer.Update(c.counted, true);
        const float pastBefore = timer.Past();
        timer.AddTime(c.added);
        EXPECT_FLOAT_EQ(timer.Rest(), c.rest) << c.counted;
        EXPECT_FLOAT_EQ(timer.Max(), c.max) << c.counted;
        EXPECT_FLOAT_EQ(timer.Past(), pastBefore + c.added) << c.counted;
    }
}

TEST_F(TimerTest, EndedAndHeldTimers) {
    // A plain division would make both rates 0 / 0 here; a zero-length timer has to read as fully
    // run instead.
    Timer empty(0.0f);
    EXPECT_TRUE(empty.End());
    EXPECT_EQ(empty.RestRate(), 0.0f);
    EXPECT_EQ(empty.PastRate(), 1.0f);
    EXPECT_FALSE(empty.Update(1.0f, false)) << "not enabled, not even an ended timer reports";
    EXPECT_TRUE(empty.Update(1.0f, true));
    EXPECT_EQ(empty.Rest(), 0.0f);

    Timer set(1.0f);
    set.Set(5.0f, true);
    EXPECT_TRUE(set.End());
    EXPECT_EQ(set.Past(), 0.0f);
    EXPECT_TRUE(set.Update(0.1f, true));
    set.Set(5.0f, false);
    EXPECT_FALSE(set.End());

    // The 1 s step runs past the 0.5 s end. The pause must hold back the clamp as well as the
    // report, so the count stays at 1.0.
    GameTimer held(0.5f);
    held.Update(1.0f);
    ASSERT_TRUE(held.End());
    GameTimer::SetPauseUpdateTimer(true);
    EXPECT_FALSE(held.Update(1.0f));
    EXPECT_FLOAT_EQ(held.Rest(), 1.0f) << "a held timer's count stands";
    GameTimer::SetPauseUpdateTimer(false);
    EXPECT_TRUE(held.Update(1.0f));
}

// The pause popup stops the time scale in the middle of a frame: what the frame steps after it still
// moves by the frame's reading, and only the next frame stands still.
TEST_F(TimerTest, EveryTimerOfAFrameMovesByTheFramesOneReading) {
    GameTimer game(1.0f);
    Timer plain(1.0f);
    Frames(1, 0.25f);
    const FrameTime first = FrameTime::Current();
    game.Update(first.delta);
    Engine::Time::SetTimeScale(0.0f);
    plain.Update(FrameTime::Current().delta, true);
    // Not enabled, this second update adds nothing, so the count below is 0.25 and not 0.5.
    plain.Update(FrameTime::Current().delta, false);
    EXPECT_FLOAT_EQ(game.Rest(), 0.25f);
    EXPECT_FLOAT_EQ(plain.Rest(), 0.25f);
    EXPECT_EQ(FrameTime::Current().frame, first.frame);
    EXPECT_DOUBLE_EQ(FrameTime::Current().scaledTime, first.scaledTime);

    Frames(1, 0.25f);
    const FrameTime& stopped = FrameTime::Current();
    EXPECT_EQ(stopped.frame, first.frame + 1);
    EXPECT_FLOAT_EQ(stopped.delta, 0.0f);
    EXPECT_FLOAT_EQ(stopped.unscaledDelta, 0.25f);
    EXPECT_DOUBLE_EQ(stopped.scaledTime, first.scaledTime);
    EXPECT_DOUBLE_EQ(stopped.realtime, first.realtime + 0.25);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimerTest, GatesStartAsAProcessStartsAndEndWithTheSession) {
    EXPECT_TRUE(Timer::IsTimerUpdate());
    EXPECT_TRUE(Timer::IsTimerUpdateSupport());
    EXPECT_FALSE(Timer::TmpTimerUpdate());
    EXPECT_FALSE(Timer::TmpTimerUpdateSupport());
    EXPECT_FALSE(GameTimer::PauseUpdateTimer());
    EXPECT_FALSE(GameTimer::IsTutorial());
    Timer::SetIsTimerUpdate(false);
    GameTimer::SetPauseUpdateTimer(true);
    RestartSession();
    EXPECT_TRUE(Timer::IsTimerUpdate());
    EXPECT_FALSE(GameTimer::PauseUpdateTimer());
}

TEST_F(TimerTest, WaitFuncCallsOnceAfterItsWaitAndNotAfterAStop) {
    auto* host = Engine::SceneObject::Create("host")->AddComponent<RoutineHost>();
    int calls = 0;
    UtilityCoroutine::Run::WaitFunc(
        *host, [&] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 0) << "not in the frame it starts";
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);

    // This overload takes the wait before the call. Two steps of 0.25 s could already fill the
    // wait, so the test checks after one and after three, and leaves the exact frame open.
    UtilityCoroutine::Run::WaitFunc(*host, 0.5f, [&] { ++calls; });
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(2, 0.25f);
    EXPECT_EQ(calls, 2);

    const Engine::RoutineHandle stopped = UtilityCoroutine::Run::WaitFunc(
        *host, [&] { ++calls; }, 0.5f);
    UtilityCoroutine::TryStop(*host, stopped);
    // A handle that stands for no routine must be accepted too, so callers need not check before
    // they stop.
    UtilityCoroutine::TryStop(*host, Engine::RoutineHandle());
    Frames(4, 0.25f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, GenericListIsAFirstInFirstOutQueue) {
    std::vector<int> queue;
    UtilityGenericList::Enqueue(queue, 1);
    UtilityGenericList::Enqueue(queue, 2);
    EXPECT_EQ(UtilityGenericList::Dequeue(queue), 1);
    EXPECT_EQ(UtilityGenericList::Dequeue(queue), 2);
    EXPECT_THROW(UtilityGenericList::Dequeue(queue), std::out_of_range);
}

}  // namespace TimerTests
}  // namespace
