#include "network/config/BrevantGlobalDefine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "foundation/data/JsonUtilityEx.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/WrapperFixture.h"
#include "network/account/IGameLibLoginConfig.h"
#include "network/api/IDorroConfig.h"
#include "network/config/EnvironmentDefineJudge.h"
#include "player/prefs/RedirectCache.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Config::BrevantGlobalDefine;
using Brevant::Core::Config::EnvironmentDefine;

// The start-up binding, made when the request wrapper is first used: here by the test, before the
// application's root (whose start-up makes the wrapper) exists.
class BrevantGlobalDefineTest : public WrapperFixture {
protected:
    BrevantGlobalDefineTest() { startClient = false; }

    static std::string ApiBase() {
        return Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroConfig>()->GetBaseURL();
    }
};

TEST_F(BrevantGlobalDefineTest, TheFirstUseOfTheWrapperBindsTheProductionServer) {
    Engine::Input::SetMultiTouchEnabled(true);
    EXPECT_FALSE(BrevantGlobalDefine::hasBeenInitialized());
    NetworkManager::Instance();
    EXPECT_TRUE(BrevantGlobalDefine::hasBeenInitialized());
    EXPECT_EQ(ApiBase(), "https://127.0.0.1:" + std::to_string(server().Port()));
    EXPECT_FALSE(EnvironmentDefine::IsRedirected());
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());

    // The wiring: a call goes to the bound server through the game's handlers and error dialogs, which
    // open on the application's root.
    Brevant::Core::Manager::ApplicationManager::createGameManager();
    useTestCatalogs(BREVANT_TEST_LOCALES_DIR);
    logIn();
    answer("/api/hello", {{"errors", error(40000)}});
    PostNote("/api/hello");
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_EQ(DialogTexts()[0], "code:40000\nscripted");
    ASSERT_TRUE(NetworkManager::LastError().has_value());
    EXPECT_EQ(NetworkManager::LastError()->code, 40000);
}

// The game's debug flag is the build's: the dev presets build for debugging, the sanitizer presets for
// release. A debug build shows a developer the message of a malformed text in the standard dialog.
TEST_F(BrevantGlobalDefineTest, ADebugBuildShowsAMalformedTextInTheStandardDialog) {
    EXPECT_EQ(BrevantGlobalDefine::IsDebugBuild(), Engine::Application::IsDebugBuild());
    Brevant::Core::Manager::ApplicationManager::createGameManager();
    useTestCatalogs(BREVANT_TEST_LOCALES_DIR);
    EXPECT_THROW(Brevant::Extensions::JsonUtilityEx::FromJson<NoteRes>(
                     "{", [](const std::invalid_argument&) { return std::string("bad note"); }),
                 std::invalid_argument);
    if (!BrevantGlobalDefine::IsDebugBuild()) {
        EXPECT_TRUE(Dialogs().empty());
        return;
    }
    ASSERT_EQ(DialogTexts(), std::vector<std::string>{"bad note"});
    Dialogs()[0]->BottomClose().Press();
    EXPECT_TRUE(Dialogs().empty()) << "closing it does nothing more";
}

TEST_F(BrevantGlobalDefineTest, AStoredRedirectBindsTheStoreReviewServerBeforeAnyAddressIsMade) {
    settings.Set("environment.review.game_server_domain", "review.example:9443");
    Brevant::App::ClientData::Prefs::RedirectCache cache;
    cache.RedirectCount = 1;
    cache.WriteCache();
    NetworkManager::Instance();
    EXPECT_TRUE(EnvironmentDefine::IsRedirected());
    EXPECT_NE(
        dynamic_cast<Brevant::Core::Config::EnvironmentDefineJudge*>(EnvironmentDefine::Instance().get()),
        nullptr);
    EXPECT_EQ(ApiBase(), "https://review.example:9443");
}

// The payment service hears of the active environment's app and of no test user, before and after the
// switch to store review.
TEST_F(BrevantGlobalDefineTest, TheLoginConfigurationFollowsTheActiveEnvironment) {
    NetworkManager::Instance();
    auto config = Solvane::Common::DefaultContainer::Resolve<Solvane::GameLib::Login::IGameLibLoginConfig>();
    const std::map<std::string, std::string> keys{{"storeType", "google"}, {"isTestUser", "false"}};
    for (const bool review : {false, true}) {
        SCOPED_TRACE(review ? "store review" : "production");
        const std::string environment = review ? "review" : "production";
        EXPECT_EQ(config->PaymentAppId(),
                  Engine::Settings::Get("environment." + environment + ".payment_app_id"));
        EXPECT_EQ(config->PaymentAppSecret(),
                  Engine::Settings::Get("environment." + environment + ".payment_app_secret"));
        EXPECT_EQ(config->ModerationAppId(),
                  Engine::Settings::Get("environment." + environment + ".moderation_app_id"));
        EXPECT_EQ(config->PaymentConfigKeys(), keys);
        EXPECT_EQ(config->ModerationConfigKeys(), keys);
        EXPECT_EQ(config->XuidRetryCount(), 3);
        EnvironmentDefine::Redirect();
    }
}

}  // namespace
}  // namespace NetworkTests
