/*
 * Checks that the active environment supplies the hosts, ids and addresses, and that a redirect
 * moves them from production to store review. The fixture puts example hosts in the settings, an
 * API configuration in the container and production in EnvironmentDefine; a switch then shows when
 * a test resolves the configuration again or casts the bound environment. A redirect comes either
 * from a direct call to Redirect or from a count stored through RedirectCache, which RestoreHost
 * reads. Content addresses also need VersionManager, which learns the resource version from a
 * response header.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/VersionManager.h"
#include "network/api/DorroConfig.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/IDorroConfig.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/config/EnvironmentDefine.h"
#include "network/config/EnvironmentDefineJudge.h"
#include "network/config/EnvironmentDefineProd.h"
#include "player/prefs/RedirectCache.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace NetworkTests {
namespace {

using Brevant::App::ClientData::Prefs::RedirectCache;
using Brevant::Core::Config::EnvironmentDefine;
using Brevant::Core::Config::EnvironmentDefineJudge;
using Brevant::Core::Config::EnvironmentDefineProd;
using Brevant::Core::Manager::VersionManager;

// Production and store review on hosts of their own, production active as after the start-up.
class EnvironmentDefineTest : public TestSupport::EngineFixture {
protected:
    // The preferences folder is set first, so that the redirect count a test stores goes to the
    // test's own temporary folder.
    void SetUpSession() override {
        Engine::Preferences::UseFolder(preferences.Path());
        Engine::Settings::Override("environment.production.game_server_domain", "prod.example:8443");
        Engine::Settings::Override("environment.review.game_server_domain", "review.example:9443");
        Engine::Settings::Override("environment.review.back_office_domain", "office.review.example");
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<Brevant::Core::Config::DorroConfig>(
                Brevant::Core::Config::BrevantGlobalDefine::ApiUrlScheme + std::string("prod.example:8443")));
        EnvironmentDefine::Bind(std::make_shared<EnvironmentDefineProd>());
    }

    static std::string ApiBase() {
        return Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroConfig>()->GetBaseURL();
    }
    static bool InReview() {
        // The cast gives null both for another environment and for none at all, so either reads as
        // false.
        return dynamic_cast<EnvironmentDefineJudge*>(EnvironmentDefine::Instance().get());
    }

    // Writes the count as given, without a range check, so a test can store values such as -4 that
    // counting redirects would not reach.
    static void StoreRedirects(std::int32_t count) {
        RedirectCache cache;
        cache.RedirectCount = count;
        cache.WriteCache();
    }

    TestSupport::TempDir preferences{"brevant-environment"};
};

TEST_F(EnvironmentDefineTest, EachEnvironmentGivesItsOwnHostsAndServiceIds) {
    EXPECT_EQ(EnvironmentDefine::GetGameServerDomain(), "prod.example:8443");
    // The fixture sets a back office domain for review alone; production's reads as empty.
    EXPECT_EQ(EnvironmentDefine::GetBackOfficeDomain(), "");
    EXPECT_EQ(EnvironmentDefine::GetPaymentAppId(),
              Engine::Settings::Get("environment.production.payment_app_id"));
    EXPECT_EQ(EnvironmentDefine::GetPaymentAppSecret(),
              Engine::Settings::Get("environment.production.payment_app_secret"));
    EXPECT_EQ(EnvironmentDefine::GetModerationAppId(), EnvironmentDefine::GetModerationAppSecret());
    EXPECT_EQ(EnvironmentDefine::GetResourceFileWebContentsServerDomain(), "");
    EXPECT_EQ(EnvironmentDefine::IsTestUser(), "false");
    EXPECT_EQ(Brevant::Core::Config::BrevantGlobalDefine::GetApiUrl(), "https://prod.example:8443");

    // This object is made on its own and never bound, so the static getters go on answering for
    // production. That lets the two payment ids below be compared within one session.
    EnvironmentDefineJudge review;
    EXPECT_EQ(review.GetGameServerDomain(), "review.example:9443");
    EXPECT_EQ(review.GetBackOfficeDomain(), "office.review.example");
    EXPECT_EQ(review.GetPaymentAppId(), Engine::Settings::Get("environment.review.payment_app_id"));
    EXPECT_NE(review.GetPaymentAppId(), EnvironmentDefine::GetPaymentAppId());
    EXPECT_EQ(review.GetModerationAppId(), review.GetModerationAppSecret());
    EXPECT_EQ(review.IsTestUser(), "false");
    EXPECT_FALSE(review.CanHostSelect());
    EXPECT_FALSE(review.IsThroughMaintenance());
}

TEST_F(EnvironmentDefineTest, AddressesAreBuiltFromTheActiveEnvironment) {
    using Brevant::Core::Config::BrevantGlobalDefine;
    VersionManager::Instance().Init();
    VersionManager::Instance().UpdateServerVersion({{"X-RESOURCE-VERSION", "1.2.3.4"}});
    EXPECT_EQ(BrevantGlobalDefine::GetWebUrl("/web/maintenance"), "https://prod.example:8443/web/maintenance");
    EXPECT_EQ(BrevantGlobalDefine::GetApiUrl("/api/akamai/create_token"),
              "https://prod.example:8443/api/akamai/create_token");
    const std::string sound = BrevantGlobalDefine::GetResourceUrl(BrevantGlobalDefine::ResourceType::Sound);
    const std::string pictures = BrevantGlobalDefine::GetResourceUrl(BrevantGlobalDefine::ResourceType::AssetBundle);
    EXPECT_TRUE(sound.ends_with("v1.2.3.4/Sound/")) << sound;
    EXPECT_TRUE(pictures.ends_with("v1.2.3.4/Android/")) << pictures;
    EXPECT_EQ(BrevantGlobalDefine::GetStoreURL(), "xxxxx");
    EXPECT_TRUE(BrevantGlobalDefine::HasProductionOrJudgeSettings());

    // The same GetWebUrl call gives another host after the redirect, so addresses have to be asked
    // for when they are needed; one kept from before still points to production.
    ASSERT_TRUE(EnvironmentDefine::Redirect());
    EXPECT_EQ(BrevantGlobalDefine::GetWebUrl("/web/maintenance"), "https://review.example:9443/web/maintenance");
    EXPECT_TRUE(BrevantGlobalDefine::HasProductionOrJudgeSettings());
}

TEST_F(EnvironmentDefineTest, RedirectMovesEveryLaterCallToTheStoreReviewServerOnce) {
    EXPECT_FALSE(EnvironmentDefine::IsRedirected());
    EXPECT_TRUE(EnvironmentDefine::Redirect());
    EXPECT_TRUE(InReview());
    EXPECT_TRUE(EnvironmentDefine::IsRedirected());
    EXPECT_EQ(ApiBase(), "https://review.example:9443");
    // The configuration bound by the redirect is a new one, so its retry count is checked along
    // with its address.
    EXPECT_EQ(Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroConfig>()->GetMaxRetryCount(),
              2);
    EXPECT_EQ(Solvane::Http::DorroDataAPI::GetURL("/api/login"), "https://review.example:9443/api/login");

    // Both pointers are held across the second call so that the comparisons show the very same
    // objects still bound, not equal ones made anew.
    auto review = EnvironmentDefine::Instance();
    auto config = Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroConfig>();
    EXPECT_FALSE(EnvironmentDefine::Redirect()) << "store review is the last environment";
    EXPECT_EQ(EnvironmentDefine::Instance(), review);
    EXPECT_EQ(Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroConfig>(), config);
    EXPECT_TRUE(EnvironmentDefine::IsRedirected());
}

TEST_F(EnvironmentDefineTest, TheStoredRedirectCountIsRestoredWithinTheEnvironmentsRange) {
    // The count is a number of redirects to repeat, bounded by the environments there are: 1
    // reaches store review, 3 and the largest value stop there as well, and 0 or a negative count
    // leaves production active.
    struct Case {
        std::int32_t stored;
        bool review;
    };
    // A count past the last environment, or one damaged on the device, neither loops nor fails.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}, Case{-4, false},
                          Case{std::numeric_limits<std::int32_t>::max(), true},
                          Case{std::numeric_limits<std::int32_t>::min(), false}}) {
        // Each case needs production active again, or the review environment reached by the count
        // of 1 would carry over into the cases after it. The count is stored after the restart and
        // before RestoreHost, which reads it.
        RestartSession();
        StoreRedirects(c.stored);
        EnvironmentDefine::RestoreHost();
        EXPECT_EQ(InReview(), c.review) << c.stored;
        EXPECT_EQ(EnvironmentDefine::IsRedirected(), c.review) << c.stored;
        EXPECT_EQ(ApiBase(), c.review ? "https://review.example:9443" : "https://prod.example:8443")
            << c.stored;
        EXPECT_EQ(RedirectCache::ReadCache().RedirectCount, c.stored)
            << "restoring does not rewrite the count";
    }
}

TEST_F(EnvironmentDefineTest, RestoringWithoutAnEnvironmentDoesNothing) {
    // The stored count of 1 would lead to store review if an environment were bound, so the
    // unchanged state below comes from the missing environment. Instance and IsRedirected still
    // answer in that state, while asking for a domain throws.
    EnvironmentDefine::Bind(nullptr);
    StoreRedirects(1);
    EnvironmentDefine::RestoreHost();
    EXPECT_EQ(EnvironmentDefine::Instance(), nullptr);
    EXPECT_FALSE(EnvironmentDefine::IsRedirected());
    EXPECT_THROW(EnvironmentDefine::GetGameServerDomain(), std::logic_error);
}

TEST_F(EnvironmentDefineTest, TheRedirectCountIsKeptOnTheDevice) {
    // With nothing stored, the cache reads as a count of 0. OnRedirect changes just this object;
    // the count reaches the preferences with WriteCache and the device with Save.
    RedirectCache cache = RedirectCache::ReadCache();
    EXPECT_EQ(cache.RedirectCount, 0);
    cache.OnRedirect();
    cache.WriteCache();
    ASSERT_TRUE(Engine::Preferences::Save());
    // Reloading makes the next read depend on what was saved, not on values still held in memory.
    Engine::Preferences::Reload();
    EXPECT_EQ(RedirectCache::ReadCache().RedirectCount, 1);
}

TEST_F(EnvironmentDefineTest, TheContentBaseIsTheDomainTheServerGaveFollowedByTheResourceVersion) {
    EXPECT_EQ(EnvironmentDefine::GetResourceFileServerDomain(), "v0.0.0.0")
        << "no domain before the initial data, and no resource version known";
    VersionManager::Instance().Init();
    VersionManager::Instance().UpdateServerVersion({{"X-RESOURCE-VERSION", "1.2.3.4"}});
    EnvironmentDefine::Instance()->OnSyncResourceDomain("cdn.example/brevant/", true);
    EXPECT_EQ(EnvironmentDefine::GetResourceFileServerDomain(), "cdn.example/brevant/v1.2.3.4");
    EXPECT_EQ(EnvironmentDefine::GetCdnServerDomain(), "cdn.example/brevant/");
    EXPECT_TRUE(EnvironmentDefine::IsPermitAkamai());

    EnvironmentDefine::Redirect();
    EXPECT_EQ(EnvironmentDefine::GetResourceFileServerDomain(), "v1.2.3.4")
        << "store review starts without a content domain";
    EXPECT_FALSE(EnvironmentDefine::IsPermitAkamai());
}

}  // namespace
}  // namespace NetworkTests
