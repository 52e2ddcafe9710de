#include <gtest/gtest.h>

#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::FramePhase;
using Engine::Loop;

class FixedStepPhaseTest : public TestSupport::EngineFixture {
protected:
    int fixedStepsOf(float frame) {
        int steps = 0;
        const Loop::HookId id = Loop::AddHook(FramePhase::FixedUpdate, [&steps] { ++steps; });
        Loop::Step(frame);
        Loop::RemoveHook(id);
        return steps;
    }
};

// Time left over from earlier frames moves where the fixed steps fall; after the reset they fall as if
// nothing had run before.
TEST_F(FixedStepPhaseTest, AResetDropsTheTimeCarriedTowardTheNextFixedStep) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    EXPECT_EQ(fixedStepsOf(0.015f), 0);
    EXPECT_EQ(fixedStepsOf(0.015f), 1) << "carried 0.015 s plus this frame's";

    EXPECT_EQ(fixedStepsOf(0.015f), 1) << "carried 0.01 s";
    Loop::ResetFixedStepPhase();
    EXPECT_EQ(fixedStepsOf(0.015f), 0) << "nothing carried";
    EXPECT_EQ(fixedStepsOf(0.015f), 1);
}

}  // namespace
