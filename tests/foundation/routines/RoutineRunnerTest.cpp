/*
 * Checks how routines and main-thread actions are scheduled against frames. Tests start work
 * through SolvaneCoroutine or SequencedCoroutine, advance time with Frames, and then compare what
 * ran with the expected order or frame. Small generator routines supply known step sequences, and
 * callbacks write into locals of the test body, so those locals have to outlive the frames that
 * run them. Posts from background threads are checked at a frame and during the wait between
 * frames. Failures are observed through the error log, since a throwing step or queued action does
 * not reach the test itself.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/Time.h"
#include "engine/thread/BackgroundThread.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebRequest.h"
#include "foundation/BackgroundWork.h"
#include "foundation/FoundationFixture.h"
#include "foundation/routines/AttachedCoroutine.h"
#include "foundation/routines/SequencedCoroutine.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::Routine;
using Engine::Time;
using FoundationTests::OnBackgroundThread;
using Solvane::Common::SequencedCoroutine;
using Solvane::Common::SolvaneCoroutine;

// Logs before yielding, so a step's number appears as soon as that step runs: with steps 2 the log
// gets 0, then 1, and a third resume ends the routine. The log is kept as a pointer across yields
// and must outlive the routine.
Routine countSteps(int steps, std::vector<int>* log) {
    for (int i = 0; i < steps; ++i) {
        log->push_back(i);
        co_yield nullptr;
    }
}

// Takes the value by copy so the suspended routine owns it. The empty yield comes first, which
// makes the value the last thing yielded but not the first.
Routine yieldValue(std::any last) {
    co_yield nullptr;
    co_yield last;
}

Routine waitSeconds(float seconds) {
    co_yield Engine::WaitForSeconds{seconds};
}

// The yield puts the throw in the second step, so the failure happens in a routine that has
// already started and waited.
Routine throwAfterOneFrame() {
    co_yield nullptr;
    throw std::runtime_error("step failed");
}

// Yielding a routine makes the outer one wait for it: 9 is logged after both inner steps, giving
// 1, 0, 1, 9.
Routine nestedOuter(std::vector<int>* log) {
    log->push_back(1);
    co_yield countSteps(2, log);
    log->push_back(9);
}

class RoutineRunnerTest : public FoundationTests::FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        // Runs after the base fixture is set up and before each test body, so every test here
        // starts with the runner initialised.
        SolvaneCoroutine::Initialize();
    }
};

// On the main thread the action is run inside the call itself, not queued. That is why "inner"
// lands between the two outer entries, and why an exception comes straight out of RunInMainThread
// to the caller.
TEST_F(RoutineRunnerTest, MainThreadPostRunsAtOnceAndNestedPostsRunInside) {
    std::vector<std::string> order;
    SolvaneCoroutine::RunInMainThread([&] {
        order.push_back("outer begins");
        SolvaneCoroutine::RunInMainThread([&] { order.push_back("inner"); });
        order.push_back("outer ends");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
    EXPECT_THROW(SolvaneCoroutine::RunInMainThread([] { throw std::runtime_error("reaches the caller"); }),
                 std::runtime_error);
}

TEST_F(RoutineRunnerTest, WorkerPostsRunInOrderAtTheNextFrameAndAThrowingOneIsLoggedNotFatal) {
    TestSupport::LogCapture log;
    std::vector<int> ran;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    OnBackgroundThread([&] {
        SolvaneCoroutine::RunInMainThread([&] {
            ran.push_back(1);
            ranOn.push_back(std::this_thread::get_id());
        });
        SolvaneCoroutine::RunInMainThread([] { throw std::runtime_error("second action failed"); });
        // A null action from a worker is accepted at the call and reported later, when its turn
        // comes at the frame.
        SolvaneCoroutine::RunInMainThread(nullptr);
        SolvaneCoroutine::RunInMainThread([&] {
            ran.push_back(3);
            ranOn.push_back(std::this_thread::get_id());
        });
    });
    EXPECT_TRUE(ran.empty()) << "nothing runs on the worker";
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainThread, mainThread}));
    auto errors = log.Errors();
    // The errors follow posting order, the throwing action first and the null one second. Neither
    // stops the drain, since action 3 still ran after them.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("second action failed"), std::string::npos);
    EXPECT_NE(errors[1].find("empty action"), std::string::npos);
}

// While the application's loop waits for the next frame, a worker's post wakes it and runs there, in
// order, on the main thread: an answer decoded on a worker is handled without waiting for a frame.
TEST_F(RoutineRunnerTest, WorkerPostsMadeWhileTheLoopWaitsBetweenFramesRunThere) {
    // Half a second between frames: the worker's three posts come well inside it.
    Engine::Application::SetTargetFrameRate(2);
    Frames(1);
    std::vector<int> ran;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> onMainThread{true};
    std::thread worker([&] {
        // Marks the thread as a background one before its first post.
        Engine::BackgroundThread::MarkCurrent();
        for (int i = 1; i <= 3; ++i) {
            // The pauses put the posts at roughly 5, 10 and 15 ms, spread over the wait rather
            // than all queued before it starts.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            SolvaneCoroutine::RunInMainThread([&, i] {
                ran.push_back(i);
                onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            });
        }
    });
    // Taken before the wait and compared after it: an unchanged count shows the posts ran during
    // the wait and not in a new frame.
    const std::int64_t frame = Time::FrameCount();
    Engine::FramePacer::WaitForNextFrame(std::chrono::steady_clock::now());
    worker.join();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(Time::FrameCount(), frame);
}

TEST_F(RoutineRunnerTest, PostMadeWhileTheDrainRunsWaitsForTheNextFrame) {
    std::vector<std::string> ran;
    OnBackgroundThread([&] {
        SolvaneCoroutine::RunInMainThread([&] {
            ran.push_back("first");
            // This post is made from a worker while the main thread is in the middle of running
            // queued actions. It is held for the following frame, so actions that keep posting
            // cannot stretch one drain without end.
            OnBackgroundThread([&] { SolvaneCoroutine::RunInMainThread([&] { ran.push_back("late"); }); });
        });
    });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
}

TEST_F(RoutineRunnerTest, ManyThreadsPostingWhileFramesRunLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    // Starts at -1 so that a poster's first action, i = 0, passes the check lastSeen + 1 == i.
    std::vector<int> lastSeen(kThreads, -1);
    int outOfOrder = 0;
    int total = 0;
    std::atomic<int> postersDone{0};
    std::vector<std::thread> posters;
    posters.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            FoundationTests::MarkBackgroundThread();
            for (int i = 0; i < kPerThread; ++i) {
                SolvaneCoroutine::RunInMainThread([&, t, i] {
                    // These counters are plain ints without a lock because the actions run on the
                    // main thread, whichever thread posted them. A lost or swapped action breaks
                    // the chain: seeing 7 straight after 5 adds one to outOfOrder.
                    outOfOrder += lastSeen[t] + 1 == i ? 0 : 1;
                    lastSeen[t] = i;
                    ++total;
                });
            }
            // Raised after the thread's last post, so once the count reaches kThreads all 2000
            // actions have been posted.
            ++postersDone;
        });
    }
    // Frames run while the posts arrive, so drains race the posters.
    while (postersDone.load() < kThreads) {
        Frames(1);
    }
    for (auto& poster : posters) {
        poster.join();
    }
    // The last posts may arrive after the loop's final drain, so one more frame is needed before
    // the totals are read.
    Frames(1);
    EXPECT_EQ(total, kThreads * kPerThread);
    EXPECT_EQ(outOfOrder, 0) << "each poster's actions run in posting order";
}

TEST_F(RoutineRunnerTest, ProcessPassesTheRoutinesWaitsThroughAndCallsOnFinishAfterItsLastStep) {
    int64_t finishedAt = -1;
    // The bounds of 119 to 121 correspond to 2 seconds at about 60 frames per second, with one
    // frame of leeway either way. The start value -1 fails the lower bound if the callback never
    // runs, and 130 frames leave room beyond the expected 120.
    SolvaneCoroutine::Process(waitSeconds(2.0f), [&] { finishedAt = Time::FrameCount(); });
    Frames(130);
    EXPECT_GE(finishedAt, 119);
    EXPECT_LE(finishedAt, 121);

    std::vector<int> log;
    bool finished = false;
    SolvaneCoroutine::Process(nestedOuter(&log), [&] { finished = true; });
    Frames(5);
    EXPECT_EQ(log, (std::vector<int>{1, 0, 1, 9}));
    EXPECT_TRUE(finished);
}

TEST_F(RoutineRunnerTest, WaitInstructionVariantsFinishWhenTheirWaitIsOver) {
    std::vector<std::string> finished;
    // A null wait still costs a frame: its callback has not run when Process returns, but has
    // after the next frame.
    SolvaneCoroutine::Process(nullptr, [&] { finished.push_back("none"); });
    SolvaneCoroutine::OnNextFrame([&] { finished.push_back("next frame"); });
    SolvaneCoroutine::Process(Engine::WaitForSeconds{0.5f}, [&] { finished.push_back("half a second"); });
    EXPECT_TRUE(finished.empty());
    Frames(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"none", "next frame"}));
    // Half a second is about 30 frames, and with the frame already run this makes 31, just enough
    // for the wait to be over.
    Frames(30);
    EXPECT_EQ(finished.back(), "half a second");
}

TEST_F(RoutineRunnerTest, WebRequestVariantsWaitForTheRequestToEnd) {
    bool noneFinished = false;
    // Unlike the null wait instruction, a null request calls its callback before Process returns,
    // with no frame in between.
    SolvaneCoroutine::Process(std::shared_ptr<Engine::WebRequest>(), [&] { noneFinished = true; });
    EXPECT_TRUE(noneFinished) << "a none request is not waited for";

    TestSupport::TempDir dir;
    std::ofstream(dir / "answer.txt") << "hello";
    auto request = Engine::WebRequest::Get("file://" + (dir / "answer.txt").string());
    request->Send();
    std::shared_ptr<Engine::WebRequest> handedBack;
    SolvaneCoroutine::Process(
        request, [&](std::shared_ptr<Engine::WebRequest> done) { handedBack = std::move(done); });
    // The loop stops as soon as the callback has handed the request back. The cap of 100 rounds
    // turns a request that never ends into a failed assertion instead of a hanging test.
    for (int i = 0; i < 100 && !handedBack; ++i) {
        Engine::WebRequest::WaitForActivity(10);
        Frames(1);
    }
    ASSERT_EQ(handedBack, request);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(std::string(request->Body().begin(), request->Body().end()), "hello");
}

TEST_F(RoutineRunnerTest, TypedOnFinishGetsTheLastValueOrNothingWhenItIsOfAnotherType) {
    TestSupport::LogCapture log;
    int got = 0;
    // The callback gets the value of the final yield, 42, and the empty yield before it is passed
    // over. In the second call the last value is a string, so the int callback is skipped and one
    // error is logged instead.
    SolvaneCoroutine::Process<int>(yieldValue(42), [&](int value) { got = value; });
    bool wrongTypeCalled = false;
    SolvaneCoroutine::Process<int>(yieldValue(std::string("text")), [&](int) { wrongTypeCalled = true; });
    Frames(3);
    EXPECT_EQ(got, 42);
    EXPECT_FALSE(wrongTypeCalled);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// The routine survives its first step and throws in the second. The runner logs that once, drops
// the routine so that its handle reports it as not running, and leaves the callback uncalled.
TEST_F(RoutineRunnerTest, AThrowingStepEndsTheRoutineWithoutOnFinish) {
    TestSupport::LogCapture log;
    bool finished = false;
    auto handle = SolvaneCoroutine::Process(throwAfterOneFrame(), [&] { finished = true; });
    Frames(3);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(RoutineRunnerTest, AttachedRoutineStopsWithItsObjectAndSkipsOnFinish) {
    Engine::Ref<Engine::SceneObject> screen = Engine::SceneObject::Create("Screen");
    bool finished = false;
    auto handle = SolvaneCoroutine::Process(screen.Get(), waitSeconds(1.0f), [&] { finished = true; });
    SolvaneCoroutine::Process(screen.Get(), Engine::WaitForSeconds{1.0f}, [&] { finished = true; });
    // Each attached call adds its own component to the object, for a routine and for a plain wait
    // alike, so two calls give two components.
    EXPECT_EQ(screen->GetComponents<Solvane::Common::AttachedCoroutine>().size(), 2u);
    Frames(10);
    EXPECT_TRUE(handle.IsRunning());
    Engine::Destroy(screen.Get());
    // One second is about 60 frames. With the 10 already run this makes 70, so a routine that had
    // outlived its object would have finished by now and set the flag.
    Frames(60);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(finished);
}

TEST_F(RoutineRunnerTest, RoutinesSurviveASceneLoadButThoseAttachedToTheOldSceneDoNot) {
    Engine::SceneManager::Register("NextScene", [] {});
    std::vector<int> freeSteps;
    std::vector<int> attachedSteps;
    // A hundred steps cannot run out in the five frames below, so a routine that is no longer
    // running was stopped and did not simply end. A null callback is allowed here.
    auto free = SolvaneCoroutine::Process(countSteps(100, &freeSteps), nullptr);
    auto attached = SolvaneCoroutine::Process(Engine::SceneObject::Create("OldScreen"),
                                              countSteps(100, &attachedSteps), nullptr);
    Engine::SceneManager::LoadSceneAsync("NextScene");
    Frames(5);
    EXPECT_TRUE(free.IsRunning());
    EXPECT_FALSE(attached.IsRunning());
    EXPECT_GT(freeSteps.size(), attachedSteps.size());
}

TEST_F(RoutineRunnerTest, SequencedRoutinesStartOnePerFrameInQueueOrder) {
    std::vector<std::string> started;
    auto note = [&started](const std::string& name) {
        return Engine::Enumerator(
            std::make_shared<Engine::FunctionEnumerator>([&started, name, done = false](std::any&) mutable {
                if (!done) {
                    started.push_back(name);
                    done = true;
                    return true;
                }
                return false;
            }));
    };
    bool skippedCallbackRan = false;
    SequencedCoroutine::Enqueue(note("a"), nullptr);
    // A null routine keeps its place in the queue and uses up a frame, but its callback is
    // dropped. The starts are therefore a in frame 1, nothing in frame 2 and b in frame 3.
    SequencedCoroutine::Enqueue(nullptr, [&] { skippedCallbackRan = true; });
    SequencedCoroutine::Enqueue(note("b"), nullptr);
    Frames(1);
    EXPECT_EQ(started, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(started, (std::vector<std::string>{"a"})) << "the none entry takes its frame";
    Frames(1);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
    Frames(3);
    EXPECT_FALSE(skippedCallbackRan);
}

TEST_F(RoutineRunnerTest, SequencedRoutineMayEnqueueFromItsFirstStep) {
    std::vector<std::string> started;
    // Held in a std::function captured by reference so that the step can call make again. The name
    // is copied into the step because the parameter is gone by the time the step runs.
    std::function<Engine::Enumerator(const std::string&, bool)> make = [&](const std::string& name,
                                                                           bool enqueueMore) {
        return Engine::Enumerator(
            std::make_shared<Engine::FunctionEnumerator>([&, name, enqueueMore](std::any&) {
                started.push_back(name);
                if (enqueueMore) {
                    SequencedCoroutine::Enqueue(make("second", false), nullptr);
                }
                // Returning false at once ends the routine in its first step, so its callback is
                // due in the same frame. The routine queued from inside that step waits for the
                // next frame.
                return false;
            }));
    };
    bool firstFinished = false;
    SequencedCoroutine::Enqueue(make("first", true), [&] { firstFinished = true; });
    Frames(1);
    EXPECT_EQ(started, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(firstFinished);
    Frames(1);
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineRunnerTest, EmptyRoutineHasNoSteps) {
    const Engine::Enumerator& empty = SolvaneCoroutine::Empty();
    EXPECT_FALSE(empty->MoveNext());
    EXPECT_FALSE(empty->Current().has_value());
    // Reset must not bring any steps into being, so the shared empty routine can be started again
    // and again.
    empty->Reset();
    EXPECT_FALSE(empty->MoveNext());
    bool finished = false;
    SolvaneCoroutine::Process(empty, [&] { finished = true; });
    EXPECT_TRUE(finished) << "a routine without steps ends inside its start";
}

}  // namespace
