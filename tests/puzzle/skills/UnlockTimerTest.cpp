/*
 * Drives an unlock countdown one engine frame at a time, at 60 frames a second, and compares what
 * it reports with the frames played. Play advances the engine clock and then the timer, whose
 * callbacks, set by Bind, append to progress and fills. The board freeze is shared state outside
 * the timer, so the test that sets it also clears it before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/skills/UnlockTimer.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "support/EngineFixture.h"

namespace {
namespace UnlockTimerTests {

using namespace Brevant::Scenes::Puzzle;

class UnlockTimerTest : public TestSupport::EngineFixture {
protected:
    void Bind(UnlockTimer& timer) {
        timer.OnUpdate = [this](float at) { progress.push_back(at); };
        timer.OnFill = [this] { fills.push_back(frame); };
    }

    // `count` frames at 60 a second, each stepping the timer with `enable`.
    void Play(UnlockTimer& timer, int count, bool enable = true) {
        for (int i = 0; i < count; ++i) {
            // Counted before the update, so a fill in the very first step is recorded as frame 1,
            // not 0.
            ++frame;
            Frames(1, 1.0f / 60.0f);
            timer.Update(FrameTime::Current().delta, enable);
        }
    }

    std::vector<float> progress;
    std::vector<int> fills;
    int frame = 0;
};

TEST_F(UnlockTimerTest, ItFillsOnceAfterItsCoolTimeOfRunningPlay) {
    UnlockTimer timer(30);
    Bind(timer);
    Play(timer, 600, false);
    EXPECT_TRUE(progress.empty()) << "frames that may not run neither count nor report";
    // 30 seconds are 1800 frames; stopping 5 short leaves room for rounding in the summed frame
    // times.
    Play(timer, 30 * 60 - 5);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(progress.size(), static_cast<size_t>(30 * 60 - 5)) << "progress every running frame";
    Play(timer, 200);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0], 600 + 30 * 60, 2);
    EXPECT_TRUE(timer.End());
    EXPECT_TRUE(timer.LastResult);
}

TEST_F(UnlockTimerTest, AForcedUnlockReportsFullInTheFirstRunningFrame) {
    UnlockTimer timer(30);
    Bind(timer);
    timer.ForceUnlock();
    Play(timer, 1);
    EXPECT_EQ(fills, std::vector<int>{1});
    timer.Reset();
    // The single progress entry is the reset's 0, so the forced frame reported its fill without
    // any progress.
    EXPECT_EQ(progress, std::vector<float>{0.0f}) << "the reset reports at once";
    EXPECT_FALSE(timer.LastResult);
}

TEST_F(UnlockTimerTest, TheBoardFreezeHoldsTheCountAndAFilledTimerReportsAgainAfterIt) {
    UnlockTimer timer(1);
    Bind(timer);
    Play(timer, 30);
    GameTimer::SetPauseUpdateTimer(true);
    progress.clear();
    Play(timer, 120);
    ASSERT_EQ(progress.size(), 120u);
    EXPECT_EQ(progress.front(), progress.back()) << "the same value while frozen";
    EXPECT_TRUE(fills.empty());
    GameTimer::SetPauseUpdateTimer(false);
    // 30 frames ran before the freeze, so 60 more pass the one second; the 120 frozen ones add
    // nothing.
    Play(timer, 60);
    ASSERT_EQ(fills.size(), 1u);
    GameTimer::SetPauseUpdateTimer(true);
    Play(timer, 10);
    GameTimer::SetPauseUpdateTimer(false);
    Play(timer, 1);
    EXPECT_EQ(fills.size(), 2u) << "the fill is reported again once the freeze ends";
}

TEST_F(UnlockTimerTest, TheNullTimerNeverReportsNorEnds) {
    UnlockTimer::Null timer;
    Bind(timer);
    Play(timer, 600);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(fills.empty());
    EXPECT_FALSE(timer.End());
    timer.Dispose();
    EXPECT_FALSE(timer.OnUpdate);
}

}  // namespace UnlockTimerTests
}  // namespace
