/*
 * Checks what happens to a call after an answer with an error code or a failed transfer. The range
 * of the code decides: the caller's logical handler, another poll, an automatic retry, or an error
 * that ends the call. Calls that run out of time or retries, or that time out, go to a shared
 * queue, where they stay active until Retry sends them again or Abandon cancels them. The tests
 * script the server's answers, move the clocks by hand, and compare what the caller heard with the
 * events the listener recorded.
 */
#include "network/api/DorroAPIEventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "network/ApiFixture.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/ExponentialDelayRetryStrategy.h"
#include "support/LogCapture.h"

namespace {

using NetworkTests::EchoReq;
using NetworkTests::EchoRes;
using Solvane::Http::DorroAPIErrorCategory;
using Solvane::Http::DorroAPIEventManager;
using Solvane::Http::DorroDataAPI;
using Solvane::Http::DorroResError;
using Reason = Solvane::Http::SolvaneHttpException::Reason;

TEST(DorroAPIErrorCategoryTest, CodesFallInTheirRangesAndOnlyUnknownOnesWarn) {
    // The bounded ranges are tried at their last codes and the next range at its first, for
    // example 20999 for polling and 21000 for recoverable errors. 60000 lies past the last range:
    // it still counts as a server error, but it is the one code here that logs a warning. The
    // negative code passes silently.
    const std::vector<std::pair<std::int32_t, DorroAPIErrorCategory>> cases = {
        {-1, DorroAPIErrorCategory::FreeRange},           {9999, DorroAPIErrorCategory::FreeRange},
        {10000, DorroAPIErrorCategory::LogicalError},     {19999, DorroAPIErrorCategory::LogicalError},
        {20000, DorroAPIErrorCategory::Polling},          {20999, DorroAPIErrorCategory::Polling},
        {21000, DorroAPIErrorCategory::RecoverableError}, {39999, DorroAPIErrorCategory::RecoverableError},
        {40000, DorroAPIErrorCategory::ClientError},      {49999, DorroAPIErrorCategory::ClientError},
        {50000, DorroAPIErrorCategory::ServerError},      {59999, DorroAPIErrorCategory::ServerError},
        {60000, DorroAPIErrorCategory::ServerError},
    };
    TestSupport::LogCapture log;
    for (const auto& [code, category] : cases) {
        EXPECT_EQ(DorroAPIEventManager::ToDorroErrorCategory(code), category) << code;
    }
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"[http] unknown range for DorroErrorCategory conversion: 60000"});
}

class DorroAPIEventManagerTest : public NetworkTests::ApiFixture {
protected:
    // Steps until the call is sending again; the game time it took from now.
    double untilResent(const DorroDataAPI::Call<EchoReq, EchoRes>& api) {
        // The end of the wait is noticed only at a step, so the result can be longer than the true
        // delay by a frame or so. The callers allow two frames for this.
        const double from = Engine::Time::ScaledTime();
        EXPECT_TRUE(until([&] { return api->IsRequesting(); }));
        return Engine::Time::ScaledTime() - from;
    }
};

TEST_F(DorroAPIEventManagerTest, CodesGoWhereTheirRangeSends) {
    struct Case {
        std::int32_t code;
        bool errorUI;
        std::vector<std::string> heard;
        std::vector<std::string> events;
    };
    // The logical codes reach the caller and raise no event. With the error UI on, 40000 raises an
    // event and the caller hears nothing yet. With it off, 50000 is cancelled straight away, which
    // the caller and the listener both hear.
    const std::vector<Case> cases = {
        {9999, true, {"logical:9999"}, {}},       {-3, true, {"logical:-3"}, {}},
        {19999, true, {"logical:19999"}, {}},     {40000, true, {}, {"OnNonRecoverableError"}},
        {50000, false, {"cancel"}, {"OnCancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        heard.clear();
        listener->events.clear();
        answer("/api/code", {{"payload", {{"text", "x"}}}, {"errors", error(c.code)}});
        auto api = post("/api/code");
        api->SetEnableErrorUI(c.errorUI);
        ASSERT_TRUE(until([&] { return !api->MoveNext(); }));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(listener->Names(), c.events);
    }
    EXPECT_EQ(requests().size(), cases.size()) << "none of them is sent again";
    EXPECT_EQ(queue().Count(), 0u);
}

TEST_F(DorroAPIEventManagerTest, APollingCodeIsSentAgainUntilItsTimeLimit) {
    answer("/api/poll", {{"errors", error(20001)}});
    auto api = post("/api/poll");
    ASSERT_TRUE(until([&] { return finishes == 1; }));
    EXPECT_NEAR(untilResent(api), 1.0, 2 * TestSupport::kFrame) << "one polling interval later";
    EXPECT_TRUE(listener->events.empty());

    // The clock jumps while the second send is under way. Its answer is 20001 again, but the time
    // limit has now passed, so the call is queued instead of waiting for another interval.
    Engine::DeviceClock::AdvanceForTests(std::chrono::milliseconds(5100));
    ASSERT_TRUE(until([&] { return finishes == 2; }));
    EXPECT_EQ(listener->Names(), std::vector<std::string>{"OnRetryExpired"});
    EXPECT_TRUE(queue().Contains(api));
    EXPECT_TRUE(api->Active());
    // Far longer than the polling interval of one second, so a poll that was still running would
    // show up as a third request.
    Frames(120);
    EXPECT_EQ(requests().size(), 2u) << "a queued call waits for the user";
    EXPECT_TRUE(heard.empty());
}

TEST_F(DorroAPIEventManagerTest, ARecoverableCodeIsRetriedOnceThenQueuedAndRetryAllSendsItAgain) {
    // The first two sends are answered with 21000 and the third with a payload. That is one send
    // by the caller, one by the automatic retry and one by the queue.
    answer("/api/busy", {{"errors", error(21000)}, {"times", 2}});
    answer("/api/busy", {{"payload", {{"text", "at last"}}}, {"queue", true}});
    auto api = post("/api/busy");
    ASSERT_TRUE(until([&] { return finishes == 1; }));
    ASSERT_EQ(listener->Names(), std::vector<std::string>{"OnRetry"});
    EXPECT_EQ(listener->events[0].attempts, 1);
    const double delay = untilResent(api);
    // The delay may fall up to a tenth short of half a second, hence 0.45 as the lower bound. The
    // small term absorbs rounding, and the upper bound adds the two frames that stepping may cost.
    EXPECT_GE(delay, 0.45 - 1e-6);
    EXPECT_LE(delay, 0.5 + 2 * TestSupport::kFrame);

    ASSERT_TRUE(until([&] { return finishes == 2; }));
    EXPECT_EQ(listener->Names(), (std::vector<std::string>{"OnRetry", "OnRetryExpired"}));
    EXPECT_TRUE(queue().Contains(api));
    Frames(120);
    EXPECT_EQ(requests().size(), 2u);

    TestSupport::LogCapture log;
    queue().Retry();
    // Retry takes the call out of the queue at once, before its new answer is known. If that send
    // failed as well, the call would have to be queued anew.
    EXPECT_EQ(queue().Count(), 0u);
    ASSERT_TRUE(until([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"success:at last"});
    EXPECT_EQ(requests().size(), 3u);
    EXPECT_EQ(log.At(Engine::LogLevel::Info).front(), "[http] DorroAPIErrorQueue.Retry() 1 api");
}

TEST_F(DorroAPIEventManagerTest, AbandonCancelsEveryQueuedCallInOrder) {
    answer("/api/busy", {{"errors", error(30000)}});
    auto first = post("/api/busy");
    auto second = post("/api/busy");
    for (const auto& api : {first, second}) {
        // With 0 as the first argument the strategy allows no automatic retry, so the first 30000
        // answer already expires and no OnRetry is heard. It is set before any frame is stepped,
        // and so before an answer can be handled.
        api->SetRetryStrategy(std::make_shared<Solvane::Http::Util::ExponentialDelayRetryStrategy>(0, 30.0));
    }
    ASSERT_TRUE(until([&] { return queue().Count() == 2; }));
    queue().Add(first);
    EXPECT_EQ(queue().Count(), 2u) << "a call is queued once";

    ASSERT_EQ(listener->Names(), (std::vector<std::string>{"OnRetryExpired", "OnRetryExpired"}));
    const auto arrived = listener->events;  // the answers come in either order
    // The events are copied before this clear because their order is the order in which the calls
    // were queued. Abandon has to cancel in that same order, whichever answer came first.
    listener->events.clear();
    queue().Abandon();
    EXPECT_EQ(queue().Count(), 0u);
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "cancel"}));
    ASSERT_EQ(listener->Names(), (std::vector<std::string>{"OnCancel", "OnCancel"}));
    EXPECT_EQ(listener->events[0].api, arrived[0].api);
    EXPECT_EQ(listener->events[1].api, arrived[1].api);
    EXPECT_FALSE(first->Active() || second->Active());
    Frames(120);
    EXPECT_EQ(requests().size(), 2u);
}

// Cancelled while waiting for the automatic retry or the next poll: the wait ends without a send.
TEST_F(DorroAPIEventManagerTest, ACallCancelledWhileItWaitsIsNotSentAgain) {
    for (const std::int32_t code : {21000, 20001}) {
        SCOPED_TRACE(code);
        // Empties the server's script and its request record, so that the count of 1 below belongs
        // to this round alone.
        server().Command({{"cmd", "api_clear"}});
        answer("/api/wait", {{"errors", error(code)}});
        auto api = post("/api/wait");
        // Active but not requesting after a finished answer is the gap between two sends, which is
        // where the cancel has to land. The counter is set back to 0 afterwards, or the next round
        // would meet its last condition before its own answer came.
        ASSERT_TRUE(until([&] { return api->Active() && !api->IsRequesting() && finishes > 0; }));
        finishes = 0;
        api->Cancel();
        Frames(120);
        EXPECT_EQ(requests().size(), 1u);
        EXPECT_FALSE(api->Active());
    }
}

TEST_F(DorroAPIEventManagerTest, ATimedOutTransferWaitsInTheQueueUntilRetried) {
    answer("/api/slow", {{"payload", {{"text", "too late"}}}, {"delay", 30}, {"times", 1}});
    answer("/api/slow", {{"payload", {{"text", "in time"}}}, {"queue", true}});
    auto api = post("/api/slow");
    // The request must have reached the server before the clock moves, so that the jump hits a
    // transfer in progress.
    ASSERT_TRUE(until([&] { return requests().size() == 1; }));
    // Lets the transfer time out without a real wait. The event carries the reason Timeout, and
    // the call is queued without an automatic retry.
    Engine::MonotonicClock::AdvanceForTests(46.0);
    ASSERT_TRUE(until([&] { return !listener->events.empty(); }));
    EXPECT_EQ(listener->Names(), std::vector<std::string>{"OnNetworkError"});
    EXPECT_EQ(listener->events[0].reason, Reason::Timeout);
    EXPECT_TRUE(queue().Contains(api));

    queue().Retry();
    ASSERT_TRUE(until([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"success:in time"});
}

}  // namespace
