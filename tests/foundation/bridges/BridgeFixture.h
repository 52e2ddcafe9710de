/*
 * Prepares the world in which the tests of the service bridges run. Before each test it redirects
 * files and preferences, binds the record store's configuration, resets the user info and installs
 * a new local object for each outside service. Tests call the bridges and then read what those
 * local objects recorded through the fixture's members.
 */
#pragma once

#include <memory>

#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Screen.h"
#include "engine/web/NetworkReachability.h"
#include "foundation/FoundationFixture.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/bridges/PlayerBridgeSources.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionService.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/crashreport/CrashReportService.h"
#include "platform/gameservice/GameService.h"
#include "platform/nativeutil/NativeUtilPlugin.h"
#include "platform/notification/NotificationPlugin.h"
#include "platform/push/PushService.h"
#include "platform/webview/WebViewFactory.h"
#include "support/TempDir.h"

namespace FoundationTests {

// A world with fresh local stand-ins of every outside service, the application's folders and
// preferences in a temporary folder, and the device's facts at their defaults.
class BridgeFixture : public FoundationFixture {
protected:
    // The base set-up comes first because everything after it builds on the empty world it makes.
    // Derived fixtures have to call this before they add their own bindings.
    void SetUp() override {
        FoundationFixture::SetUp();
        Engine::ApplicationFolders::RedirectForTests(temp.Path());
        Engine::Preferences::UseFolder(temp.Path() / "preferences");
        // The follow history the attribution bridge reads is kept in the local record store.
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        // The user info is reached through static calls, so it is reset here to keep one test's
        // user out of the next.
        Solvane::Http::DorroUserInfo::Reset();
        Brevant::Core::Config::PlayerBridgeSources::Connect();
        install<Platform::NativeUtilPlugin>(nativeUtil);
        install<Platform::NotificationPlugin>(notifications);
        install<Platform::PushService>(push);
        install<Platform::AttributionService>(attribution);
        install<Platform::AnalyticsService>(analytics);
        install<Platform::CrashReportService>(crashes);
        install<Platform::GameService>(gameService);
        install<Platform::SystemBrowser>(browser);
        install<Platform::WebViewFactory>(webViews);
    }

    // Creates the local object, keeps it in the given member and installs the same object in the
    // service's slot, so a test sees exactly what the bridge used. Slot has to be named by the
    // caller; StandIn is deduced from the member.
    template <class Slot, class StandIn>
    static void install(std::shared_ptr<StandIn>& standIn) {
        standIn = std::make_shared<StandIn>();
        Slot::Install(standIn);
    }

    // The folder lasts as long as the fixture, so its path stays valid throughout the test.
    TestSupport::TempDir temp;
    std::shared_ptr<Platform::LocalNativeUtilPlugin> nativeUtil;
    std::shared_ptr<Platform::LocalNotificationPlugin> notifications;
    std::shared_ptr<Platform::LocalPushService> push;
    std::shared_ptr<Platform::LocalAttributionService> attribution;
    std::shared_ptr<Platform::LocalAnalyticsService> analytics;
    std::shared_ptr<Platform::LocalCrashReportService> crashes;
    std::shared_ptr<Platform::LocalGameService> gameService;
    std::shared_ptr<Platform::LocalSystemBrowser> browser;
    std::shared_ptr<Platform::LocalWebViewFactory> webViews;
};

}  // namespace FoundationTests
