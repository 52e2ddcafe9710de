/*
 * Runs whole logins through NetworkManager against a local test server and checks where they end:
 * in the caller's callbacks, which leave words in heard, or at a notice, which tells the caller
 * nothing. A test first prepares the device and the server with cached records, a status document
 * or scripted answers, then calls RequestLogin. The login goes on over later frames, so the tests
 * wait with Heard, Shown or until before they read sessions, counters or the requests the server
 * received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "devtools/HostSelectorDevVmManager.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Application.h"
#include "framework/ApplicationManager.h"
#include "framework/serviceend/UIPopupAppCloseController.h"
#include "network/LoginFixture.h"
#include "network/PopupQueries.h"
#include "network/account/IGameLibLoginConfig.h"
#include "network/account/LoginAPI.h"
#include "network/wrapper/NetworkReactions.h"
#include "network/config/EnvironmentDefine.h"
#include "platform/browser/LocalSystemBrowser.h"
#include "platform/browser/SystemBrowser.h"
#include "player/UserDataCacher.h"
#include "player/prefs/AppliStatusCache.h"
#include "player/prefs/RedirectCache.h"
#include "player/prefs/TermsOfServiceV2.h"
#include "storage/kvs/KvsManager.h"
#include "support/LogCapture.h"
#include "ui/widgets/LoadingSign.h"

namespace NetworkTests {
namespace {

using Brevant::App::ClientData::UserDataCacher;
using Brevant::App::ClientData::Prefs::RedirectCache;
using Brevant::App::ClientData::Prefs::TermsOfServiceV2;
using Brevant::Core::Config::EnvironmentDefine;
using Brevant::Core::Manager::KvsManager;
using Solvane::Http::DorroUserInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Helpers and counters for the login tests. The records are written to the KvsManager before
// RequestLogin, because the login reads them on its way; googletest makes a new object for each
// test, so both counters begin at 0.
class NetworkManagerLoginTest : public LoginFixture {
protected:
    // The busy state has two sides, the connection state and the sign on the screen; a login that
    // ends but leaves either one up fails this check.
    static bool Idle() { return !NetworkManager::IsConnecting() && !Brevant::UI::LoadingSign::IsEnabled(); }
    static void CloseFront() { Dialogs().back()->BottomClose().Press(); }
    static std::string ServerDomain() { return "127.0.0.1:" + std::to_string(server().Port()); }

    // Makes the device one with a known player: the next login sends this id as the playerId
    // header, and after the service end it decides which notice appears.
    static void CacheUser(std::uint32_t userId) {
        UserDataCacher::UserCache cache;
        cache.UserID = userId;
        cache.ServerDomain = ServerDomain();
        KvsManager::Instance().SetData(cache);
    }
    // With "1.0.0" stored here, a login that would ask for the terms goes straight on; a fresh
    // device hears "terms asked" first.
    static void AgreeTo(const std::string& version) {
        TermsOfServiceV2 terms;
        terms.AgreedVersion = version;
        KvsManager::Instance().SetData(terms);
    }

    // Counts the login event and the client library's logged-in event.
    void CountLoginEvents() {
        NetworkManager::OnLoginComplete().AddListener([this] { ++loginCompletes; });
        Solvane::Login::LoginAPI::OnLoggedIn().AddListener([this] { ++loggedIn; });
    }

    int loginCompletes = 0;
    int loggedIn = 0;
};

TEST_F(NetworkManagerLoginTest, AFreshDeviceGoesFromTheStatusDocumentToALoggedInPlayer) {
    // The capture starts before the login, so the search for the session id and the action token
    // at the end covers the whole run.
    TestSupport::LogCapture log;
    CountLoginEvents();
    RequestLogin(true);
    EXPECT_TRUE(NetworkManager::IsConnecting()) << "the status document is a download job";
    ASSERT_TRUE(Heard("terms asked"));
    EXPECT_EQ(plugin->CountOf("authorize"), 0u) << "nothing goes to the account service before the terms";

    agree();
    ASSERT_TRUE(Heard("success"));
    EXPECT_THAT(heard, ElementsAre("terms asked", "success"));
    EXPECT_EQ(loginCompletes, 1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(Idle());

    const Json account = Accounts().at(0);
    ASSERT_TRUE(DorroUserInfo::HasSessionId());
    EXPECT_EQ(DorroUserInfo::UserId(), account["userId"].get<std::uint32_t>());
    EXPECT_EQ(DorroUserInfo::UUID(), QuentaGameLib::Payment::getUUID());
    EXPECT_EQ(account["uuid"], QuentaGameLib::Payment::getUUID());
    EXPECT_EQ(std::to_string(account["xuid"].get<std::int64_t>()),
              accounts->Open(QuentaGameLib::Payment::getUUID(), "this-device").xuid);
    EXPECT_EQ(LoginRequests().at(0)["signature"], "valid");
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<TermsOfServiceV2>().AgreedVersion, "1.0.0");
    EXPECT_EQ(UserDataCacher::GetCachedUserData().ServerDomain, ServerDomain());

    const auto documents = ReceivedAt("/web/maintenance");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].method, "POST");
    EXPECT_EQ(documents[0].Header("clientVersion"), "1.0.0");
    EXPECT_EQ(documents[0].Header("playerId"), std::nullopt) << "no player yet";

    for (const std::string& secret : {*DorroUserInfo::SessionId(), *DorroUserInfo::ActionToken()}) {
        EXPECT_EQ(log.Count(secret), 0u) << secret;
    }
}

TEST_F(NetworkManagerLoginTest, AKnownPlayerNamesItselfToTheStatusDocument) {
    CacheUser(100123);
    AgreeTo("1.0.0");
    RequestLogin(true);
    ASSERT_TRUE(Heard("success"));
    EXPECT_THAT(heard, ElementsAre("success")) << "the current terms were agreed to";
    const auto documents = ReceivedAt("/web/maintenance");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].Header("playerId"), "100123");
    EXPECT_EQ(documents[0].Header("clientVersion"), "1.0.0");
}

TEST_F(NetworkManagerLoginTest, MaintenanceShowsItsWindowAndNeverReachesTheAccountService) {
    // The empty endTime appears as 未定 after the wave dash, and the backslash followed by n in
    // detail, two characters in the document, becomes a real line break in the notice.
    Document({{"maintenance",
               {{"startTime", "2030/01/01 10:00"},
                {"endTime", ""},
                {"detail", "サーバー作業\\n再開をお待ちください"}}}});
    // This login does not get as far as a session of its own, so one is planted beforehand; only
    // then can the check at the end show that closing the notice removes it.
    DorroUserInfo::SetSessionId("session-before");
    RequestLogin(true);
    ASSERT_TRUE(Shown("2030/01/01 10:00～未定\nサーバー作業\n再開をお待ちください"));
    EXPECT_TRUE(Idle());
    // Absence needs time to show: a call sent a few frames late would slip past checks made at
    // once.
    Frames(10);
    EXPECT_EQ(plugin->CountOf("initializePayment"), 0u);
    EXPECT_EQ(plugin->CountOf("authorize"), 0u);
    EXPECT_THAT(LoginRequests(), IsEmpty());

    int titleLoads = 0;
    // Listens before the notice is closed, so the title load cannot be missed. The callback holds
    // a reference to a local counter and must be removed before the test returns.
    const int listener = Engine::SceneManager::AddSceneLoadedListener(
        [&](const std::string& name) { titleLoads += name == "SceneTitle" ? 1 : 0; });
    CloseFront();
    EXPECT_TRUE(until([&] { return titleLoads == 1; })) << "back to the title";
    Engine::SceneManager::RemoveSceneLoadedListener(listener);
    EXPECT_FALSE(DorroUserInfo::HasSessionId()) << "closing the notice logs out";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NetworkManagerLoginTest, AfterTheServiceEndOnlyAKnownPlayerLogsInAndBothEndAtTheNotice) {
    CountLoginEvents();
    // This document sets IsAppliStatusEnd. Its first text is shown to a device without a known
    // player, the second in the closing notice after a known player's login.
    Document({{"tumbleonStatus", 2},
              {"tumbleonText1", "サービスは終了しました"},
              {"tumbleonText2", "返金のご案内"}});
    RequestLogin();
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTitles(), ElementsAre("重要なお知らせ"));
    EXPECT_THAT(DialogTexts(), ElementsAre("サービスは終了しました"));
    Frames(10);
    EXPECT_EQ(plugin->CountOf("authorize"), 0u) << "no account, no login";
    EXPECT_TRUE(Brevant::Core::Manager::ApplicationManager::Instance()->IsAppliStatusEnd);
    Dialogs().back()->ButtonNo().Press();
    // The first dialog has to be gone before the second login, or the next wait for a dialog would
    // be met by the old one.
    ASSERT_TRUE(until([] { return Dialogs().empty(); })) << "the question's cancel only closes it";

    CacheUser(100123);
    RequestLogin();
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTitles(), ElementsAre("重要なお知らせ"));
    // Both ends use the same title, so the controller's type is what tells the closing notice from
    // the question.
    auto* notice = PopupQueries::Showing<Brevant::Core::Scene::UIPopupAppCloseController>();
    ASSERT_NE(notice, nullptr) << "the closing notice of a known player";
    EXPECT_TRUE(until([notice] { return notice->view->textComment->Text() == "返金のご案内"; }));
    EXPECT_TRUE(DorroUserInfo::HasSessionId()) << "the known player logged in first";
    EXPECT_EQ(loginCompletes, 1);
    EXPECT_THAT(heard, IsEmpty()) << "the notice, not the caller, ends a login after the service end";
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerLoginTest, ALoginDroppedAsARepeatEndsInItsCallersFailure) {
    RequestLogin();
    // Sent with no wait in between, so the first login is still running. One of the two callers
    // hears success and the other failure; the checks count the words and leave their order open.
    RequestLogin();
    ASSERT_TRUE(Heard("success"));
    ASSERT_TRUE(Heard("failure"));
    Frames(10);
    EXPECT_EQ(plugin->CountOf("authorize"), 1u);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "success"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "failure"), 1);
    EXPECT_TRUE(Idle()) << "the dropped login gave back its busy count";
}

TEST_F(NetworkManagerLoginTest, ALoginThatCannotStartEndsInItsCallersFailure) {
    Solvane::Common::DefaultContainer::Bind<Solvane::GameLib::Login::IGameLibLoginConfig>(nullptr);
    RequestLogin();
    ASSERT_TRUE(Heard("failure"));
    EXPECT_THAT(heard, ElementsAre("failure"));
    EXPECT_EQ(plugin->CountOf("initializePayment"), 0u);
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerLoginTest, ABannedAccountEndsAtItsNoticeWithoutASession) {
    RequestLogin();
    ASSERT_TRUE(Heard("success"));
    // The ban falls between two logins of the same uuid: the first succeeds, the second must end
    // with neither a session nor a user id.
    server().Command(
        {{"cmd", "login_ban"}, {"uuid", QuentaGameLib::Payment::getUUID()}, {"banType", "CannotLogin"}});
    Engine::MonotonicClock::AdvanceForTests(1.0);
    // Drops the first login's "success", so an empty list below speaks for the second login alone.
    heard.clear();

    RequestLogin();
    ASSERT_TRUE(Shown("このアカウントはご利用いただけません。"));
    EXPECT_FALSE(DorroUserInfo::HasSessionId());
    EXPECT_FALSE(DorroUserInfo::HasUserId());
    EXPECT_EQ(LoginRequests().back()["error"], 10100);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Idle());
}

// The developer login belongs to developer builds; the machine's preference cannot switch a release
// build to it. The dev presets run this as a debug build, the sanitizer presets as a release one.
TEST_F(NetworkManagerLoginTest, TheDeveloperPathOnlyInADebugBuild) {
    Engine::Preferences::SetInt(Brevant::Support::HostSelectorDevVmManager::PrefKey, 1);
    answer("/api/login/dev_prepare_user", {{"payload", Json::object()}});
    RequestLogin();
    ASSERT_TRUE(Heard("success"));
    ASSERT_TRUE(DorroUserInfo::HasSessionId());

    const Json received = server().Command({{"cmd", "api_requests"}});
    // Counted rather than searched for, so a preparation sent twice shows up as 2; in a release
    // build the count stays 0 and the checks inside the loop do not run.
    std::size_t prepared = 0;
    for (const Json& request : received["requests"]) {
        if (request["path"] == "/api/login/dev_prepare_user") {
            ++prepared;
            EXPECT_EQ(request["container"]["payload"]["uuid"], QuentaGameLib::Payment::getUUID());
            EXPECT_EQ(std::to_string(request["container"]["payload"]["userId"].get<std::uint64_t>()),
                      accounts->Open(QuentaGameLib::Payment::getUUID(), "this-device").xuid);
        }
    }
    // In a debug build the real xuid goes out as the userId of the preparation, while the login
    // itself carries 0.
    const std::int64_t sentXuid = LoginRequests().at(0)["xuid"].get<std::int64_t>();
    if (Engine::Application::IsDebugBuild()) {
        EXPECT_EQ(prepared, 1u);
        EXPECT_EQ(sentXuid, 0) << "the developer login sends no xuid";
    } else {
        EXPECT_EQ(prepared, 0u);
        EXPECT_NE(sentXuid, 0);
    }
}

// Left to itself, a refused preparation would leave the login hanging behind its busy sign.
TEST_F(NetworkManagerLoginTest, ARefusedDeveloperPreparationEndsAtTheLoginFailureNotice) {
    if (!Engine::Application::IsDebugBuild()) {
        GTEST_SKIP() << "a release build has no developer path";
    }
    Engine::Preferences::SetInt(Brevant::Support::HostSelectorDevVmManager::PrefKey, 1);
    answer("/api/login/dev_prepare_user", {{"errors", error(10200, "no developer account")}});
    RequestLogin();
    ASSERT_TRUE(Shown("ログインに失敗しました(10200)。\nno developer account"));
    EXPECT_THAT(LoginRequests(), IsEmpty());
    EXPECT_FALSE(DorroUserInfo::HasSessionId());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerLoginTest, ANewerBuildOnAFreshDeviceMovesToStoreReviewAndRemembersIt) {
    // The review environment points at the same local server, so the documents asked for in both
    // environments are counted in one place.
    settings.Set("environment.review.game_server_domain", ServerDomain());
    Json document = {{"clientVersion", "0.9.0"}};
    // Answers the first request only. The document says 0.9.0 while the app sends 1.0.0, so this
    // build is newer than the announced one and the login asks again in store review, where the
    // maintenance document below answers.
    server().Script("/web/maintenance", {.body = Json(document).dump(), .times = 1});
    Document({{"maintenance",
               {{"startTime", "2030/01/01 10:00"}, {"endTime", "2030/01/01 12:00"}, {"detail", "審査"}}}});
    RequestLogin();
    ASSERT_TRUE(Shown("2030/01/01 10:00～2030/01/01 12:00\n審査"));
    EXPECT_EQ(ReceivedAt("/web/maintenance").size(), 2u) << "asked again in store review";
    EXPECT_TRUE(EnvironmentDefine::IsRedirected());
    // At this point the redirect is pending in NetworkReactions with a count of 1 and the cache
    // still says 0; the check is fatal because the value is dereferenced next.
    ASSERT_TRUE(Brevant::Core::Manager::NetworkReactions::RedirectCount());
    EXPECT_EQ(Brevant::Core::Manager::NetworkReactions::RedirectCount()->RedirectCount, 1);
    EXPECT_EQ(RedirectCache::ReadCache().RedirectCount, 0) << "stored only when a login may go on";
    CloseFront();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    // Ends the maintenance, so the second login can go through. It asks for one more document, 2 +
    // 1 = 3, and the pending count of 1 ends up in the cache.
    Document({{"maintenance", nullptr}});
    RequestLogin();
    ASSERT_TRUE(Heard("success"));
    EXPECT_EQ(RedirectCache::ReadCache().RedirectCount, 1);
    EXPECT_FALSE(Brevant::Core::Manager::NetworkReactions::RedirectCount());
    EXPECT_EQ(ReceivedAt("/web/maintenance").size(), 3u) << "store review is the last environment";
}

TEST_F(NetworkManagerLoginTest, AStatusDocumentThatDoesNotReadEndsInTheLogoutNotice) {
    server().Script("/web/maintenance", {.body = "<html>busy</html>"});
    RequestLogin(true);
    ASSERT_TRUE(Shown("ログアウトしました。タイトルに戻ります。"));
    Frames(10);
    EXPECT_EQ(plugin->CountOf("authorize"), 0u);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NetworkManagerLoginTest, ANewerClientAnnouncedToTheLoginOpensTheDocumentsStorePage) {
    auto browser = std::make_shared<Platform::LocalSystemBrowser>();
    Platform::SystemBrowser::Install(browser);
    CountLoginEvents();
    Document(
        {{"appsUrl",
          {{"iTunesApps", "https://apps.example/brevant"}, {"GoogleApps", "https://play.example/brevant"}}}});
    // The payload is that of an ordinary successful login; what stops it is CLIENT_MINIMUM, 2.0.0
    // against the app's 1.0.0.
    answer("/api/login",
           {{"payload",
             {{"sessionId", "s-1"}, {"userId", 5}, {"status", "NormalUserStatus"}, {"banType", "None"}}},
            {"versions", {{"CLIENT", "2.0.0"}, {"CLIENT_MINIMUM", "2.0.0"}}}});
    RequestLogin();
    ASSERT_TRUE(Shown("新しいバージョンをストアから入手してください。"));
    CloseFront();
    EXPECT_THAT(browser->Opened(), ElementsAre("https://play.example/brevant"));
    Frames(10);
    EXPECT_EQ(loginCompletes, 0) << "the login stops at the store";
    EXPECT_THAT(heard, IsEmpty());
    // Takes the test's browser out of the shared slot, so that a later test does not find it
    // there.
    Platform::SystemBrowser::Install(nullptr);
}

}  // namespace
}  // namespace NetworkTests
