/*
 * Checks how failed operations are divided into suspended ones, which wait to be resumed, and
 * abandoned ones, which are cancelled. Several tests dispatch the scheduler's error event
 * themselves, as the helper decides from the event's operation and exception alone; others enqueue
 * an operation and let the scheduler report. The fixture installs the helper and records its
 * notifications, and the operations count their finishes and cancels. Suspended operations are
 * held in static state, so they must be resumed or cancelled before the next case starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "network/NetworkFixture.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/http/RetryHelper.h"
#include "network/http/WwwOperation.h"
#include "support/LogCapture.h"

namespace {

using Solvane::Http::ConnectionOperationScheduler;
using Solvane::Http::RetryHelper;
using Solvane::Http::SolvaneHttpException;
using Solvane::Http::WwwOperation;
using Reason = SolvaneHttpException::Reason;

class RetryHelperTest : public NetworkTests::NetworkFixture {
protected:
    // The base fixture comes first and the helper is installed on top of it. The listeners write
    // into this object's members and so depend on it being alive.
    void SetUp() override {
        NetworkFixture::SetUp();
        RetryHelper::Install();
        RetryHelper::OnFirstError().AddListener(
            [this](Reason reason, std::string text) { firstErrors.emplace_back(reason, std::move(text)); });
        RetryHelper::OnAbandonConnection().AddListener(
            [this](const std::shared_ptr<RetryHelper::AbandonConnectionArg>& arg) {
                abandoned.push_back(arg);
            });
    }
    // Uninstalling cancels what is still suspended, which calls back into this fixture's counters.
    // It therefore happens while the fixture is still whole and before the base is torn down.
    void TearDown() override {
        RetryHelper::Uninstall();
        NetworkFixture::TearDown();
    }

    // The second argument is a factory and not a request, so a resumed operation can get a fresh
    // request for its next attempt. It holds its own copy of the address because it runs later.
    // Finish and cancel are counted; the other two callbacks do nothing.
    std::shared_ptr<WwwOperation> operation(const std::string& url) {
        return std::make_shared<WwwOperation>(
            url, [url] { return Engine::WebRequest::Get(url); }, 5.0f, [this](const auto&) { ++finishes; },
            [](const auto&) {}, [this] { ++cancels; }, [](const auto&) {});
    }

    // A failure as the scheduler reports it.
    static void fail(const std::shared_ptr<WwwOperation>& op, Reason reason, std::int32_t status = 0) {
        SolvaneHttpException failure(reason, "failed with " + std::to_string(status));
        failure.StatusCode = status;
        ConnectionOperationScheduler::OnConnectionError().Dispatch(op, failure);
    }

    std::vector<std::pair<Reason, std::string>> firstErrors;
    std::vector<std::shared_ptr<RetryHelper::AbandonConnectionArg>> abandoned;
    int finishes = 0;
    int cancels = 0;
};

TEST_F(RetryHelperTest, FailuresInARowAreSuspendedWithOneFirstErrorUntilResumed) {
    std::vector<std::shared_ptr<WwwOperation>> operations = {
        operation(server().Url("/a")), operation(server().Url("/b")), operation(server().Url("/c"))};
    for (const auto& op : operations) {
        fail(op, Reason::Timeout);
    }
    EXPECT_EQ(RetryHelper::SuspendedConnections().size(), 3u);
    // The first failure of a row is announced and those that join while others are suspended are
    // not, so a user would be told once and not three times.
    ASSERT_EQ(firstErrors.size(), 1u);
    EXPECT_EQ(firstErrors[0], (std::pair<Reason, std::string>{Reason::Timeout, "failed with 0"}));

    // A second failure of a suspended one changes nothing.
    fail(operations[1], Reason::ServerError, 500);
    EXPECT_EQ(RetryHelper::SuspendedConnections().size(), 3u);

    server().Script("/a", {.body = "a"});
    server().Script("/b", {.body = "b"});
    server().Script("/c", {.body = "c"});
    TestSupport::LogCapture log;
    RetryHelper::ResumeSuspendedConnections();
    EXPECT_FALSE(RetryHelper::HasSuspendedConnection());
    ASSERT_TRUE(until([&] { return finishes == 3; }));
    std::vector<std::string> started;
    for (const std::string& line : log.Lines()) {
        // Start lines end with the address, so cutting from the last slash leaves "/a". The result
        // shows that operations start again in the order in which they failed.
        if (line.rfind("[www] start ", 0) == 0) {
            started.push_back(line.substr(line.rfind('/')));
        }
    }
    EXPECT_EQ(started, (std::vector<std::string>{"/a", "/b", "/c"}));

    fail(operations[0], Reason::NetworkError);
    // Resuming emptied the list, so this failure opens a new row and is announced again.
    EXPECT_EQ(firstErrors.size(), 2u);
}

TEST_F(RetryHelperTest, DecisionFollowsTheReasonAndThe404Status) {
    struct Case {
        Reason reason;
        std::int32_t status;
        bool suspended;
    };
    // The status 404 outweighs the reason: DecodeError is suspended with status 0 but abandoned
    // with 404. Repeating a request for something that does not exist would not help, whereas the
    // other suspended cases may pass later.
    const std::vector<Case> cases = {
        {Reason::Offline, 0, true},
        {Reason::Timeout, 0, true},
        {Reason::NetworkError, 0, true},
        {Reason::ClientError, 403, true},
        {Reason::ServerError, 503, true},
        {Reason::DecodeError, 0, true},
        {Reason::ClientError, 404, false},
        {Reason::DecodeError, 404, false},
        {Reason::Unknown, 0, false},
        {Reason::EncodeError, 0, false},
        {Reason::CallbackException, 0, false},
    };
    for (const Case& c : cases) {
        auto op = operation(server().Url("/x"));
        fail(op, c.reason, c.status);
        const bool suspended = RetryHelper::HasSuspendedConnection();
        EXPECT_EQ(suspended, c.suspended) << static_cast<int>(c.reason) << " " << c.status;
        if (!c.suspended) {
            ASSERT_FALSE(abandoned.empty());
            EXPECT_EQ(abandoned.back()->ConnectionOperation, op);
            EXPECT_TRUE(op->IsCancelled());
        }
        // Clears the list for the next case. A leftover entry would make HasSuspendedConnection()
        // true for a row that expects false.
        RetryHelper::CancelSuspendedConnections();
    }
    // Equals the number of rows marked false. The six suspended operations cancelled in the loop
    // do not count as abandoned.
    EXPECT_EQ(abandoned.size(), 5u);
    EXPECT_EQ(abandoned[0]->ToString(), "[abandon] reason = ClientError\nWwwOperation " + server().Url("/x"));
}

TEST_F(RetryHelperTest, FilterListenerCanTurnASuspendIntoACancel) {
    RetryHelper::OnFilterConnection().AddListener(
        [](const std::shared_ptr<RetryHelper::FilterConnectionArg>& arg) {
            // The listener is handed the decision already made for the reason, and its change is
            // read back after the dispatch. Turning it off leads to the same path as an abandoned
            // failure, including the cancel callback.
            EXPECT_TRUE(arg->NeedsSuspend);
            arg->NeedsSuspend = false;
        });
    auto op = operation(server().Url("/x"));
    fail(op, Reason::Timeout);
    EXPECT_FALSE(RetryHelper::HasSuspendedConnection());
    EXPECT_EQ(abandoned.size(), 1u);
    EXPECT_EQ(cancels, 1);
}

TEST_F(RetryHelperTest, UninstallCancelsEverySuspendedTransfer) {
    auto first = operation(server().Url("/x"));
    auto second = operation(server().Url("/y"));
    fail(first, Reason::Timeout);
    fail(second, Reason::Offline);
    // TearDown uninstalls again, so a second call must be harmless.
    RetryHelper::Uninstall();
    EXPECT_FALSE(RetryHelper::HasSuspendedConnection());
    EXPECT_TRUE(first->IsCancelled());
    EXPECT_TRUE(second->IsCancelled());
    // Each operation's own cancel callback ran exactly once.
    EXPECT_EQ(cancels, 2);

    // No longer watching.
    fail(operation(server().Url("/z")), Reason::Timeout);
    EXPECT_FALSE(RetryHelper::HasSuspendedConnection());
}

TEST_F(RetryHelperTest, RealFailureIsSuspendedAndSucceedsWhenResumed) {
    // The first request gets 503 a single time, and the queued answer below serves the next one.
    // The operation therefore fails for real and succeeds on its second attempt.
    server().Script("/flaky", {.status = 503, .times = 1});
    server().Script("/flaky", {.body = "fine", .queue = true});
    auto op = operation(server().Url("/flaky"));
    ConnectionOperationScheduler::Enqueue(op);
    ASSERT_TRUE(until([&] { return RetryHelper::HasSuspendedConnection(); }));
    EXPECT_EQ(firstErrors.at(0).first, Reason::ServerError);
    EXPECT_EQ(firstErrors.at(0).second, "503 Service Unavailable");
    Frames(1);
    RetryHelper::ResumeSuspendedConnections();
    ASSERT_TRUE(until([&] { return finishes == 1; }));
    // The same operation object carries both attempts, so the earlier failure does not stick to
    // it.
    EXPECT_TRUE(op->IsSucceeded());
}

TEST_F(RetryHelperTest, UnreachableNetworkIsPassedOnWithTheSameArguments) {
    Engine::NetworkReachability::Set(Engine::NetworkAccess::None);
    // The arguments come as a shared pointer, so what the listener writes reaches the scheduler
    // that raised the event. If the helper passed on a copy, the scheduler would not pause.
    RetryHelper::OnNetworkUnreachable().AddListener([](const ConnectionOperationScheduler::ArgsPtr& args) {
        args->WaitingApproach = Solvane::Http::NetworkWaitingApproach::PauseScheduler;
    });
    ConnectionOperationScheduler::Enqueue(operation(server().Url("/x")));
    // No frame is run: the network is looked at, the listener asked and the pause applied within
    // Enqueue.
    EXPECT_TRUE(ConnectionOperationScheduler::Paused());
}

}  // namespace
