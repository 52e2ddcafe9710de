#include "engine/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/web/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/TestServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::FramePacer;
using Engine::WebRequest;

// Long frames, so that a loaded machine still has the round trips of a connection inside one budget.
constexpr int kSlowFrameRate = 4;

class FramePacerTest : public TestSupport::EngineFixture {
protected:
    TestSupport::TestServer server;
};

Engine::Routine awaitRequest(std::shared_ptr<WebRequest> request, bool& resumed) {
    co_yield std::shared_ptr<Engine::IYieldInstruction>(request);
    resumed = true;
}

// A request sent in one frame moves through its whole exchange while the loop waits for the next frame,
// and ends, with the routine that waits for it going on, in that next frame: not one frame per round
// trip, and never between frames.
TEST_F(FramePacerTest, AnAnswerArrivingBetweenFramesEndsTheRequestInTheNextFrame) {
    Engine::Application::SetTargetFrameRate(kSlowFrameRate);
    server.Script("/answer", {.status = 200, .body = "ready"});
    auto request = WebRequest::Get(server.Url("/answer"));
    bool resumed = false;
    Frames(1);
    request->Send();
    Engine::RoutineScheduler::Start(nullptr, awaitRequest(request, resumed));

    FramePacer::WaitForNextFrame(Clock::now());
    EXPECT_FALSE(request->IsDone());
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Error()) << *request->Error();
    EXPECT_EQ(std::string(request->Body().begin(), request->Body().end()), "ready");
    EXPECT_TRUE(resumed);
}

// With nothing to transfer the wait is the frame's budget, at the target frame rate.
TEST_F(FramePacerTest, WaitsOutTheBudgetOfTheTargetFrameRate) {
    for (int rate : {Engine::Application::kPlatformDefaultFrameRate, 30}) {
        Engine::Application::SetTargetFrameRate(rate);
        const auto budget = std::chrono::microseconds(1'000'000 / (rate > 0 ? rate : 60));
        EXPECT_EQ(FramePacer::FrameBudget(), budget);
        const Clock::time_point start = Clock::now();
        FramePacer::WaitForNextFrame(start);
        EXPECT_GE(Clock::now() - start, budget);
    }
}

}  // namespace
