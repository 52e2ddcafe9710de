#include "engine/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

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
// and ends there, as soon as its answer is in: work between frames that waits for it goes on at once, so
// a chain of requests runs through within one wait. A routine that waits for it goes on in the next
// frame, routines running in frames only.
TEST_F(FramePacerTest, AnAnswerArrivingBetweenFramesEndsTheRequestThereAndAChainGoesOnAtOnce) {
    Engine::Application::SetTargetFrameRate(kSlowFrameRate);
    server.Script("/answer", {.status = 200, .body = "ready"});
    std::vector<std::shared_ptr<WebRequest>> chain{WebRequest::Get(server.Url("/answer"))};
    bool resumed = false;
    Frames(1);
    chain.front()->Send();
    Engine::RoutineScheduler::Start(nullptr, awaitRequest(chain.front(), resumed));
    const FramePacer::WorkId next = FramePacer::AddBetweenFramesWork([&] {
        if (chain.size() < 3 && chain.back()->IsDone()) {
            chain.push_back(WebRequest::Get(server.Url("/answer")));
            chain.back()->Send();
        }
    });

    FramePacer::WaitForNextFrame(Clock::now());
    FramePacer::RemoveBetweenFramesWork(next);
    ASSERT_EQ(chain.size(), 3u) << "each request of the chain went out as its predecessor ended";
    for (const auto& request : chain) {
        ASSERT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Error()) << *request->Error();
        EXPECT_EQ(std::string(request->Body().begin(), request->Body().end()), "ready");
    }
    EXPECT_FALSE(resumed);
    Frames(1);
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
