/*
 * Tests the attribution and analytics bridges from their calls down to what the local services
 * receive. The fixture binds a configuration and a recording callback in the container, the
 * bridges look them up there, and the tests compare the recorded starts, events and screens. The
 * configuration is read when a service starts, so a test has to change it before the call that
 * starts the service. Reports travel the other way, from the service through the bridge to the
 * callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/bridges/BridgeFixture.h"
#include "foundation/bridges/analytics/SolvaneGa.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/bridges/attribution/SolvaneAdjust.h"
#include "foundation/config/GaConfigDefault.h"
#include "foundation/config/SolvaneAdjustDefaultCallback.h"
#include "foundation/config/SolvaneAdjustDefaultConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/locator/SolvaneRootObject.h"
#include "player/DataManager.h"
#include "support/LogCapture.h"

namespace {

using Brevant::Adjust::AdjustController;
using Platform::AttributionEnvironment;
using Platform::AttributionEvent;
using Solvane::Common::DefaultContainer;

// A build's attribution settings: its own token, production, and the app secret when given.
class BuildAdjustConfig : public Solvane::Adjust::SolvaneAdjustDefaultConfig {
public:
    std::string GetAppToken() override { return "abcdefgh1234"; }
    Platform::AttributionEnvironment GetAdjustEnvironment() override { return environment; }
    bool GetSendInBackground() override { return true; }
    std::optional<std::int64_t> GetSecretId() override { return secretId; }
    std::optional<std::int64_t> GetInfo1() override { return 1111111111; }
    std::optional<std::int64_t> GetInfo2() override { return 2222222222; }
    std::optional<std::int64_t> GetInfo3() override { return info3; }
    std::optional<std::int64_t> GetInfo4() override { return 4444444444; }

    AttributionEnvironment environment = AttributionEnvironment::Production;
    // Empty by default, so a start hands over no app secret unless a test sets this.
    std::optional<std::int64_t> secretId;
    // A test empties this to make a secret that has an id but lacks one of its numbers.
    std::optional<std::int64_t> info3 = 3333333333;
};

// Writes each report as its kind and one identifying field into a single list, which shows the
// order across kinds as well as the content.
class RecordingAdjustCallback : public Solvane::Adjust::SolvaneAdjustDefaultCallback {
public:
    void EventSuccessCallback(const Platform::AttributionResult& data) override {
        heard.push_back("event " + data.eventToken);
    }
    void SessionFailureCallback(const Platform::AttributionResult& data) override {
        heard.push_back("session " + data.message);
    }
    void DeferredDeeplinkCallback(const std::string& url) override { heard.push_back("link " + url); }
    void AttributionChangedCallback(const Platform::Attribution& attribution) override {
        heard.push_back("attribution " + attribution.network);
    }
    std::vector<std::string> heard;
};

class AttributionAnalyticsTest : public FoundationTests::BridgeFixture {
protected:
    // The bindings follow the base set-up and come before any use of the bridges. The test keeps
    // shared pointers to the configuration and the callback, so it can alter or read the very
    // objects the container hands out.
    void SetUp() override {
        BridgeFixture::SetUp();
        config = std::make_shared<BuildAdjustConfig>();
        callback = std::make_shared<RecordingAdjustCallback>();
        DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustConfig>(config);
        DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustCallback>(callback);
        DefaultContainer::Bind<IGaConfig>(std::make_shared<GaConfigDefault>());
    }

    // Lists the tokens in the order the service received them, with repeats kept, so a comparison
    // checks count and order together.
    std::vector<std::string> trackedTokens() const {
        std::vector<std::string> tokens;
        for (const AttributionEvent& event : attribution->Events()) {
            tokens.push_back(event.token);
        }
        return tokens;
    }

    std::shared_ptr<BuildAdjustConfig> config;
    std::shared_ptr<RecordingAdjustCallback> callback;
};

// The default analytics settings with scene logging switched on.
class AutoLogScenes : public GaConfigDefault {
public:
    bool GetAutoLogScene() override { return true; }
};

TEST_F(AttributionAnalyticsTest, ServiceStartsWithTheConfigAndReportsReachTheCallback) {
    config->secretId = 7;
    Solvane::Adjust::SolvaneAdjust::Create();

    ASSERT_EQ(attribution->StartCount(), 1);
    const Platform::AttributionConfig& started = *attribution->Config();
    EXPECT_EQ(started.appToken, "abcdefgh1234");
    EXPECT_EQ(started.environment, AttributionEnvironment::Production);
    EXPECT_EQ(started.logLevel, Platform::AttributionLogLevel::Info);
    EXPECT_TRUE(started.sendInBackground);
    EXPECT_TRUE(started.launchDeferredDeeplink);
    // The secret joins the secret id with the four info numbers, in that order.
    EXPECT_EQ(started.appSecret,
              (Platform::AttributionAppSecret{7, 1111111111, 2222222222, 3333333333, 4444444444}));

    // From here the service plays the active part: each delivery has to pass through the bridge
    // and reach the bound callback.
    attribution->DeliverEventSuccess({.eventToken = "tut001"});
    attribution->DeliverSessionFailure({.message = "offline"});
    attribution->DeliverDeferredDeeplink("brevant://open");
    attribution->DeliverAttribution({.network = "organic"});
    EXPECT_EQ(callback->heard, (std::vector<std::string>{"event tut001", "session offline",
                                                         "link brevant://open", "attribution organic"}));
}

TEST_F(AttributionAnalyticsTest, AppSecretOnlyWhenWholeAndNeverInTheLog) {
    Solvane::Adjust::SolvaneAdjust::Create();
    EXPECT_FALSE(attribution->Config()->appSecret) << "no secret id, no secret";

    config->secretId = 7;
    config->info3.reset();
    // The capture begins after the first start, so the single error expected below belongs to the
    // incomplete secret.
    TestSupport::LogCapture log;
    // Creating again reads the changed configuration: the id is present but the third number is
    // not, so the secret is left out as a whole.
    Solvane::Adjust::SolvaneAdjust::Create();
    EXPECT_FALSE(attribution->Config()->appSecret) << "a secret without all its numbers is not handed over";
    // Asserted, not merely expected, because the loop below reads the first error.
    ASSERT_EQ(log.Errors().size(), 1u);
    // The numbers still set and the app token must not appear in the message. The third number is
    // not looked for because it was removed.
    for (const char* part : {"1111111111", "2222222222", "4444444444", "abcdefgh1234"}) {
        EXPECT_EQ(log.Errors()[0].find(part), std::string::npos) << "the log line shows " << part;
    }
}

TEST_F(AttributionAnalyticsTest, SandboxWhenTheConfigSaysSo) {
    config->environment = AttributionEnvironment::Sandbox;
    AdjustController::Init();
    EXPECT_EQ(attribution->Config()->environment, AttributionEnvironment::Sandbox);
}

TEST_F(AttributionAnalyticsTest, FirstUseStartsTheServiceOnceAndEachEventCarriesItsToken) {
    EXPECT_EQ(attribution->StartCount(), 0);
    // No explicit start comes first: this event has to start the service itself, and the Init
    // after it must not start it a second time.
    AdjustController::OnCompleteTutorial();
    AdjustController::Init();
    AdjustController::OnPostedGame();
    AdjustController::OnSavePhoto();
    AdjustController::OnPostedPhoto();
    AdjustController::OnPostedBoost();
    AdjustController::OnRevenue(
        QuentaGameLib::Product(nlohmann::json{{"price", 120.0}, {"currency_code", "JPY"}}));

    EXPECT_EQ(attribution->StartCount(), 1);
    EXPECT_EQ(trackedTokens(),
              (std::vector<std::string>{"tut001", "shg001", "svp001", "shp001", "shb001", "rev001"}));
    // Only the purchase carries an amount; the first event stands for those without one.
    EXPECT_FALSE(attribution->Events()[0].revenue);
    EXPECT_EQ(attribution->Events().back().revenue, (Platform::AttributionRevenue{120.0, "JPY"}));

    // The set-up belongs to the run: a new session, bound as start-up binds it, starts the service
    // again at its first use.
    Engine::Session nextRun;
    // The same service object is installed again, so its count goes on from 1 and a second start
    // shows as 2.
    Platform::AttributionService::Install(attribution);
    DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustConfig>(config);
    DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustCallback>(callback);
    AdjustController::OnPostedGame();
    EXPECT_EQ(attribution->StartCount(), 2);
}

TEST_F(AttributionAnalyticsTest, EachFollowedAccountCountsOncePerDevice) {
    auto history = Brevant::Core::Manager::DataManager::Instance().FollowHistory();
    // One event is sent for each new account, all with the same token, and the accounts are then
    // stored in the history.
    AdjustController::OnFollowByTwitter(std::vector<std::uint64_t>{10, 20});
    EXPECT_EQ(trackedTokens(), (std::vector<std::string>{"fol001", "fol001"}));
    EXPECT_TRUE(history->Contains(10) && history->Contains(20));

    AdjustController::OnFollowByTwitter(std::vector<std::uint64_t>{20, 10});
    EXPECT_EQ(attribution->Events().size(), 2u) << "accounts in the history send nothing";

    // 10 is known and sends nothing, while 30 is new and listed twice, so two events raise the
    // total from 2 to 4.
    AdjustController::OnFollowByTwitter(std::vector<std::uint64_t>{30, 30, 10});
    EXPECT_EQ(attribution->Events().size(), 4u) << "the history is asked before the call, so a repeat counts";
    // The largest 64-bit unsigned id checks that the history stores and finds ids beyond the
    // signed range.
    AdjustController::OnFollowByTwitter(std::uint64_t{18446744073709551615u});
    EXPECT_EQ(attribution->Events().size(), 5u);
    EXPECT_TRUE(history->Contains(18446744073709551615u));

    // No account at all is valid input and sends nothing.
    AdjustController::OnFollowByTwitter(std::nullopt);
    EXPECT_EQ(attribution->Events().size(), 5u);
}

TEST_F(AttributionAnalyticsTest, TrackerStartsOnceOnAChildOfTheRootWithTheConfigAndTheApp) {
    Engine::Ref<SolvaneGa> ga = SolvaneGa::Instance();
    ga->Create();
    // The second call must find the tracker already running and leave it alone.
    ga->Create();

    ASSERT_EQ(analytics->Starts().size(), 1u);
    const Platform::AnalyticsSettings& settings = analytics->Starts()[0];
    EXPECT_EQ(settings.androidTrackingCode, "TC-00000000-1");
    EXPECT_EQ(settings.iosTrackingCode, "TC-00000000-1");
    EXPECT_EQ(settings.otherTrackingCode, "TC-00000000-1");
    EXPECT_EQ(settings.productName, "Brevant");
    EXPECT_EQ(settings.bundleIdentifier, "jp.example.brevant");
    EXPECT_EQ(settings.bundleVersion, "1.0.0");
    EXPECT_EQ(settings.dispatchPeriod, 5);
    EXPECT_EQ(settings.sampleFrequency, 100);
    EXPECT_EQ(settings.logLevel, Platform::AnalyticsLogLevel::Verbose);
    EXPECT_FALSE(settings.anonymizeIP || settings.uncaughtExceptionReporting || settings.dryRun);
    EXPECT_TRUE(settings.sendLaunchEvent);
    EXPECT_EQ(settings.sessionTimeout, 1800);

    // The tracker sits on an object of its own below the component's, so it can be removed without
    // touching the root.
    Engine::SceneObject* trackerObject = ga->GA->GetSceneObject();
    EXPECT_EQ(trackerObject->GetTransform()->Parent(), ga->GetTransform());
    EXPECT_TRUE(ga->GetSceneObject()->ActiveSelf()) << "the root's other singletons stay on";
}

TEST_F(AttributionAnalyticsTest, LoadedScenesAreScreenViewsOnlyWhenTheConfigAsks) {
    Engine::SceneManager::Register("SceneHome", [] {});
    Engine::SceneManager::Register("SceneShop", [] {});
    SolvaneGa::Instance()->Create();
    Engine::SceneManager::LoadSceneAsync("SceneHome");
    // Loading is asynchronous, so frames have to pass before the scene counts as loaded and could
    // be reported.
    Frames(3);
    EXPECT_TRUE(analytics->Screens().empty());

    // Bound after the component was created, yet it applies to the next load, so the setting is
    // looked up again for each loaded scene. SceneHome, loaded earlier, is not reported
    // afterwards.
    DefaultContainer::Bind<IGaConfig>(std::make_shared<AutoLogScenes>());
    Engine::SceneManager::LoadSceneAsync("SceneShop");
    Frames(3);
    EXPECT_EQ(analytics->Screens(), (std::vector<std::string>{"SceneShop"}));

    // Scene logging is still on in the configuration, so only the disabled component can explain
    // the missing screen.
    SolvaneGa::Instance()->SetEnabled(false);
    Engine::SceneManager::LoadSceneAsync("SceneHome");
    Frames(3);
    EXPECT_EQ(analytics->Screens().size(), 1u) << "a disabled component does not listen";
}

TEST_F(AttributionAnalyticsTest, DestroyingTheComponentReleasesTheTrackerAndItsObjectOnly) {
    Engine::Ref<SolvaneGa> ga = SolvaneGa::Instance();
    ga->Create();
    // Taken before the destruction, because the component can no longer be asked for it
    // afterwards. The reference turns false once the tracker is gone.
    Engine::Ref<Platform::AnalyticsTracker> tracker = ga->GA;
    // Destroys the component alone, not the object it sits on, which is the shared root.
    Engine::Destroy(ga.Get());
    Frames(1);
    EXPECT_EQ(analytics->DisposeCount(), 1);
    EXPECT_FALSE(tracker);
    EXPECT_TRUE(Solvane::Common::SolvaneRootObject::Instance()) << "the library's root lives on";
}

}  // namespace
