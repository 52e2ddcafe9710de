#include "engine/web/NetworkReachability.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using Engine::NetworkAccess;
using Engine::NetworkReachability;

class NetworkReachabilityTest : public ::testing::Test {
protected:
    void TearDown() override { NetworkReachability::Reset(); }
};

TEST_F(NetworkReachabilityTest, LocalNetworkUntilToldOtherwise) {
    EXPECT_EQ(NetworkReachability::Current(), NetworkAccess::LocalNetwork);
    for (NetworkAccess access : {NetworkAccess::None, NetworkAccess::Carrier, NetworkAccess::LocalNetwork}) {
        NetworkReachability::Set(access);
        EXPECT_EQ(NetworkReachability::Current(), access);
    }
    NetworkReachability::Set(NetworkAccess::None);
    NetworkReachability::Reset();
    EXPECT_EQ(NetworkReachability::Current(), NetworkAccess::LocalNetwork);
}

TEST_F(NetworkReachabilityTest, ReadableFromAnotherThreadWhileChanged) {
    std::atomic<bool> sawNone{false};
    std::thread reader([&] {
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
