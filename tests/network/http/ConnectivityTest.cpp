/*
 * Checks a single network probe, the notifier that repeats such probes until the network is found,
 * and the keeper that polls an address at intervals. Probes are answered by a function the test
 * installs, and time passes by moving a test clock, so waits of seconds take a few frames. Elapsed
 * time is noticed when a frame runs, so the clock is moved first and frames follow. The notifier
 * and the keeper are used through static calls, so a series or loop belongs to no object a test
 * could simply drop.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/thread/BackgroundThread.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/NetworkFixture.h"
#include "network/http/Connectivity.h"
#include "network/http/ConnectivityKeeper.h"
#include "network/http/Reachability.h"
#include "network/http/ReachabilityNotifier.h"
#include "support/LogCapture.h"

namespace {

using Engine::MonotonicClock;
using Engine::NetworkAccess;
using Engine::NetworkReachability;
using Solvane::Http::Util::Connectivity;
using Solvane::Http::Util::ConnectivityKeeper;
using Solvane::Http::Util::ReachabilityNotifier;

class ConnectivityTest : public NetworkTests::NetworkFixture {
protected:
    // Answers each probe after the given seconds and counts the probes.
    void answerAfter(std::optional<double> seconds) {
        // An empty value means that no answer ever comes. The function holds the fixture by
        // pointer, so it must not be called after the fixture is gone.
        Engine::Ping::SetResponderForTests([this, seconds](const std::string& address) {
            addresses.push_back(address);
            return seconds;
        });
    }

    std::vector<std::string> addresses;
};

TEST_F(ConnectivityTest, NoNetworkAnswersAtOnceWithoutAProbe) {
    answerAfter(0.0);
    NetworkReachability::Set(NetworkAccess::None);
    EXPECT_FALSE(Solvane::Http::Util::Reachability::Reachable());
    std::vector<Connectivity::Status> results;
    Connectivity().Check([&](Connectivity::Status status) { results.push_back(status); });
    // No frame has run, so the callback was called from within Check itself.
    EXPECT_EQ(results, std::vector{Connectivity::Status::NotAvailable});
    EXPECT_TRUE(addresses.empty());
}

TEST_F(ConnectivityTest, AnAnswerWithinTwoSecondsIsAvailableAndALaterOneIsNot) {
    struct Case {
        double answerAfter;
        Connectivity::Status expected;
    };
    for (const Case& c :
         {Case{1.5, Connectivity::Status::Available}, Case{2.5, Connectivity::Status::NotAvailable}}) {
        answerAfter(c.answerAfter);
        std::vector<Connectivity::Status> results;
        Connectivity().Check([&](Connectivity::Status status) { results.push_back(status); });
        // Twelve steps of 0.25 make 3 seconds, enough to pass the two-second limit. The answer
        // after 1.5 seconds is due at the sixth step; for the one after 2.5 the limit is reached
        // first, around the eighth.
        for (int step = 0; step < 12 && results.empty(); ++step) {
            MonotonicClock::AdvanceForTests(0.25);
            Frames(1);
        }
        EXPECT_EQ(results, std::vector{c.expected}) << c.answerAfter;
        Frames(3);
        // Further frames bring no second result for the same check.
        EXPECT_EQ(results.size(), 1u);
    }
    EXPECT_EQ(addresses,
              (std::vector<std::string>{Connectivity::PingAddress(), Connectivity::PingAddress()}));
    EXPECT_FALSE(Connectivity::PingAddress().empty());
}

TEST_F(ConnectivityTest, CheckFromAWorkerThreadCallsBackOnTheMainThread) {
    NetworkReachability::Set(NetworkAccess::None);
    // Called on the main thread before the worker exists, so the routine machinery is ready when
    // the worker hands its callback over.
    Solvane::Common::SolvaneCoroutine::Initialize();
    std::optional<bool> onMainThread;
    std::thread worker([&] {
        Engine::BackgroundThread::MarkCurrent();
        Connectivity().Check([&](Connectivity::Status) { onMainThread = Engine::Loop::IsMainThread(); });
    });
    worker.join();
    // Tests whether there is a value at all: a callback that had already run on the worker would
    // fail here even with false stored. Joining first makes the read free of a race.
    EXPECT_FALSE(onMainThread);
    Frames(2);
    EXPECT_EQ(onMainThread, true);
}

TEST_F(ConnectivityTest, NotifierChecksEveryFrameWithoutNetworkAndRaisesOnceWhenFound) {
    NetworkReachability::Set(NetworkAccess::None);
    answerAfter(0.0);
    int reachable = 0;
    int once = 0;
    ReachabilityNotifier::OnReachable().AddListener([&] { ++reachable; });
    ReachabilityNotifier::OnReachable().AddOnce([&] { ++once; });
    // Repeated calls join the series that is already running. Three series would show later as
    // more than one probe.
    ReachabilityNotifier::ActivateOnce();
    ReachabilityNotifier::ActivateOnce();
    ReachabilityNotifier::ActivateOnce();
    Frames(5);
    EXPECT_EQ(reachable, 0);
    // Without a network each check fails before it gets to a probe, so checking on every frame
    // costs no traffic.
    EXPECT_TRUE(addresses.empty());

    NetworkReachability::Set(NetworkAccess::Carrier);
    Frames(3);
    EXPECT_EQ(reachable, 1);
    EXPECT_EQ(once, 1);
    // One series ran, so one probe found the network.
    EXPECT_EQ(addresses.size(), 1u);
    EXPECT_TRUE(ReachabilityNotifier::OnReachable().OnceListener().empty());
    EXPECT_FALSE(ReachabilityNotifier::IsActive());

    // A finished series can be started again. The lasting listener is called a second time, while
    // the one added with AddOnce was removed after its first call.
    ReachabilityNotifier::ActivateOnce();
    Frames(3);
    EXPECT_EQ(reachable, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(ConnectivityTest, ChecksRunOneAtATimeUntilOneSucceeds) {
    answerAfter(std::nullopt);  // nobody answers: each check takes its two seconds
    int reachable = 0;
    ReachabilityNotifier::OnReachable().AddListener([&] { ++reachable; });
    ReachabilityNotifier::ActivateOnce();
    // The clock stands still, so the first check stays open and no second probe may go out beside
    // it.
    Frames(10);
    EXPECT_EQ(addresses.size(), 1u);
    // Just over the two-second limit: the open check fails and the next one sends the second
    // probe.
    MonotonicClock::AdvanceForTests(2.1);
    Frames(3);
    EXPECT_EQ(addresses.size(), 2u);
    EXPECT_EQ(reachable, 0);
    EXPECT_TRUE(ReachabilityNotifier::IsActive());

    // The second probe was sent under the old responder and still has no answer, so its two
    // seconds must run out before a third can succeed.
    answerAfter(0.0);
    MonotonicClock::AdvanceForTests(2.1);
    Frames(3);
    EXPECT_EQ(reachable, 1);
}

TEST_F(ConnectivityTest, CancelEndsTheSeriesButACheckUnderWayMayStillSucceed) {
    answerAfter(1.0);
    int reachable = 0;
    ReachabilityNotifier::OnReachable().AddListener([&] { ++reachable; });
    ReachabilityNotifier::ActivateOnce();
    Frames(2);
    // Cancel prevents further checks but does not withdraw the one in progress. Its answer, due
    // after 1.0 second, still reaches the listener, so callers must expect a notification after
    // cancelling.
    ReachabilityNotifier::Cancel();
    EXPECT_FALSE(ReachabilityNotifier::IsActive());
    MonotonicClock::AdvanceForTests(1.1);
    Frames(3);
    EXPECT_EQ(reachable, 1);
    EXPECT_EQ(addresses.size(), 1u);
}

// Adds a log capture to the fixture, because the keeper's polls are counted by the lines it
// writes.
class ConnectivityKeeperTest : public ConnectivityTest {
protected:
    size_t polls() const {
        // The warning about a slow poll contains the shorter text too and has to be taken off.
        // Three polls and one warning give 4 - 1 = 3.
        return log.Count("ConnectivityKeeper.Ping") - log.Count("ConnectivityKeeper.Ping took");
    }

    // Moves the clock on, a few seconds at a time, until the keeper sends its next poll; false when
    // it does not within two minutes.
    bool nextPoll() {
        const size_t before = polls();
        // 24 rounds of 5 seconds make the two minutes. The loop ends early as soon as a new poll
        // is seen.
        for (int round = 0; round < 24 && polls() == before; ++round) {
            MonotonicClock::AdvanceForTests(5.0);
            until([&] { return polls() > before; }, 90);
        }
        return polls() > before;
    }

    TestSupport::LogCapture log;
};

TEST_F(ConnectivityKeeperTest, PollsEveryIntervalAndWarnsOfASlowPoll) {
    server().Script("/keep", {.body = "ok"});
    ConnectivityKeeper::Activate(server().Url("/keep"));
    MonotonicClock::AdvanceForTests(15.0);
    Frames(120);
    // Fifteen seconds are less than the interval, and activating does not poll at once.
    EXPECT_EQ(polls(), 0u);

    // The answer takes twelve seconds.
    ASSERT_TRUE(nextPoll());
    MonotonicClock::AdvanceForTests(12.0);
    ASSERT_TRUE(until([&] { return !log.Warnings().empty(); }));
    // Compares the beginning of the line, as the digits after 12 depend on how the frames fall.
    EXPECT_EQ(log.Warnings()[0].rfind("ConnectivityKeeper.Ping took 12", 0), 0u) << log.Warnings()[0];

    // Three seconds: no warning, as the next poll shows once the answer is in.
    ASSERT_TRUE(nextPoll());
    MonotonicClock::AdvanceForTests(3.0);
    ASSERT_TRUE(nextPoll());
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Each of the three polls so far has reached the server as one request.
    EXPECT_TRUE(until([&] { return server().Received().size() == 3u; }));

    // Activating again with the same address starts no second loop.
    ConnectivityKeeper::Activate(server().Url("/keep"));
    ASSERT_TRUE(nextPoll());
    Frames(200);
    // Three polls before and one after the second activation; a second loop would have added its
    // own.
    EXPECT_EQ(polls(), 4u);

    ConnectivityKeeper::Deactivate();
    // Two minutes on the clock pass without a poll, so the loop has really ended.
    EXPECT_FALSE(nextPoll());
}

}  // namespace
