/*
 * Checks the request wrapper through its static interface: the fixture collects each BusyChanged
 * signal in `told`, and the tests compare that record and the login state with the calls made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/NetworkManager.h"
#include "network/wire/DorroUserInfo.h"
#include "support/EngineFixture.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Manager::NetworkManager;
using ::testing::ElementsAre;

// The request wrapper's core in a program without the application above it: no links are bound, and
// the busy sign is only what BusyChanged tells.
class NetworkManagerCoreTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NetworkManager::BusyChanged().AddListener([this](bool busy) { told.push_back(busy); });
    }

    std::vector<bool> told;
};

// Counts are kept per address and the sign shows while one is above zero or a download runs.
// Ending `call` still tells true because `master` is out, and ending `master` tells true because
// of the download. Only the end of the download tells false, the sixth and last entry.
TEST_F(NetworkManagerCoreTest, EveryChangeOfACountOrOfTheDownloadingStateTellsWhetherTheSignShows) {
    const std::string call = "https://game.example/api/user/get_user_data";
    const std::string master = "https://game.example/api/master/get_card_master";
    NetworkManager::SetConnectingStatus(true, call);
    NetworkManager::SetConnectingStatus(true, master);
    NetworkManager::SetConnectingStatus(false, call);
    NetworkManager::SetDownloadingStatus(true);
    NetworkManager::SetConnectingStatus(false, master);
    EXPECT_TRUE(NetworkManager::IsConnecting()) << "the download is still out";
    NetworkManager::SetDownloadingStatus(false);
    // The count for `call` is already zero, so this neither lowers it nor adds a seventh entry.
    NetworkManager::SetConnectingStatus(false, call);
    EXPECT_THAT(told, ElementsAre(true, true, true, true, true, false)) << "an empty count tells nothing";
    EXPECT_FALSE(NetworkManager::IsConnecting());
}

TEST_F(NetworkManagerCoreTest, WithoutTheApplicationALogoutStillForgetsTheSessionAndTheReactionsDoNothing) {
    Solvane::Http::DorroUserInfo::SetSessionId("session-core");
    ASSERT_TRUE(NetworkManager::IsLogin());
    bool ended = false;
    NetworkManager::NotifyLogout([&ended] { ended = true; });
    // Gives a callback that is put off to a later frame the chance to run before its absence is
    // checked.
    Frames(2);
    EXPECT_FALSE(ended) << "no logout notice without the application";
    NetworkManager::Logout();
    EXPECT_FALSE(NetworkManager::IsLogin());
}

}  // namespace
}  // namespace NetworkTests
