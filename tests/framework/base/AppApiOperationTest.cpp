/*
 * Runs an operation whose work is a small coroutine and checks its flags before, during and after
 * that work. Start receives a function that is given the operation and returns the sequence to
 * run. A second routine yields the operation itself, and stepping frames moves both along.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "framework/FrameworkFixture.h"
#include "framework/base/AppApiOperation.h"

namespace FrameworkTests {
namespace {
namespace AppApiOperationTests {

using Brevant::Common::AppApiOperation;
using Solvane::Common::SolvaneCoroutine;

class AppApiOperationTest : public FrameworkFixture {};

Engine::Routine succeedAfterAFrame(std::shared_ptr<AppApiOperation> operation) {
    co_yield nullptr;
    operation->MarkAsSucceeded();
}

// Marks success before it throws, so the test shows that an exception overrules a success already
// reported.
Engine::Routine throwAfterAFrame(std::shared_ptr<AppApiOperation> operation) {
    operation->MarkAsSucceeded();
    co_yield nullptr;
    throw std::runtime_error("the sequence broke");
}

// `resumed` is a reference to a local of the test, so the routine must not run on after the test
// body has ended.
Engine::Routine waitFor(std::shared_ptr<AppApiOperation> operation, bool& resumed) {
    co_yield std::static_pointer_cast<Engine::IYieldInstruction>(operation);
    resumed = true;
}

TEST_F(AppApiOperationTest, AWaitingRoutineGoesOnOnceTheSequenceEnds) {
    auto operation =
        AppApiOperation::Start([](auto self) -> Engine::Enumerator { return succeedAfterAFrame(self); });
    bool resumed = false;
    SolvaneCoroutine::Process(waitFor(operation, resumed), nullptr);
    EXPECT_FALSE(operation->IsDone());
    // Failed is already true while the sequence is still running: it means no success so far, and
    // says something final only together with IsDone.
    EXPECT_TRUE(operation->IsFailed());
    Frames(4);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->IsSucceeded());
    EXPECT_TRUE(resumed);
}

TEST_F(AppApiOperationTest, ASequenceThatThrowsEndsDoneAndFailedSoItsWaiterGoesOn) {
    auto operation =
        AppApiOperation::Start([](auto self) -> Engine::Enumerator { return throwAfterAFrame(self); });
    bool resumed = false;
    SolvaneCoroutine::Process(waitFor(operation, resumed), nullptr);
    Frames(4);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->IsFailed());
    EXPECT_TRUE(resumed);
}

TEST_F(AppApiOperationTest, SuccessClearsAnEarlierNetworkError) {
    auto operation =
        AppApiOperation::Start([](auto self) -> Engine::Enumerator { return succeedAfterAFrame(self); });
    operation->MarkAsNetworkErrorOccured(
        nullptr, Solvane::Http::SolvaneHttpException(Solvane::Http::SolvaneHttpException::Reason::Timeout,
                                                     "timed out"));
    EXPECT_TRUE(operation->IsNetworkErrorOccured());
    EXPECT_TRUE(operation->NetworkErrorException().has_value());
    // Adds the other two marks to the network error, so the single success below has to clear all
    // three. No frame is stepped, so these direct calls decide the outcome.
    operation->MarkAsCancelled();
    operation->MarkAsLogicalErrorOccured();
    operation->MarkAsSucceeded();
    EXPECT_TRUE(operation->IsSucceeded());
    EXPECT_FALSE(operation->IsNetworkErrorOccured());
    EXPECT_FALSE(operation->IsLogicalErrorOccured());
    EXPECT_FALSE(operation->IsCancelled());
    EXPECT_EQ(operation->NetworkErrorApi(), nullptr);
    EXPECT_FALSE(operation->NetworkErrorException().has_value());
}

}  // namespace AppApiOperationTests
}  // namespace
}  // namespace FrameworkTests
