/*
 * Checks how a short-lived token is joined to download addresses and when a new token is
 * requested. A caller hands over an address and a callback and gets a routine; a usable stored
 * token answers straight away, while otherwise the first caller becomes the builder that requests
 * one and later callers follow it. The manager is a single shared instance and the token lives in
 * the preferences, so the tests set up the stored token, the scripted answer and the clocks before
 * asking for an address. Timeouts and cancellation must end the builder together with its
 * followers.
 */
#include "network/wrapper/CdnManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/routine/RoutineHandle.h"
#include "network/TokenFixture.h"
#include "support/LogCapture.h"

namespace {

using Brevant::Core::Manager::CdnManager;
using Solvane::Akamai::STToken;

class CdnManagerTest : public NetworkTests::TokenFixture {
protected:
    // What one caller of BuildShortTimeTokenUrl was given.
    struct Caller {
        // A list rather than one string, so that a callback that ran twice or not at all can be
        // told from one that ran once.
        std::vector<std::string> built;
        Engine::RoutineHandle routine;
    };

    static std::shared_ptr<Caller> build(const std::string& url) {
        auto caller = std::make_shared<Caller>();
        // The callback holds the caller by shared pointer because it may run after this function
        // has returned. It may also run before the routine is assigned, when the token is already
        // there.
        caller->routine = CdnManager::Instance()->BuildShortTimeTokenUrl(
            url, [caller](const std::string& built) { caller->built.push_back(built); });
        return caller;
    }
    // What one caller was given once its routine has ended.
    static std::vector<std::string> buildToEnd(const std::string& url) {
        // Runs frames until the routine ends, so an empty result means that it ended without
        // giving an address.
        auto caller = build(url);
        EXPECT_TRUE(until([&] { return !caller->routine.IsRunning(); }));
        return caller->built;
    }
};

TEST_F(CdnManagerTest, TheStoredTokenJoinsTheAddressWithOneQuerySeparator) {
    const STToken token = tokenExpiringAt(kDeviceNow + 600);
    storeToken(token);
    const std::string text = token.ToString();
    struct Case {
        const char* url;
        std::string expected;
    };
    // The separator depends on how the address ends: "?" when it has no query, "&" after "v=3",
    // and nothing when it already ends in "?" or "&".
    const Case cases[] = {
        {"https://cdn.example/v1/a.bin", "https://cdn.example/v1/a.bin?" + text},
        {"https://cdn.example/v1/a.bin?v=3", "https://cdn.example/v1/a.bin?v=3&" + text},
        {"https://cdn.example/v1/a.bin?v=3&", "https://cdn.example/v1/a.bin?v=3&" + text},
        {"https://cdn.example/v1/a.bin?", "https://cdn.example/v1/a.bin?" + text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto caller = build(c.url);
        Frames(1);
        EXPECT_EQ(caller->built, std::vector<std::string>{c.expected});
        EXPECT_FALSE(caller->routine.IsRunning());
    }
}

TEST_F(CdnManagerTest, AnEmptyAddressOrNoCallbackEndsAtOnceAndLeavesNoBuilderBehind) {
    storeToken(tokenExpiringAt(kDeviceNow + 600));
    auto empty = build("");
    Engine::RoutineHandle unheard =
        CdnManager::Instance()->BuildShortTimeTokenUrl("https://cdn.example/a", nullptr);
    EXPECT_FALSE(empty->routine.IsRunning());
    EXPECT_FALSE(unheard.IsRunning());
    EXPECT_TRUE(empty->built.empty());

    auto next = build("https://cdn.example/a");
    // No frame has run since the call, so the stored token was used inside it. A builder left over
    // from the calls above would have made this caller wait as a follower.
    EXPECT_EQ(next->built.size(), 1u);
}

TEST_F(CdnManagerTest, CallersInTheSameFrameShareOneTokenRequest) {
    const STToken issued = tokenExpiringAt(kDeviceNow + 600, "shared");
    issue(issued);
    auto first = build("https://cdn.example/a.bin");
    auto second = build("https://cdn.example/b.bin");
    // This address has its own query, which shows that the callers share the token and not the
    // finished address.
    auto third = build("https://cdn.example/c.bin?v=2");
    ASSERT_TRUE(until([&] {
        return !first->routine.IsRunning() && !second->routine.IsRunning() && !third->routine.IsRunning();
    }));
    const std::string text = issued.ToString();
    EXPECT_EQ(first->built, std::vector<std::string>{"https://cdn.example/a.bin?" + text});
    EXPECT_EQ(second->built, std::vector<std::string>{"https://cdn.example/b.bin?" + text});
    EXPECT_EQ(third->built, std::vector<std::string>{"https://cdn.example/c.bin?v=2&" + text});
    EXPECT_EQ(tokenRequests(), 1u);
    EXPECT_EQ(Engine::Preferences::GetString(kTokenKey), text);
}

// The manager judges expiry by the server's clock; the renewal it falls back on judges by the device's.
TEST_F(CdnManagerTest, ATokenValidByEitherClockIsUsedWithoutARequest) {
    struct Case {
        const char* what;
        std::int64_t exp;
        std::int64_t serverNow;
    };
    // In the first row the token expires 60 seconds after the server's time but 60 seconds before
    // the device's. In the second it is 60 seconds past by the server but 600 ahead by the device,
    // so the renewal finds it still good and sends nothing.
    const Case cases[] = {
        {"a minute ahead by the server clock, passed by the device clock", kDeviceNow - 60, kDeviceNow - 120},
        {"passed by the server clock, ahead by the device clock", kDeviceNow + 600, kDeviceNow + 660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const STToken token = tokenExpiringAt(c.exp);
        storeToken(token);
        serverClockAt(c.serverNow);
        EXPECT_EQ(buildToEnd("https://cdn.example/a.bin"),
                  std::vector<std::string>{"https://cdn.example/a.bin?" + token.ToString()});
    }
    EXPECT_EQ(tokenRequests(), 0u);
}

TEST_F(CdnManagerTest, RefreshTokenMakesTheNextAddressAskForANewTokenAndStoreIt) {
    storeToken(tokenExpiringAt(kDeviceNow + 600, "before"));
    // The stored token still had 600 seconds to run, so dropping it is what forces the request;
    // expiry plays no part.
    CdnManager::Instance()->RefreshToken();
    EXPECT_FALSE(Engine::Preferences::HasKey(kTokenKey));

    const STToken renewed = tokenExpiringAt(kDeviceNow + 900, "after");
    issue(renewed);
    EXPECT_EQ(buildToEnd("https://cdn.example/a.bin"),
              std::vector<std::string>{"https://cdn.example/a.bin?" + renewed.ToString()});
    EXPECT_EQ(tokenRequests(), 1u);
    EXPECT_EQ(Engine::Preferences::GetString(kTokenKey), renewed.ToString());
}

// Without a time limit the builder and everyone following it would wait for ever, and so would every
// download behind them.
TEST_F(CdnManagerTest, ATokenThatDoesNotArriveInTimeEndsTheBuilderAndItsFollowersWithoutAnAddress) {
    setTokenTimeLimit(10.0);
    TestSupport::LogCapture log;
    // The answer is held back for 60 seconds, far beyond the limit of 10, so the time limit is
    // what ends the wait.
    issue(tokenExpiringAt(kDeviceNow + 600, "late"), 60.0);
    auto first = build("https://cdn.example/a.bin");
    auto second = build("https://cdn.example/b.bin");
    // The clock is moved only once the request is out, so that the advance counts against its time
    // limit.
    ASSERT_TRUE(untilTokenRequests(1));
    EXPECT_TRUE(first->routine.IsRunning());
    EXPECT_TRUE(second->routine.IsRunning());

    // At 9.9 seconds the builder must still be waiting; the further 0.1 brings it to the limit of
    // 10.
    Engine::MonotonicClock::AdvanceForTests(9.9);
    Frames(1);
    EXPECT_TRUE(first->routine.IsRunning());
    Engine::MonotonicClock::AdvanceForTests(0.1);
    Frames(2);
    EXPECT_FALSE(first->routine.IsRunning());
    EXPECT_FALSE(second->routine.IsRunning());
    EXPECT_TRUE(first->built.empty());
    EXPECT_TRUE(second->built.empty());
    EXPECT_EQ(tokenRequests(), 1u);  // the follower does not wait out a second request
    // One error is logged for the two callers, and its text names the limit.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("10"), std::string::npos);

    // Nothing is left in flight: the next address asks again at once.
    const STToken issued = tokenExpiringAt(kDeviceNow + 600, "next");
    issue(issued);
    EXPECT_EQ(buildToEnd("https://cdn.example/c.bin"),
              std::vector<std::string>{"https://cdn.example/c.bin?" + issued.ToString()});
    EXPECT_EQ(tokenRequests(), 2u);
}

TEST_F(CdnManagerTest, CancelAllUndoneRequestStopsTheBuilderAndItsFollowers) {
    issue(tokenExpiringAt(kDeviceNow + 600, "late"), 60.0);
    auto first = build("https://cdn.example/a.bin");
    auto second = build("https://cdn.example/b.bin");
    ASSERT_TRUE(untilTokenRequests(1));
    CdnManager::Instance()->CancelAllUndoneRequest();
    // Both routines are stopped inside the cancel call, with no frame run in between.
    EXPECT_FALSE(first->routine.IsRunning());
    EXPECT_FALSE(second->routine.IsRunning());

    const STToken issued = tokenExpiringAt(kDeviceNow + 600, "after-logout");
    issue(issued);
    EXPECT_EQ(buildToEnd("https://cdn.example/c.bin"),
              std::vector<std::string>{"https://cdn.example/c.bin?" + issued.ToString()});
    // Looked at after a later address was built, so the cancelled callers were not served by the
    // newer token either.
    EXPECT_TRUE(first->built.empty());
    EXPECT_TRUE(second->built.empty());
}

}  // namespace
