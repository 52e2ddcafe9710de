/*
 * Drives WwwOperation through the connection schedulers against a scripted server, covering the
 * limit on parallel transfers, timeouts, lost network, cancelling, throwing handlers, reuse and
 * log content. A test scripts an answer or takes the network away, queues an operation, and then
 * alternates between stepping frames and moving the monotonic clock by hand, so that waits of many
 * seconds cost no real time. The operation reports through its callbacks, which count into the
 * relays the test reads afterwards. Network state and ping answers have to be set before the step
 * that is meant to meet them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "network/NetworkFixture.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/http/GetConnection.h"
#include "network/http/LocalConnectionOperationScheduler.h"
#include "network/http/NetworkUnreachableArgs.h"
#include "network/http/PHPSession.h"
#include "network/http/ReachabilityNotifier.h"
#include "network/http/WwwOperation.h"
#include "support/LogCapture.h"

namespace {

using Engine::MonotonicClock;
using Engine::NetworkAccess;
using Engine::NetworkReachability;
using Solvane::Common::OperationState;
using Solvane::Http::Connection;
using Solvane::Http::ConnectionOperationScheduler;
using Solvane::Http::GetConnection;
using Solvane::Http::NetworkUnreachableArgs;
using Solvane::Http::NetworkWaitingApproach;
using Solvane::Http::SolvaneHttpException;
using Solvane::Http::WwwOperation;
using Reason = SolvaneHttpException::Reason;

// What an operation told its owner.
struct Relays {
    int finishes = 0;
    int errors = 0;
    int cancels = 0;
    int progresses = 0;
    // Empty until an error is relayed, and a later error replaces an earlier one. A test that
    // reads it has to know that the operation failed.
    std::optional<SolvaneHttpException> error;
};

class WwwOperationTest : public NetworkTests::NetworkFixture {
protected:
    // The request factory copies the address, so a request can still be made after the caller's
    // string is gone. The callbacks write to the fixture's relays, which is why one test can see a
    // finish, an error and a cancel side by side and check that only one of them came.
    std::shared_ptr<WwwOperation> makeOperation(const std::string& url, float timeout = 45.0f) {
        return std::make_shared<WwwOperation>(
            url, [url] { return Engine::WebRequest::Get(url); }, timeout,
            [this](const WwwOperation::Request&) { ++relays.finishes; },
            [this](const SolvaneHttpException& e) {
                ++relays.errors;
                relays.error = e;
            },
            [this] { ++relays.cancels; }, [this](const WwwOperation::Request&) { ++relays.progresses; });
    }

    // An empty result means that no request reached the server, which is how the offline tests
    // show that nothing was sent.
    std::vector<std::string> receivedPaths() {
        std::vector<std::string> paths;
        for (const auto& request : server().Received()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    // Outlives the operations a test leaves running, whose cancel the fixture's teardown relays here.
    Relays relays;

    static void closeAll(const std::vector<std::shared_ptr<GetConnection>>& connections) {
        for (const auto& connection : connections) {
            connection->Close();
        }
    }
};

TEST_F(WwwOperationTest, SevenTransfersWithLimitFiveStartTheLastTwoInQueueOrder) {
    TestSupport::LogCapture log;
    std::vector<std::shared_ptr<GetConnection>> connections;
    for (int i = 1; i <= 7; ++i) {
        const std::string path = "/limit/" + std::to_string(i);
        // Only the first answer comes at once. The 30-second delay keeps the others in their
        // slots, so that a slot becomes free just when the test expects it.
        server().Script(path, {.body = "ok", .delaySeconds = i == 1 ? 0.0 : 30.0});
        connections.push_back(GetConnection::Create(server().Url(path)));
    }
    for (const auto& connection : connections) {
        connection->Start();
    }
    // With seven queued and five slots, indexes 0 to 4 are active and already have a request,
    // while 5 and 6 wait without one.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(connections[i]->Operation()->State(), OperationState::Active) << i;
        EXPECT_TRUE(connections[i]->Www()) << i;
    }
    for (int i = 5; i < 7; ++i) {
        EXPECT_EQ(connections[i]->Operation()->State(), OperationState::Waiting) << i;
        EXPECT_FALSE(connections[i]->Www()) << i;
    }

    // The first ends by itself and frees a slot for the sixth only.
    ASSERT_TRUE(until([&] { return connections[5]->Www() != nullptr; }));
    EXPECT_TRUE(connections[0]->Succeeded());
    // A few more frames give the seventh the chance to start wrongly. One slot was freed, and the
    // sixth has taken it.
    Frames(3);
    EXPECT_FALSE(connections[6]->Www());

    // Cancelling a running transfer has to free its slot just as a normal end does.
    connections[1]->Cancel();
    ASSERT_TRUE(until([&] { return connections[6]->Www() != nullptr; }));
    std::vector<std::string> started;
    for (const std::string& line : log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. The text after the last slash is then the transfer's number: a line
        // ending in "/limit/6" adds "6".
        if (line.rfind("[www] start ", 0) == 0) {
            started.push_back(line.substr(line.rfind('/') + 1));
        }
    }
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // Transfers 3 to 7 are still held by their delay here, so they are closed rather than left
    // running.
    closeAll(connections);
}

TEST_F(WwwOperationTest, StalledAnswerTimesOutAfterTheLimitWithoutProgress) {
    // The server sends 100 of the 1000 bytes and then holds the rest back for 60 seconds, so there
    // is some progress first and none after it.
    server().Script("/stall", {.body = std::string(1000, 's'), .stallAfterBytes = 100, .stallSeconds = 60});
    auto operation = makeOperation(server().Url("/stall"), 5.0f);
    ConnectionOperationScheduler::Enqueue(operation);
    ASSERT_TRUE(until([&] { return relays.progresses > 0; }));

    // 4.0 seconds without progress stay under the limit of 5.0. The next 1.5 make it 5.5, and the
    // operation has to end within a few frames.
    MonotonicClock::AdvanceForTests(4.0);
    Frames(2);
    EXPECT_FALSE(operation->IsDone());
    MonotonicClock::AdvanceForTests(1.5);
    ASSERT_TRUE(until([&] { return operation->IsDone(); }, 10));
    ASSERT_TRUE(relays.error);
    EXPECT_EQ(relays.error->ErrorReason, Reason::Timeout);
    EXPECT_EQ(relays.error->RawErrorMessage, "Request timeout");
    EXPECT_TRUE(relays.error->ResponseHeaders.empty());
    EXPECT_TRUE(operation->HasError());
    EXPECT_EQ(relays.finishes, 0);
    // The operation still has its request after the timeout, so the stalled transfer is ended here
    // by hand.
    operation->Www()->Dispose();
}

TEST_F(WwwOperationTest, AnswerThatKeepsMakingProgressNeverTimesOut) {
    server().Script("/trickle",
                    {.body = std::string(64 * 1024, 't'), .trickleChunk = 4096, .trickleSeconds = 0.02});
    auto operation = makeOperation(server().Url("/trickle"), 5.0f);
    ConnectionOperationScheduler::Enqueue(operation);
    // Every bit of progress is followed by half the limit on the clock: far past the limit in total.
    double advanced = 0.0;
    int seen = 0;
    ASSERT_TRUE(until([&] {
        // The clock moves only after new progress has been relayed, so the operation is never idle
        // for more than 2.5 of its 5 seconds. Several chunks may arrive between two frames, which
        // is why the count is compared with the last one seen instead of being expected to rise by
        // one.
        if (relays.progresses > seen) {
            seen = relays.progresses;
            MonotonicClock::AdvanceForTests(2.5);
            advanced += 2.5;
        }
        return operation->IsDone();
    }));
    EXPECT_TRUE(operation->IsSucceeded());
    EXPECT_EQ(relays.finishes, 1);
    EXPECT_EQ(relays.errors, 0);
    // The 64 KB come in 16 chunks of 4096 bytes. More than 10 seconds takes at least five moves of
    // 2.5, which is over twice the limit, so a limit counted from the start of the transfer would
    // have ended it.
    EXPECT_GT(advanced, 10.0);
}

TEST_F(WwwOperationTest, BytesOfAnAnswerOfUnknownLengthCountAsProgress) {
    // A chunked answer states no total length, so a share of the whole cannot be worked out and
    // only the growing byte count shows that the transfer is alive.
    server().Script(
        "/chunked",
        {.body = std::string(32 * 1024, 'c'), .trickleChunk = 2048, .trickleSeconds = 0.02, .chunked = true});
    auto operation = makeOperation(server().Url("/chunked"), 5.0f);
    ConnectionOperationScheduler::Enqueue(operation);
    std::uint64_t seen = 0;
    ASSERT_TRUE(until([&] {
        // There may be no request yet, so it is checked before its bytes are read. The clock is
        // left alone once the operation is done.
        if (operation->Www() && operation->Www()->BytesReceived() > seen && !operation->IsDone()) {
            seen = operation->Www()->BytesReceived();
            MonotonicClock::AdvanceForTests(2.5);
        }
        return operation->IsDone();
    }));
    EXPECT_TRUE(operation->IsSucceeded()) << (relays.error ? relays.error->ToString() : "");
}

TEST_F(WwwOperationTest, ANewTimeoutTakesEffectAtTheNextStep) {
    server().Script("/stall", {.body = std::string(1000, 's'), .stallAfterBytes = 100, .stallSeconds = 60});
    auto operation = makeOperation(server().Url("/stall"), 45.0f);
    ConnectionOperationScheduler::Enqueue(operation);
    ASSERT_TRUE(until([&] { return relays.progresses > 0; }));
    // Ten idle seconds are well within the first limit of 45.
    MonotonicClock::AdvanceForTests(10.0);
    Frames(2);
    EXPECT_FALSE(operation->IsDone());
    // The idle time already spent counts against the new limit: 10 seconds are more than 5, so a
    // single frame ends the operation although the clock has not moved again.
    operation->SetTimeout(5.0f);
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(relays.error->ErrorReason, Reason::Timeout);
    operation->Www()->Dispose();
}

TEST_F(WwwOperationTest, WithoutNetworkARemoteTransferWaitsAndThenFailsOffline) {
    NetworkReachability::Set(NetworkAccess::None);
    TestSupport::LogCapture log;
    auto operation = makeOperation(server().Url("/never"));
    int unreachable = 0;
    ConnectionOperationScheduler::OnNetworkUnreachable().AddListener(
        [&](const ConnectionOperationScheduler::ArgsPtr&) { ++unreachable; });
    ConnectionOperationScheduler::Enqueue(operation);
    // No frame has run since the operation was queued, so the notice is raised inside Enqueue
    // itself. The operation is already Active at this point, although it has no request: being
    // Active does not mean that a transfer has started.
    EXPECT_EQ(unreachable, 1);
    EXPECT_EQ(operation->State(), OperationState::Active);
    EXPECT_TRUE(Solvane::Http::Util::ReachabilityNotifier::IsActive());
    EXPECT_EQ(log.Count("[www] network unreachable, wait for 10000ms: "), 1u);

    // The wait is 10000 ms. After 9.9 seconds the operation still waits, and with 0.2 more it
    // stands at 10.1 and fails in the next frame.
    MonotonicClock::AdvanceForTests(9.9);
    Frames(3);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(operation->Www());
    MonotonicClock::AdvanceForTests(0.2);
    Frames(1);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(relays.error->ErrorReason, Reason::Offline);
    EXPECT_EQ(relays.error->RawErrorMessage, "Network is offline");
    // Running out of time raises no second notice; listeners hear of the lost network once for
    // this operation.
    EXPECT_EQ(unreachable, 1);
    EXPECT_EQ(log.Count("[www] reachability timeout: "), 1u);
    EXPECT_TRUE(receivedPaths().empty());
}

TEST_F(WwwOperationTest, FileAddressStartsAtOnceWithoutNetwork) {
    const auto file = folders / "local.txt";
    std::ofstream(file) << "local bytes";
    NetworkReachability::Set(NetworkAccess::None);
    const std::string url = "file://" + file.string();
    auto operation = makeOperation(url);
    Solvane::Http::LocalConnectionOperationScheduler::Enqueue(operation);
    // The request is there before any frame has run, so the local scheduler neither waits for a
    // network nor for the next step.
    EXPECT_TRUE(operation->Www());
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    EXPECT_TRUE(operation->IsSucceeded());
    const auto& body = operation->Www()->Body();
    EXPECT_EQ(std::string(body.begin(), body.end()), "local bytes");
}

TEST_F(WwwOperationTest, OnlyTheReachabilityNoticeStartsAWaitingTransfer) {
    server().Script("/later", {.body = "ok"});
    NetworkReachability::Set(NetworkAccess::None);
    // The ping answers half a second later on the test clock, which leaves a gap between the
    // device reporting a network and the check confirming it.
    Engine::Ping::SetResponderForTests([](const std::string&) { return 0.5; });
    auto operation = makeOperation(server().Url("/later"));
    ConnectionOperationScheduler::Enqueue(operation);
    Frames(2);

    // The device reports a network again; the transfer still waits for the check to find it.
    NetworkReachability::Set(NetworkAccess::LocalNetwork);
    // The clock stands still during these frames, so the ping has not answered and the transfer
    // must not have started. The 0.6 seconds that follow take it past the answer.
    Frames(3);
    EXPECT_FALSE(operation->Www());
    MonotonicClock::AdvanceForTests(0.6);
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    EXPECT_TRUE(operation->IsSucceeded());
    // The check has nothing left to wait for once the network was found, so it has to have stopped
    // by itself.
    EXPECT_FALSE(Solvane::Http::Util::ReachabilityNotifier::IsActive());
}

TEST_F(WwwOperationTest, NoticeAfterTheDeadlineDoesNotStartTheTransfer) {
    NetworkReachability::Set(NetworkAccess::None);
    Engine::Ping::SetResponderForTests([](const std::string&) { return 1.5; });
    // Listeners receive the arguments before the wait begins and may change them. Here the wait is
    // cut to one second, less than the 1.5 seconds the ping takes.
    ConnectionOperationScheduler::OnNetworkUnreachable().AddListener(
        [](const ConnectionOperationScheduler::ArgsPtr& args) { args->WaitTimeoutMilliSeconds = 1000; });
    auto operation = makeOperation(server().Url("/never"));
    ConnectionOperationScheduler::Enqueue(operation);
    NetworkReachability::Set(NetworkAccess::LocalNetwork);
    Frames(2);
    // This single move passes both the deadline at 1.0 second and the ping's answer at 1.5. Both
    // are due when frames run again, and the deadline has to win.
    MonotonicClock::AdvanceForTests(1.6);
    ASSERT_TRUE(until([&] { return operation->IsDone(); }, 10));
    EXPECT_EQ(relays.error->ErrorReason, Reason::Offline);
    EXPECT_FALSE(operation->Www());
    // More frames after the failure would show a transfer that the late notice had started anyway.
    Frames(3);
    EXPECT_TRUE(receivedPaths().empty());
}

TEST_F(WwwOperationTest, CancellingAWaitingTransferWithdrawsItFromTheNotice) {
    NetworkReachability::Set(NetworkAccess::None);
    Engine::Ping::SetResponderForTests([](const std::string&) { return 0.0; });
    auto operation = makeOperation(server().Url("/never"));
    ConnectionOperationScheduler::Enqueue(operation);
    // Nothing has been sent yet, so the cancel takes effect at once, and its callback has run
    // before Cancel returns.
    operation->Cancel();
    EXPECT_TRUE(operation->IsCancelled());
    EXPECT_EQ(relays.cancels, 1);

    int notices = 0;
    // This listener proves that the notice really went out. Without it, the missing request could
    // just mean that the network was never found.
    Solvane::Http::Util::ReachabilityNotifier::OnReachable().AddListener([&] { ++notices; });
    NetworkReachability::Set(NetworkAccess::LocalNetwork);
    ASSERT_TRUE(until([&] { return notices > 0; }, 20));
    Frames(2);
    EXPECT_FALSE(operation->Www());
    EXPECT_TRUE(receivedPaths().empty());
}

TEST_F(WwwOperationTest, PauseApproachPausesTheSchedulerAndLeavesTheTransferQueued) {
    NetworkReachability::Set(NetworkAccess::None);
    ConnectionOperationScheduler::OnNetworkUnreachable().AddListener(
        [](const ConnectionOperationScheduler::ArgsPtr& args) {
            // With this approach the operation is not given a deadline. The 60 seconds below are
            // six times the usual wait, yet it neither fails nor starts, and no reachability check
            // runs.
            args->WaitingApproach = NetworkWaitingApproach::PauseScheduler;
        });
    auto operation = makeOperation(server().Url("/paused"));
    ConnectionOperationScheduler::Enqueue(operation);
    EXPECT_TRUE(ConnectionOperationScheduler::Paused());
    MonotonicClock::AdvanceForTests(60.0);
    Frames(3);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(operation->Www());
    EXPECT_FALSE(Solvane::Http::Util::ReachabilityNotifier::IsActive());
}

TEST_F(WwwOperationTest, CancelDuringTheLastProgressReportEndsWithNeitherFinishNorError) {
    server().Script("/small", {.body = "small"});
    // Declared ahead of its construction because the progress callback has to cancel the very
    // operation it belongs to. The callback refers to this variable and does not copy the pointer,
    // so the operation does not keep itself alive.
    std::shared_ptr<WwwOperation> operation;
    const std::string url = server().Url("/small");
    operation = std::make_shared<WwwOperation>(
        url, [url] { return Engine::WebRequest::Get(url); }, 45.0f,
        [&](const WwwOperation::Request&) { ++relays.finishes; },
        [&](const SolvaneHttpException&) { ++relays.errors; }, [&] { ++relays.cancels; },
        [&](const WwwOperation::Request& request) {
            // The request is complete here, but the operation has not yet reported its end. A
            // cancel at this moment has to stop both the finish callback and the scheduler's
            // finish signal.
            if (request->IsDone()) {
                operation->Cancel();
            }
        });
    int finishSignals = 0;
    ConnectionOperationScheduler::OnWwwFinish().AddListener(
        [&](const ConnectionOperationScheduler::OperationPtr&) { ++finishSignals; });
    ConnectionOperationScheduler::Enqueue(operation);
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    EXPECT_TRUE(operation->IsCancelled());
    EXPECT_EQ(relays.finishes, 0);
    EXPECT_EQ(relays.errors, 0);
    EXPECT_EQ(relays.cancels, 1);
    EXPECT_EQ(finishSignals, 0);
    operation.reset();
}

TEST_F(WwwOperationTest, ThrowingHandlersAreLoggedAndTheSignalsStillGo) {
    server().Script("/ok", {.body = "ok"});
    server().Script("/bad", {.status = 404});
    TestSupport::LogCapture log;
    const std::string ok = server().Url("/ok");
    const std::string bad = server().Url("/bad");
    // Taking any arguments lets one lambda stand in for the finish, error and cancel callbacks,
    // whose signatures differ. The progress callback is left null, which the operation has to
    // accept.
    auto thrower = [](const auto&...) { throw std::runtime_error("handler broke"); };
    auto finishing = std::make_shared<WwwOperation>(
        ok, [ok] { return Engine::WebRequest::Get(ok); }, 45.0f, thrower, thrower, thrower, nullptr);
    auto failing = std::make_shared<WwwOperation>(
        bad, [bad] { return Engine::WebRequest::Get(bad); }, 45.0f, thrower, thrower, thrower, nullptr);
    int finishes = 0;
    std::vector<Reason> errors;
    ConnectionOperationScheduler::OnWwwFinish().AddListener(
        [&](const ConnectionOperationScheduler::OperationPtr& operation) {
            // The signal must come for the successful operation alone; the failed one goes to the
            // error signal below.
            EXPECT_EQ(operation, finishing);
            ++finishes;
        });
    ConnectionOperationScheduler::OnConnectionError().AddListener(
        [&](const ConnectionOperationScheduler::OperationPtr&, const SolvaneHttpException& e) {
            errors.push_back(e.ErrorReason);
        });
    ConnectionOperationScheduler::Enqueue(finishing);
    ConnectionOperationScheduler::Enqueue(failing);
    ASSERT_TRUE(until([&] { return finishing->IsDone() && failing->IsDone(); }));
    EXPECT_TRUE(finishing->IsSucceeded());
    EXPECT_TRUE(failing->HasError());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(errors, std::vector<Reason>{Reason::ClientError});
    // One line for each throwing handler: the exception is caught and logged, and it changes
    // neither the operation's state nor the signals.
    EXPECT_EQ(log.Count("Exception on Connection.OnFinish handler: "), 1u);
    EXPECT_EQ(log.Count("Exception on Connection.OnError: "), 1u);
}

TEST_F(WwwOperationTest, ResetOperationStartsAFreshRequestWhenQueuedAgain) {
    // The first answer is given once and the queued one follows it, so the same address fails on
    // the first run and succeeds on the second.
    server().Script("/flaky", {.status = 503, .times = 1});
    server().Script("/flaky", {.body = "fine", .queue = true});
    auto operation = makeOperation(server().Url("/flaky"));
    ConnectionOperationScheduler::Enqueue(operation);
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    EXPECT_EQ(relays.error->ErrorReason, Reason::ServerError);
    // Kept for the comparison at the end, because Reset takes the request away from the operation.
    const auto first = operation->Www();
    Frames(1);
    // Reset brings a finished operation back to Unused, the state from which it is queued again
    // here.
    operation->Reset();
    EXPECT_EQ(operation->State(), OperationState::Unused);
    EXPECT_FALSE(operation->Www());
    ConnectionOperationScheduler::Enqueue(operation);
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    EXPECT_TRUE(operation->IsSucceeded());
    EXPECT_NE(operation->Www(), first);
}

TEST_F(WwwOperationTest, LogLinesNeverCarryQueriesSessionIdsOrBodies) {
    // One address fails and the other succeeds, so the lines written on both paths are searched.
    // Each secret has its own text, which tells a failing check where the leak came from.
    server().Script("/secret", {.status = 404, .body = "body-secret"});
    server().Script("/fine", {.headers = {{"Set-Cookie", "sid=cookie-secret"}}, .body = "body-secret"});
    TestSupport::LogCapture log;
    Solvane::Http::PHPSession::SetSessionId("session-secret");
    for (const std::string path : {"/secret?token=query-secret", "/fine?token=query-secret"}) {
        auto connection = GetConnection::Create(server().Url(path));
        Solvane::Http::PHPSession::AddSessionIdSupport(*connection);
        ASSERT_TRUE(runToEnd(connection));
    }
    // These two checks make sure that there are lines to search; the loop below would pass on an
    // empty log.
    ASSERT_GT(log.Count("[www] error "), 0u);
    ASSERT_GT(log.Count("/secret"), 0u);
    for (const std::string& line : log.Lines()) {
        // The path itself may appear in the log. The question mark catches a query that was left
        // on it, even one whose value had been blanked out.
        EXPECT_EQ(line.find("secret?"), std::string::npos) << line;
        EXPECT_EQ(line.find("query-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("session-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("cookie-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("body-secret"), std::string::npos) << line;
    }
}

}  // namespace
