#include "scenes/social/managers/SocialManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/Preferences.h"
#include "platform/gameservice/GameService.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {
namespace SocialManagerTests {

using Brevant::Scenes::Social::SocialManager;

// A device of its own: the record of a sign-in lies in the preferences, which another test's run in the
// shared persistent folder could hold.
class SocialManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Preferences::UseFolder({});
    }

    // A later start: the device keeps its preferences, the service has no user signed in yet.
    static std::shared_ptr<Platform::LocalGameService> freshService() {
        auto service = std::make_shared<Platform::LocalGameService>();
        Platform::GameService::Install(service);
        return service;
    }

    static bool signIn() {
        bool succeeded = false;
        SocialManager::SignIn([&] { succeeded = true; }, nullptr);
        return succeeded;
    }

    TestSupport::TempDir preferences;
};

TEST_F(SocialManagerTest, OnlyAPlayerWhoLeftTheServiceSignedInIsSignedInSilently) {
    freshService();
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "never signed in";

    ASSERT_TRUE(signIn());
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "signed in now";

    freshService();
    EXPECT_TRUE(SocialManager::EnableSilentSignIn());

    SocialManager::SignOut();
    freshService();
    EXPECT_FALSE(SocialManager::EnableSilentSignIn()) << "the player signed out";
}

TEST_F(SocialManagerTest, AFailedSignInLeavesNoRecordOfOne) {
    freshService()->ScriptSignIn(false);
    EXPECT_FALSE(signIn());

    freshService();
    EXPECT_FALSE(SocialManager::EnableSilentSignIn());
}

}  // namespace SocialManagerTests
}  // namespace
