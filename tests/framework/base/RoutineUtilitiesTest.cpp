/*
 * Checks the coroutine helpers that wait for seconds, frames, a condition or a time limit, then a
 * gate that opens once per frame and the log prefixes that name the calling class. The fixture
 * creates a Host component to own the routines and gives the waits a callback that raises one
 * counter. Tests step frames and read the counter, so they see in which frame a wait ended as well
 * as whether it did.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkFixture.h"
#include "framework/base/Coroutines.h"
#include "framework/base/DuplicateFrame.h"
#include "framework/base/UtilityDebug.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::Utility::Coroutines;
using Brevant::Core::Utility::DuplicateFrame;
using Brevant::Core::Utility::UtilityDebug;

class Host : public Engine::Component {};

class RoutineUtilitiesTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        host = Engine::SceneObject::Create("Host")->AddComponent<Host>();
    }
    Engine::Ref<Host> host;
    int calls = 0;
    // Each call makes a new callback on the same counter. It captures the fixture, so it may not
    // run after the test has ended.
    Coroutines::Func count() {
        return [this] { ++calls; };
    }
};

TEST_F(RoutineUtilitiesTest, WaitSecondOfZeroWaitsOneFrame) {
    Coroutines::Run::WaitSecond(host.Get(), 0.0f, count());
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineUtilitiesTest, WaitSecondFollowsScaledTimeAndEndsWithItsHost) {
    // The callback stands before the seconds here; both argument orders are accepted.
    Coroutines::Run::WaitSecond(host.Get(), count(), 1.0f);
    // Stopping two frames short of the second leaves room for rounding in the summed frame times;
    // the next two frames complete it.
    Frames(FramesFor(1.0) - 2);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);

    Engine::RoutineHandle stopped = Coroutines::Run::WaitSecond(host.Get(), 0.5f, count());
    Coroutines::TryStop(host.Get(), stopped);
    // A default handle refers to no routine, and stopping it must have no effect.
    Coroutines::TryStop(host.Get(), Engine::RoutineHandle());
    Coroutines::Run::WaitSecond(host.Get(), 0.5f, count());
    Engine::Destroy(host);
    // Twice the length of the half-second waits, so either would have called back by now if it
    // were still alive.
    Frames(FramesFor(1.0));
    EXPECT_EQ(calls, 1) << "neither the stopped wait nor the one whose host went calls back";
}

TEST_F(RoutineUtilitiesTest, WaitFrameCountsFramesFromItsStart) {
    // A wait of zero frames finishes inside StartRoutine, unlike WaitSecond with zero, which takes
    // one frame.
    host->StartRoutine(Coroutines::WaitFrame(count(), 0));
    EXPECT_EQ(calls, 1);
    host->StartRoutine(Coroutines::WaitFrame(count(), 2));
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineUtilitiesTest, WaitFinishesTheFirstTimeTheConditionHolds) {
    host->StartRoutine(Coroutines::Wait([] { return true; }, count()));
    EXPECT_EQ(calls, 1) << "a condition that already holds finishes at once";
    bool ready = false;
    // `ready` is captured by reference, so the running wait sees the later change.
    host->StartRoutine(Coroutines::Wait([&ready] { return ready; }, count()));
    Frames(3);
    EXPECT_EQ(calls, 1);
    ready = true;
    Frames(1);
    EXPECT_EQ(calls, 2);
    // The condition still holds during these frames; a finished wait must not call again.
    Frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineUtilitiesTest, WaitWithLimitTimeGivesUpOnceTheLimitHasPassed) {
    bool ready = false;
    // The condition turns true about half a second into a limit of one second, and the wait ends
    // on the next frame.
    Engine::RoutineHandle inTime = host->StartRoutine(Coroutines::WaitWithLimitTime(
        1.0f, [&ready] { return ready; }, count()));
    Frames(FramesFor(0.5));
    ready = true;
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(inTime.IsRunning());

    // This condition never holds, so the routine ends by its limit and skips the callback: the
    // counter stays at 1 from the first half.
    Engine::RoutineHandle late = host->StartRoutine(Coroutines::WaitWithLimitTime(
        1.0f, [] { return false; }, count()));
    Frames(FramesFor(1.0) + 1);
    EXPECT_FALSE(late.IsRunning());
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineUtilitiesTest, DuplicateFrameLetsOneCheckThroughPerFrame) {
    DuplicateFrame gate;
    EXPECT_FALSE(gate.Check()) << "game time is still 0";
    Frames(1);
    EXPECT_TRUE(gate.Check());
    // No frame passes between the two checks, so the second is a repeat and is refused.
    EXPECT_FALSE(gate.Check());
    Frames(1);
    EXPECT_TRUE(gate.Check());
}

// The struct's name, the method name `Full` and its unused int parameter are all part of the
// expected text; changing one of them breaks the assertions.
struct Reporter {
    std::string Prefix() { return UtilityDebug::ClassName(); }
    std::string Full(int /*value*/) { return UtilityDebug::FullName(); }
};

TEST_F(RoutineUtilitiesTest, LogPrefixesNameTheCallingClass) {
#if !defined(__cpp_lib_source_location)
    // GTEST_SKIP returns from the test, so nothing below it runs in such a build.
    GTEST_SKIP() << "this compiler's source locations carry the bare function name, without its class";
#endif
    Reporter reporter;
    EXPECT_EQ(reporter.Prefix(), "[Reporter] ");
    std::string full = reporter.Full(1);
    // Only the start, the signature and the end are pinned, which leaves the text between them
    // free to differ between compilers.
    EXPECT_THAT(full, ::testing::StartsWith("Reporter : "));
    EXPECT_THAT(full, ::testing::HasSubstr("Full(int)"));
    EXPECT_THAT(full, ::testing::EndsWith(": "));
}

}  // namespace
}  // namespace FrameworkTests
