/*
 * Checks the process-wide record of which kind of network is in reach: what it starts as, that it
 * returns what was last set, that a new Session resets it, and that one thread can read it while
 * another changes it.
 */
#include "engine/web/NetworkReachability.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Session.h"

namespace {

using Engine::NetworkAccess;
using Engine::NetworkReachability;

TEST(NetworkReachabilityTest, LocalNetworkUntilToldOtherwise) {
    EXPECT_EQ(NetworkReachability::Current(), NetworkAccess::LocalNetwork);
    for (NetworkAccess access : {NetworkAccess::None, NetworkAccess::Carrier, NetworkAccess::LocalNetwork}) {
        NetworkReachability::Set(access);
        EXPECT_EQ(NetworkReachability::Current(), access);
    }
    // Set to something other than the default first, or the reset by the new session could not be
    // seen.
    NetworkReachability::Set(NetworkAccess::None);
    Engine::Session next;
    EXPECT_EQ(NetworkReachability::Current(), NetworkAccess::LocalNetwork) << "a new session starts on it";
}

TEST(NetworkReachabilityTest, ReadableFromAnotherThreadWhileChanged) {
    std::atomic<bool> sawNone{false};
    std::thread reader([&] {
        // None is the last value set, so the reader ends however the threads interleave, even if
        // it misses Carrier or starts late.
        while (!sawNone.load()) {
            sawNone.store(NetworkReachability::Current() == NetworkAccess::None);
        }
    });
    NetworkReachability::Set(NetworkAccess::Carrier);
    NetworkReachability::Set(NetworkAccess::None);
    reader.join();
    EXPECT_TRUE(sawNone.load());
}

}  // namespace
