/*
 * Tests the life of an operation and the schedulers that run it. An operation goes from Unused
 * through Waiting and Active to Done, while its result status is set separately by update, cancel
 * or an error. Enqueue on the main thread prepares an operation and, if a slot is free, updates it
 * at once; later passes update the active ones, retire those with a result and promote waiting
 * ones. The tests drive these passes with Frames or with the pacer and read the states between
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/FramePacer.h"
#include "engine/routine/Routine.h"
#include "foundation/BackgroundWork.h"
#include "foundation/FoundationFixture.h"
#include "foundation/operations/BasicDisposableOperation.h"
#include "foundation/operations/BasicOperation.h"
#include "foundation/operations/DefaultOperationScheduler.h"
#include "foundation/operations/EmptyDisposableOperation.h"
#include "foundation/operations/EmptyOperation.h"
#include "foundation/operations/OperationScheduler.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace {

using Solvane::Common::BasicOperation;
using Solvane::Common::DefaultOperationScheduler;
using Solvane::Common::OperationResultStatus;
using Solvane::Common::OperationState;

// Finishes when told to, or after a given number of updates.
class TestOperation : public BasicOperation<> {
public:
    // Zero turns the count off, so the operation stays unfinished until Finish, Cancel or an
    // error.
    explicit TestOperation(int updatesToFinish = 0) : updatesToFinish(updatesToFinish) {}

    void Prepare() override {
        if (throwInPrepare) {
            throw std::runtime_error("prepare failed");
        }
    }
    // Sets a flag and nothing more; the result appears at the next update.
    void Finish() { finishNow = true; }

    int updatesToFinish;
    int updates = 0;
    bool finishNow = false;
    bool allowCancel = true;
    bool throwInPrepare = false;
    bool throwInUpdate = false;

protected:
    // The count goes up before the throw, so a failing update is counted too. With updatesToFinish
    // = 3 the third call sets the result.
    void update() override {
        ++updates;
        if (throwInUpdate) {
            throw std::runtime_error("update failed");
        }
        if (finishNow || (updatesToFinish > 0 && updates >= updatesToFinish)) {
            resultStatus = OperationResultStatus::Succeeded;
        }
    }
    // The return value tells the base class whether cancelling is allowed; false leaves the
    // operation without a result.
    bool cancel() override { return allowCancel; }
};

// Has its value and its result after a single update, for tests that read CurrentValue.
class ValueOperation : public BasicOperation<int> {
protected:
    void update() override {
        value = 7;
        resultStatus = OperationResultStatus::Succeeded;
    }
};

class CountingDisposal : public Solvane::Common::BasicDisposableOperation<> {
public:
    int disposals = 0;

protected:
    // The two weights tell the paths apart: a total of 1 means exactly one run with disposing
    // true, while a run with false would add 100.
    void dispose(bool disposing) override { disposals += disposing ? 1 : 100; }
};

// Starts with five slots; tests that need another limit call SetMaxConcurrent.
class LimitedScheduler : public Solvane::Common::OperationScheduler<LimitedScheduler> {
public:
    LimitedScheduler() { maxConcurrent = 5; }
};

// The message of an exception_ptr can be read only by rethrowing it. The pointer must not be null,
// since rethrowing a null one is undefined, and an exception not derived from std::exception
// passes through to the caller.
std::string errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(OperationTest, ResultRulesOfTheBaseOperation) {
    TestOperation done;
    done.Finish();
    done.Update();
    done.Cancel();
    EXPECT_TRUE(done.IsSucceeded()) << "cancelling a finished operation changes nothing";
    // The first result wins, but the late error is still stored. Error() can therefore be set
    // while HasError(), which follows the result, is false.
    done.SetError(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_TRUE(done.IsSucceeded()) << "a late error keeps the result";
    EXPECT_FALSE(done.HasError());
    EXPECT_EQ(errorText(done.Error()), "late");

    TestOperation stubborn;
    stubborn.allowCancel = false;
    stubborn.Cancel();
    EXPECT_FALSE(stubborn.ResultStatus().has_value());

    TestOperation cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(cancelled.IsCancelled());
    cancelled.Update();
    EXPECT_EQ(cancelled.updates, 0) << "a finished operation is not updated";

    TestOperation failed;
    // On an operation without a result, SetError also finishes it.
    failed.SetError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_TRUE(failed.HasError());
    EXPECT_TRUE(failed.IsDone());
    // Reset clears the result and the error and returns the state to Unused, the one state in
    // which Enqueue accepts an operation.
    failed.Reset();
    EXPECT_FALSE(failed.IsDone());
    EXPECT_EQ(failed.Error(), nullptr);
    EXPECT_EQ(failed.State(), OperationState::Unused);
}

TEST(OperationTest, DisposeRunsOnceAndEmptyOperationsAreDoneFromTheStart) {
    CountingDisposal disposable;
    disposable.Dispose();
    disposable.Dispose();
    EXPECT_EQ(disposable.disposals, 1);

    // Empty operations have succeeded without an update, and Default() hands out one shared
    // instance per type, as the pointer comparison below shows.
    EXPECT_TRUE(Solvane::Common::EmptyOperation<>::Default()->IsSucceeded());
    EXPECT_EQ(Solvane::Common::EmptyOperation<int>::Default()->CurrentValue(), 0);
    EXPECT_TRUE(Solvane::Common::EmptyDisposableOperation<>::Default()->IsDone());
    EXPECT_EQ(Solvane::Common::EmptyOperation<>::Default(), Solvane::Common::EmptyOperation<>::Default());
}

class OperationSchedulerTest : public FoundationTests::FoundationFixture {};

TEST_F(OperationSchedulerTest, SevenOperationsWithLimitFiveArePromotedInQueueOrder) {
    std::vector<std::shared_ptr<TestOperation>> ops;
    for (int i = 0; i < 7; ++i) {
        ops.push_back(std::make_shared<TestOperation>());
        LimitedScheduler::Enqueue(ops.back());
    }
    // No frame has run yet: the first five take their slots inside Enqueue itself.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ops[i]->State(), OperationState::Active) << i;
    }
    EXPECT_EQ(ops[5]->State(), OperationState::Waiting);
    EXPECT_EQ(ops[6]->State(), OperationState::Waiting);

    Frames(2);
    EXPECT_EQ(ops[5]->State(), OperationState::Waiting) << "no slot has freed";

    // An operation from the middle finishes, which shows that the freed slot goes to the head of
    // the queue, number 5. One frame is enough both to retire the old operation and to promote the
    // next.
    ops[3]->Finish();
    Frames(1);
    EXPECT_EQ(ops[3]->State(), OperationState::Done);
    EXPECT_EQ(ops[5]->State(), OperationState::Active);
    EXPECT_EQ(ops[6]->State(), OperationState::Waiting);

    ops[0]->Finish();
    Frames(1);
    EXPECT_EQ(ops[6]->State(), OperationState::Active);
}

TEST_F(OperationSchedulerTest, WithoutALimitEveryOperationIsPromotedAtOnce) {
    std::vector<std::shared_ptr<TestOperation>> ops;
    // Twelve operations exceed the five slots of LimitedScheduler, and none may be left waiting
    // here.
    for (int i = 0; i < 12; ++i) {
        ops.push_back(std::make_shared<TestOperation>());
        DefaultOperationScheduler::Enqueue(ops.back());
    }
    for (const auto& ope : ops) {
        EXPECT_EQ(ope->State(), OperationState::Active);
    }
}

TEST_F(OperationSchedulerTest, RaisingTheLimitPromotesAtOnce) {
    LimitedScheduler::SetMaxConcurrent(1);
    auto first = std::make_shared<TestOperation>();
    auto second = std::make_shared<TestOperation>();
    LimitedScheduler::Enqueue(first);
    LimitedScheduler::Enqueue(second);
    EXPECT_EQ(second->State(), OperationState::Waiting);
    // The new limit fills the extra slot within this call, with no frame in between.
    LimitedScheduler::SetMaxConcurrent(2);
    EXPECT_EQ(second->State(), OperationState::Active);
}

TEST_F(OperationSchedulerTest, EnqueueAcceptsOnlyUnusedOperations) {
    auto ope = std::make_shared<TestOperation>();
    DefaultOperationScheduler::Enqueue(ope);
    ASSERT_EQ(ope->State(), OperationState::Active);
    // Enqueue runs a first update itself, so an unchanged count proves that the second call was
    // ignored.
    int updatesBefore = ope->updates;
    DefaultOperationScheduler::Enqueue(ope);
    EXPECT_EQ(ope->updates, updatesBefore) << "an active operation is not queued twice";

    ope->Finish();
    Frames(1);
    ASSERT_EQ(ope->State(), OperationState::Done);
    DefaultOperationScheduler::Enqueue(ope);
    EXPECT_EQ(ope->State(), OperationState::Done);

    ope->Reset();
    // Reset belongs to the base class and does not touch this flag. Left set, it would finish the
    // operation in its first update and Active would never be seen.
    ope->finishNow = false;
    DefaultOperationScheduler::Enqueue(ope);
    EXPECT_EQ(ope->State(), OperationState::Active);
}

TEST_F(OperationSchedulerTest, ShortcutsToDone) {
    auto failingPrepare = std::make_shared<TestOperation>();
    // The exception from Prepare is caught inside Enqueue and becomes the operation's error, so
    // the caller sees a Done operation and no throw.
    failingPrepare->throwInPrepare = true;
    DefaultOperationScheduler::Enqueue(failingPrepare);
    EXPECT_EQ(failingPrepare->State(), OperationState::Done);
    EXPECT_TRUE(failingPrepare->HasError());
    EXPECT_EQ(errorText(failingPrepare->Error()), "prepare failed");
    EXPECT_EQ(failingPrepare->updates, 0) << "it never entered the lists";

    // One update is enough here, and Enqueue supplies it, so no frame is needed.
    auto quick = std::make_shared<TestOperation>(1);
    DefaultOperationScheduler::Enqueue(quick);
    EXPECT_EQ(quick->State(), OperationState::Done) << "finished in its first update, never Active";
    EXPECT_TRUE(quick->IsSucceeded());

    // An operation that has its result before it is queued ends up Done as well.
    auto empty = Solvane::Common::EmptyOperation<>::Default();
    DefaultOperationScheduler::Enqueue(empty);
    EXPECT_EQ(empty->State(), OperationState::Done);
}

TEST_F(OperationSchedulerTest, AThrowingOperationFailsAloneAndACancelledOneIsRetiredNextPass) {
    auto throwing = std::make_shared<TestOperation>();
    // Needs five updates, which it must still get although its neighbour throws in the same pass.
    auto steady = std::make_shared<TestOperation>(5);
    auto cancelled = std::make_shared<TestOperation>();
    DefaultOperationScheduler::Enqueue(throwing);
    DefaultOperationScheduler::Enqueue(steady);
    DefaultOperationScheduler::Enqueue(cancelled);

    // Set after Enqueue so that the failure happens in the frame's pass and not in the first
    // update.
    throwing->throwInUpdate = true;
    cancelled->Cancel();
    EXPECT_EQ(cancelled->State(), OperationState::Active) << "cancelling leaves the state to the scheduler";
    Frames(1);
    EXPECT_EQ(throwing->State(), OperationState::Done);
    EXPECT_EQ(errorText(throwing->Error()), "update failed");
    EXPECT_EQ(cancelled->State(), OperationState::Done);
    EXPECT_TRUE(cancelled->IsCancelled());
    Frames(5);
    EXPECT_TRUE(steady->IsSucceeded());
    EXPECT_EQ(steady->State(), OperationState::Done);
}

TEST_F(OperationSchedulerTest, CancelAllDropsWaitingOnesAsTheyAreAndCancelsActiveOnes) {
    LimitedScheduler::SetMaxConcurrent(1);
    auto active = std::make_shared<TestOperation>();
    auto waiting = std::make_shared<TestOperation>();
    LimitedScheduler::Enqueue(active);
    LimitedScheduler::Enqueue(waiting);
    // The waiting operation leaves the queue but keeps its Waiting state and gets no result, so
    // code that polls it would never see it finish. It also needs a Reset before Enqueue would
    // take it again.
    LimitedScheduler::CancelAll();
    Frames(2);
    EXPECT_TRUE(active->IsCancelled());
    EXPECT_EQ(active->State(), OperationState::Done);
    EXPECT_EQ(waiting->State(), OperationState::Waiting);
    EXPECT_FALSE(waiting->ResultStatus().has_value());
}

// The shared_ptr is taken by value, so the coroutine's frame keeps the operation alive while
// suspended. The int behind got must outlive the routine.
Engine::Routine waitForOperation(std::shared_ptr<ValueOperation> ope, int* got) {
    co_yield ope;
    *got = ope->CurrentValue();
}

TEST_F(OperationSchedulerTest, ARoutineCanWaitForAnOperation) {
    // Enqueue gives the first update and the first frame the second, so the third, which finishes
    // it, is still to come when resumed is first checked.
    auto slow = std::make_shared<TestOperation>(3);
    int steps = 0;
    bool resumed = false;
    // The first step hands over the operation as a nested enumerator, and the second runs once
    // that has finished. The counters are captured by reference, so they must stay in scope until
    // the frames below have run.
    Solvane::Common::SolvaneCoroutine::Process(
        Engine::Enumerator(std::make_shared<Engine::FunctionEnumerator>([&, slow](std::any& current) {
            if (steps++ == 0) {
                current = Engine::Enumerator(slow);
                return true;
            }
            resumed = true;
            return false;
        })),
        nullptr);
    // The routine is already waiting when the operation is queued, so waiting must also work on
    // one that is still Unused.
    DefaultOperationScheduler::Enqueue(slow);
    Frames(1);
    EXPECT_FALSE(resumed);
    Frames(4);
    EXPECT_TRUE(slow->IsDone());
    EXPECT_TRUE(resumed);

    int got = 0;
    auto valued = std::make_shared<ValueOperation>();
    Solvane::Common::SolvaneCoroutine::Process(waitForOperation(valued, &got), nullptr);
    DefaultOperationScheduler::Enqueue(valued);
    Frames(2);
    EXPECT_EQ(got, 7);
}

TEST_F(OperationSchedulerTest, PausingStopsTheLoopAndAnEnqueueAfterwardsRestartsIt) {
    // A hundred updates are far more than the frames below can give, so it cannot finish and spoil
    // the counts.
    auto ope = std::make_shared<TestOperation>(100);
    DefaultOperationScheduler::Enqueue(ope);
    Frames(3);
    int before = ope->updates;
    DefaultOperationScheduler::SetPaused(true);
    Frames(5);
    EXPECT_EQ(ope->updates, before);
    DefaultOperationScheduler::SetPaused(false);
    Frames(2);
    EXPECT_EQ(ope->updates, before) << "lifting the pause alone does not restart the loop";
    // Queuing any new operation restarts the loop, and the older one moves on with it.
    DefaultOperationScheduler::Enqueue(std::make_shared<TestOperation>(100));
    Frames(3);
    EXPECT_GT(ope->updates, before);
}

// Between frames the pacer gives the running scheduler a turn too: an operation that finished meanwhile
// is retired and the one waiting for its slot starts before the next frame. A paused scheduler gets none.
TEST_F(OperationSchedulerTest, TheRunningSchedulerAlsoAdvancesBetweenFramesAndAPausedOneNot) {
    std::vector<std::shared_ptr<TestOperation>> ops;
    // Six operations for five slots leave number 5 waiting.
    for (int i = 0; i < 6; ++i) {
        ops.push_back(std::make_shared<TestOperation>());
        LimitedScheduler::Enqueue(ops.back());
    }
    Frames(1);
    ASSERT_EQ(ops[5]->State(), OperationState::Waiting);
    ops[2]->Finish();
    // No Frames call lies between Finish and the checks, so the pacer's own turn is what retires
    // number 2 and promotes number 5.
    Engine::FramePacer::WaitForNextFrame(std::chrono::steady_clock::now());
    EXPECT_EQ(ops[2]->State(), OperationState::Done);
    EXPECT_EQ(ops[5]->State(), OperationState::Active) << "promoted into the freed slot before the next frame";

    LimitedScheduler::SetPaused(true);
    // A frame passes after the pause and before the count is read, so that a last update cannot
    // blur the comparison.
    Frames(1);
    const int before = ops[0]->updates;
    Engine::FramePacer::WaitForNextFrame(std::chrono::steady_clock::now());
    EXPECT_EQ(ops[0]->updates, before);
}

TEST_F(OperationSchedulerTest, OperationsQueuedFromAWorkerAdvanceOnTheMainThread) {
    // Runs on the test's own thread before the worker first queues anything.
    Solvane::Common::SolvaneCoroutine::Initialize();
    std::vector<std::shared_ptr<TestOperation>> ops;
    ops.reserve(3);
    for (int i = 0; i < 3; ++i) {
        ops.push_back(std::make_shared<TestOperation>(2));
    }
    // The states are read right after this call without a lock, so it has to return after the
    // worker is done with ops.
    FoundationTests::OnBackgroundThread([&] {
        for (const auto& ope : ops) {
            DefaultOperationScheduler::Enqueue(ope);
        }
    });
    // Off the main thread Enqueue just queues: no slot is taken and no first update runs, unlike a
    // call on the main thread.
    for (const auto& ope : ops) {
        EXPECT_EQ(ope->State(), OperationState::Waiting);
        EXPECT_EQ(ope->updates, 0);
    }
    // Each operation needs two updates; the frames beyond that leave room for the hand-over to the
    // main thread.
    Frames(4);
    for (const auto& ope : ops) {
        EXPECT_TRUE(ope->IsSucceeded());
        EXPECT_EQ(ope->State(), OperationState::Done);
    }
}

}  // namespace
