#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneObject.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AnalyticsTracker.h"
#include "platform/crashreport/CrashReportAgent.h"
#include "platform/crashreport/CrashReportService.h"
#include "platform/push/LocalPushService.h"
#include "platform/webview/WebView.h"
#include "platform/webview/WebViewFactory.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Opens the package's protected steps to the test.
class TestAgent : public Platform::CrashReportAgent {
public:
    using CrashReportAgent::CreateLogDirectory;
    using CrashReportAgent::GetLogFiles;
    using CrashReportAgent::SendLogs;
};

class ServiceStandInTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Sends the application's folders to a temporary directory, so the logs written by a test
        // stay apart from real data and from other tests.
        Engine::ApplicationFolders::RedirectForTests(temp.Path());
        analytics = std::make_shared<Platform::LocalAnalyticsService>();
        Platform::AnalyticsService::Install(analytics);
        crashes = std::make_shared<Platform::LocalCrashReportService>();
        Platform::CrashReportService::Install(crashes);
        views = std::make_shared<Platform::LocalWebViewFactory>();
        Platform::WebViewFactory::Install(views);
    }

    TestSupport::TempDir temp;
    std::shared_ptr<Platform::LocalAnalyticsService> analytics;
    std::shared_ptr<Platform::LocalCrashReportService> crashes;
    std::shared_ptr<Platform::LocalWebViewFactory> views;
};

TEST_F(ServiceStandInTest, PushServiceKeepsTheLatestTagValueAndReachesTheCurrentListeners) {
    TestSupport::LogCapture log;
    Platform::LocalPushService push;
    std::vector<std::string> heard;
    // Nobody listens yet, so this token is dropped. It is not kept for the listeners set next,
    // which hear only "token t".
    push.DeliverToken("lost");
    push.SetListeners({[&](const std::string& t) { heard.push_back("token " + t); },
                       [&](const std::string& e) { heard.push_back("error " + e); },
                       [&](const std::string& p) { heard.push_back("push " + p); }});
    // The second value replaces the first, and 0 is stored like any other number instead of
    // removing the tag. The log still shows both settings.
    push.SetIntTag("a", 1);
    push.SetIntTag("a", 0);
    push.SetStringTag("b", "x");
    push.DeliverToken("t");
    push.DeliverRegistrationFailure("e");
    push.DeliverNotification("p");

    EXPECT_EQ(std::get<std::int32_t>(push.Tags().at("a")), 0);
    EXPECT_EQ(std::get<std::string>(push.Tags().at("b")), "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"token t", "error e", "push p"}));
    EXPECT_EQ(log.At(Engine::LogLevel::Info),
              (std::vector<std::string>{"Push tag a = 1", "Push tag a = 0", "Push tag b = x"}));
}

TEST_F(ServiceStandInTest, TrackerStartsOnceWithTheSettingsItHeldWhenFirstEnabled) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Tracker");
    // The object is made inactive before the tracker is added, which leaves time to fill in the
    // settings before the start. A screen logged in the meantime is dropped, not sent later.
    holder->SetActive(false);
    auto* tracker = holder->AddComponent<Platform::AnalyticsTracker>();
    tracker->LogScreen("before start");
    tracker->settings.productName = "Brevant";
    holder->SetActive(true);
    // Enabling the tracker a second time must not start the service again.
    holder->SetActive(false);
    holder->SetActive(true);
    tracker->LogScreen("SceneHome");
    tracker->Dispose();
    // A second release does nothing, so the service counts one, and screens logged after it are
    // ignored.
    tracker->Dispose();
    tracker->LogScreen("after release");

    ASSERT_EQ(analytics->Starts().size(), 1u);
    EXPECT_EQ(analytics->Starts()[0].productName, "Brevant");
    EXPECT_EQ(analytics->Screens(), (std::vector<std::string>{"SceneHome"}));
    EXPECT_EQ(analytics->DisposeCount(), 1);
}

TEST_F(ServiceStandInTest, StoredLogsGoUpOnePerFrameAndStayWhenRefused) {
    auto* agent = Engine::SceneObject::Create("Agent")->AddComponent<TestAgent>();
    agent->packageID = "jp.example.brevant";
    agent->CreateLogDirectory();
    agent->WriteLogToDisk("first failure", "at one");
    agent->WriteLogToDisk("second failure", "at two");
    const std::vector<fs::path> logs = TestAgent::GetLogFiles();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].parent_path(), temp.Path() / "persistent" / "logs");

    // Refused logs must keep their files, which are the only copy left for another try.
    crashes->RefuseUploads(true);
    agent->StartRoutine(agent->SendLogs(logs));
    // With one log per frame, three frames are enough for both attempts.
    Frames(3);
    EXPECT_EQ(TestAgent::GetLogFiles().size(), 2u) << "a refused log waits for the next start";

    crashes->RefuseUploads(false);
    // The same list is sent again, which works only because the refusal left both files in place.
    agent->StartRoutine(agent->SendLogs(logs));
    EXPECT_EQ(crashes->Uploads().size(), 1u) << "the first upload runs at once, the next a frame later";
    Frames(2);
    ASSERT_EQ(crashes->Uploads().size(), 2u);
    EXPECT_TRUE(TestAgent::GetLogFiles().empty());
    // A form without a log gives empty text here, so the searches below fail with a message
    // instead of an exception.
    const std::string first = crashes->Uploads()[0].form.Get("log").value_or("");
    EXPECT_NE(first.find("Package: jp.example.brevant"), std::string::npos);
    EXPECT_NE(first.find("first failure\nat one"), std::string::npos) << first;
    EXPECT_EQ(crashes->Uploads()[0].serverURL, "https://crash-reports.example/");
}

TEST_F(ServiceStandInTest, WebViewTakesItsInsetsAtCreationAndAgainAfterTheScreenTurns) {
    Engine::Screen::SetSize(750, 1334);
    Engine::SceneObject* holder = Engine::SceneObject::Create("View");
    // The native view is made when the object becomes active. Setting the insets while it is
    // inactive lets the view be created with them, in a single placement.
    holder->SetActive(false);
    auto* view = holder->AddComponent<Platform::WebView>();
    view->ForceUpdateInsets({10, 20, 30, 40});
    holder->SetActive(true);
    ASSERT_EQ(views->Made().size(), 1u);
    const auto& native = *views->Made()[0];
    EXPECT_EQ(native.Frames(), (std::vector<Platform::WebViewEdgeInsets>{{10, 20, 30, 40}}));

    view->SetInsets({10, 20, 30, 40});
    Frames(1);
    EXPECT_EQ(native.Frames().size(), 1u) << "equal insets and an unturned screen place nothing";

    // Swapping width and height turns the screen. The insets are the same, but they must be
    // applied again to the new size, which happens on the next frame and only once.
    Engine::Screen::SetSize(1334, 750);
    Frames(1);
    EXPECT_EQ(native.Frames().size(), 2u);
    Frames(1);
    EXPECT_EQ(native.Frames().size(), 2u) << "one turn, one placement";
}

TEST_F(ServiceStandInTest, WebViewShowsItsPageOnlyAfterALoadThatSucceeded) {
    auto* view = Engine::SceneObject::Create("View")->AddComponent<Platform::WebView>();
    // The object is active from its creation, so the native view already exists once the component
    // is added.
    auto& native = *views->Made()[0];
    view->SetUrl("https://example.test/a");
    view->SetShowWhenLoaded(true);
    view->Load();
    EXPECT_EQ(native.ShowCount(), 0);
    // A failed load must not show the page, but the wish to show it stays in force, so the second
    // load can succeed without asking for it again.
    native.FinishLoading(false);
    EXPECT_EQ(native.ShowCount(), 0);
    view->Load();
    native.FinishLoading(true);
    EXPECT_EQ(native.ShowCount(), 1);
    EXPECT_EQ(native.Loads(), (std::vector<std::string>{"https://example.test/a", "https://example.test/a"}));

    // The load is still under way when the view is destroyed. Its end must not reach the destroyed
    // component, so the page is not shown a second time and the count stays at 1.
    view->Load();
    Engine::Destroy(view->GetSceneObject());
    Frames(1);
    EXPECT_TRUE(native.FinishLoading(true)) << "a page that comes in after the view is gone is dropped";
    EXPECT_EQ(native.ShowCount(), 1);
}

}  // namespace
