/*
 * Checks how routines, coroutines that yield the thing they wait for, are started, resumed,
 * stopped and ended. Most tests start a routine on a host component, advance the loop by whole
 * frames and compare what the routine wrote: a frame number, a counter or a journal. Starting
 * takes the first step at once, so expected counts include one step before any frame has run. The
 * last tests drive a routine by hand with MoveNext and need no host.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Routine;
using Engine::SceneObject;

class Host : public Engine::Component {};

// The end is reported through a pointer because the caller has no other view into the coroutine.
// The tests preset -1, which stays there as long as the wait has not ended.
Routine waitThen(Engine::WaitForSeconds wait, int64_t* endedAt) {
    co_yield wait;
    *endedAt = Engine::Time::FrameCount();
}

Routine waitRealThen(float seconds, int64_t* endedAt) {
    co_yield Engine::WaitForSecondsRealtime{seconds};
    *endedAt = Engine::Time::FrameCount();
}

class RoutineTest : public TestSupport::EngineFixture {
protected:
    // Creates the host on first use and returns the same one afterwards. The reference turns false
    // when the host is destroyed, so a call after that would create a new host.
    Host* host() {
        if (!host_) {
            host_ = SceneObject::Create("host")->AddComponent<Host>();
        }
        return host_.Get();
    }
    Engine::Ref<Host> host_;
};

TEST_F(RoutineTest, ScaledWaitOfTwoSecondsEndsAtFrame120) {
    int64_t endedAt = -1;
    host()->StartRoutine(waitThen({2.0f}, &endedAt));
    // Two seconds ending at frame 120 means steps of 1/60 s; a frame to either side is accepted.
    Frames(130);
    EXPECT_GE(endedAt, 119);
    EXPECT_LE(endedAt, 121);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealTimeWaits) {
    Engine::Time::SetTimeScale(0.0f);
    int64_t scaledEnd = -1;
    int64_t realEnd = -1;
    host()->StartRoutine(waitThen({2.0f}, &scaledEnd));
    host()->StartRoutine(waitRealThen(2.0f, &realEnd));
    // 200 frames are well past the 120 a running clock needs, so a scaled wait that moved at all
    // at scale zero would show up.
    Frames(200);
    EXPECT_EQ(scaledEnd, -1);
    EXPECT_GE(realEnd, 119);
    EXPECT_LE(realEnd, 121);
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
    int64_t endedAt = -1;
    Engine::RoutineHandle handle = host()->StartRoutine(waitThen({0.5f}, &endedAt));
    // Two frames leave the 0.5 s wait, about 30 frames, unfinished when the host goes. The 60 that
    // follow would have been enough to end it.
    Frames(2);
    Engine::Destroy(host()->GetSceneObject());
    Frames(60);
    EXPECT_EQ(endedAt, -1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNestedRoutinesRunToTheirEnd) {
    std::vector<std::string> steps;
    // Captures live in the lambda object and not in the coroutine's frame, so the lambda has to be
    // a named local that outlasts every resume. Calling a temporary one would leave the captures
    // dangling.
    auto inner = [&steps]() -> Routine {
        steps.push_back("inner-1");
        co_yield nullptr;
        steps.push_back("inner-2");
    };
    auto outer = [&steps, &inner]() -> Routine {
        steps.push_back("outer-1");
        co_yield inner();
        steps.push_back("outer-2");
    };
    host()->StartRoutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-1", "inner-1"}));
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2"}))
        << "a finished nested routine hands back to its parent in the same step";
}

TEST_F(RoutineTest, WaitsOnConditionsInstructionsAndOtherRuns) {
    bool flag = false;
    int stage = 0;
    struct Gate : Engine::IYieldInstruction {
        bool open = false;
        bool KeepWaiting() const override { return !open; }
    };
    auto gate = std::make_shared<Gate>();
    auto other = [](int* counter) -> Routine {
        co_yield Engine::WaitForSeconds{0.1f};
        ++*counter;
    };
    int otherDone = 0;
    Engine::RoutineHandle otherRun = host()->StartRoutine(other(&otherDone));
    auto routine = [&]() -> Routine {
        co_yield Engine::WaitUntil{[&flag] { return flag; }};
        stage = 1;
        // Yielded as a pointer to the interface, while the test keeps its own pointer to the same
        // gate and can open it from outside.
        co_yield std::shared_ptr<Engine::IYieldInstruction>(gate);
        stage = 2;
        co_yield otherRun;
        stage = 3;
    };
    host()->StartRoutine(routine());
    Frames(3);
    EXPECT_EQ(stage, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(stage, 1);
    gate->open = true;
    Frames(1);
    EXPECT_EQ(stage, 2);
    // The other run waits 0.1 s, 6 frames of 1/60 s, and 5 have passed by now. Ten more end it,
    // and then the routine waiting on its handle.
    Frames(10);
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(stage, 3);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesLateInTheSameFrame) {
    struct Late : Engine::Component {
        int* lateSeen;
        explicit Late(int* seen) : lateSeen(seen) {}
        void OnLateUpdate() override { ++*lateSeen; }
    };
    int late = 0;
    int lateWhenResumed = -1;
    host()->GetSceneObject()->AddComponent<Late>(&late);
    // This frame brings the late count to 1 before the routine starts. In the next frame a resume
    // ahead of the late steps would read 1, one behind them reads 2.
    Frames(1);
    auto routine = [&]() -> Routine {
        co_yield Engine::WaitForEndOfFrame{};
        lateWhenResumed = late;
    };
    host()->StartRoutine(routine());
    Frames(1);
    EXPECT_EQ(lateWhenResumed, 2) << "after that frame's late steps";
}

TEST_F(RoutineTest, AThrowingStepEndsOnlyThatRoutine) {
    int survivor = 0;
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("step failed");
    };
    auto counting = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_yield nullptr;
        }
    };
    Engine::RoutineHandle bad = host()->StartRoutine(failing());
    host()->StartRoutine(counting(&survivor));
    Frames(3);
    EXPECT_FALSE(bad.IsRunning());
    // One step inside StartRoutine and one in each of the 3 frames make 4, so the throw in the
    // first frame cost this routine nothing.
    EXPECT_EQ(survivor, 4);
}

TEST_F(RoutineTest, StoppedRoutineKeepsItsStateAndContinuesWhenStartedAgain) {
    std::vector<int> seen;
    auto counting = [&seen]() -> Routine {
        for (int i = 0; i < 5; ++i) {
            seen.push_back(i);
            co_yield nullptr;
        }
    };
    // Held in a variable because the same coroutine is handed to StartRoutine twice.
    Engine::Enumerator routine = counting();
    Engine::RoutineHandle run = host()->StartRoutine(routine);
    Frames(1);
    host()->StopRoutine(run);
    Frames(3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    host()->StartRoutine(routine);
    // Starting steps at once, and the loop goes on from where it was stopped: 2 follows, not 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

Routine noteEachFrame(std::string* journal, char id) {
    for (;;) {
        *journal += id;
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, RoutinesStartedOrStoppedByAStepAreTakenUpOnTheNextPass) {
    std::string journal;
    // Still empty while changer takes its first step. It is assigned before the first frame, which
    // is when changer gets past its yield and stops it.
    Engine::RoutineHandle c;
    auto changer = [&]() -> Routine {
        journal += 'a';
        co_yield nullptr;
        journal += 'a';
        host()->StartRoutine(noteEachFrame(&journal, 'd'));
        c.Stop();
        for (;;) {
            co_yield nullptr;
            journal += 'a';
        }
    };
    host()->StartRoutine(changer());
    host()->StartRoutine(noteEachFrame(&journal, 'b'));
    c = host()->StartRoutine(noteEachFrame(&journal, 'c'));
    EXPECT_EQ(journal, "abc") << "first steps run inside Start";
    Frames(1);
    EXPECT_EQ(journal, "abcadb") << "d's first step runs as it starts, c is stopped before its turn";
    Frames(1);
    // d now takes its turn behind b, since it was started later.
    EXPECT_EQ(journal, "abcadbabd");
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 3u);
}

TEST_F(RoutineTest, CurrentValueIsTheLastYield) {
    auto values = []() -> Routine {
        co_yield 7;
        // any_cast throws unless the stored type matches exactly, so the value is yielded as a
        // std::string and not as a character pointer.
        co_yield std::string("last");
    };
    Routine routine = values();
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(std::any_cast<int>(routine.Current()), 7);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(std::any_cast<std::string>(routine.Current()), "last");
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext()) << "a finished routine stays finished";
}

}  // namespace

namespace {

// A routine whose first parameter converts to the promise's current value, and one that is a member.
Engine::Routine firstParameterConverts(int value, int* out) {
    *out = value;
    // Makes this function a coroutine although it yields nothing. Its body therefore waits for the
    // first MoveNext.
    co_return;
}

struct Owner {
    int steps = 0;
    Engine::Routine Count(int times) {
        for (int i = 0; i < times; ++i) {
            ++steps;
            co_yield nullptr;
        }
    }
};

TEST(RoutinePromiseTest, ParametersNeverBuildThePromise) {
    int out = 0;
    Engine::Routine routine = firstParameterConverts(5, &out);
    // A coroutine's promise is built from the function's parameters if it has a constructor that
    // takes them. Had the 5 been used that way, a value would be present here before any step.
    EXPECT_FALSE(routine.Current().has_value());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(out, 5);

    Owner owner;
    Engine::Routine member = owner.Count(2);
    while (member.MoveNext()) {
    }
    EXPECT_EQ(owner.steps, 2);
}

}  // namespace
