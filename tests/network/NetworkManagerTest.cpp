/*
 * Checks how answers that announce a newer client or newer data stop a running client, and how
 * downloads end, with or without a token. The versions an answer brings outlive it: later answers
 * without any version are stopped too, so the order of posts inside a test matters. A stopped call
 * raises a dialog and ends in the caller's cancel or error callback; closing the dialog leads to
 * the title or, at login, to the store. Where a time limit is involved, the download tests move
 * the monotonic clock forward instead of waiting.
 */
#include "network/NetworkManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "framework/ApplicationManager.h"
#include "network/VersionManager.h"
#include "network/WrapperFixture.h"
#include "platform/browser/LocalSystemBrowser.h"
#include "platform/browser/SystemBrowser.h"
#include "storage/master/MasterDBManager.h"
#include "ui/widgets/LoadingSign.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Manager::MasterDBManager;
using Brevant::Core::Manager::NetworkManager;
using Brevant::UI::LoadingSign;
using Solvane::Http::DorroResContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared in full with the dialogs. Two of these dialogs lead back to the title when closed; the
// one at login opens StorePage.
constexpr const char* NewClientDuringPlay = "新しいバージョンがあります。タイトルに戻ります。";
constexpr const char* NewClientAtLogin = "新しいバージョンをストアから入手してください。";
constexpr const char* NewData = "新しいデータがあります。タイトルに戻ります。";
constexpr const char* StorePage = "https://store.example/apps/brevant";

// The request wrapper of a running client, on an installed app of version 1.0.0.
class NetworkManagerTest : public WrapperFixture {
protected:
    void SetUpSession() override {
        WrapperFixture::SetUpSession();
        // The version gates measure against this: CLIENT_MINIMUM 1.2.0 lies above 1.0.0 and stops
        // the client, while a CLIENT of 1.0.0 in the same answer equals it.
        Engine::Settings::Override("app.bundle_version", "1.0.0");
    }
    void SetUp() override {
        WrapperFixture::SetUp();
        Brevant::Core::Manager::VersionManager::Instance().Init();
        browser = std::make_shared<Platform::LocalSystemBrowser>();
        Platform::SystemBrowser::Install(browser);
    }
    void TearDown() override {
        Platform::SystemBrowser::Install(nullptr);
        WrapperFixture::TearDown();
    }

    // Busy and Idle are not opposites: a connection without a sign, or a sign without one, is
    // neither, so a mismatch of the two fails whichever is expected.
    static bool Busy() { return NetworkManager::IsConnecting() && LoadingSign::IsEnabled(); }
    static bool Idle() { return !NetworkManager::IsConnecting() && !LoadingSign::IsEnabled(); }

    static void CloseFront() { Dialogs().back()->BottomClose().Press(); }

    std::shared_ptr<Platform::LocalSystemBrowser> browser;
};

TEST_F(NetworkManagerTest, ANewerClientStopsPlayAndEveryLaterAnswerEndsInItsCallersCancel) {
    answer("/api/home/get",
           {{"payload", {{"text", "h"}}}, {"versions", {{"CLIENT", "1.0.0"}, {"CLIENT_MINIMUM", "1.2.0"}}}});
    // No versions here, yet this answer is stopped too: the minimum announced by the first answer
    // is remembered.
    answer("/api/home/other", {{"payload", {{"text", "o"}}}});
    PostNote("/api/home/get");
    ASSERT_TRUE(Shown(NewClientDuringPlay));
    EXPECT_EQ(Dialogs().back()->GetData().popupMode,
              Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly);
    EXPECT_EQ(Dialogs().back()->TitleText(), "");
    EXPECT_TRUE(Idle());

    PostNote("/api/home/other");
    ASSERT_TRUE(until([] { return Dialogs().size() == 2; })) << "each answer raises the dialog again";
    EXPECT_THAT(DialogTexts(), ElementsAre(NewClientDuringPlay, NewClientDuringPlay));
    EXPECT_THAT(heard, ElementsAre("/api/home/get cancel", "/api/home/other cancel"));
    EXPECT_TRUE(Idle());

    CloseFront();
    EXPECT_FALSE(NetworkManager::IsLogin());
    EXPECT_TRUE(until(&InTitleScene));
}

TEST_F(NetworkManagerTest, ANewerClientAtLoginKeepsSendingThePlayerToTheStore) {
    answer("/api/login",
           {{"payload", {{"text", "in"}}}, {"versions", {{"CLIENT", "1.0.0"}, {"CLIENT_MINIMUM", "1.2.0"}}}});
    PostNote("/api/login");
    ASSERT_TRUE(Shown(NewClientAtLogin));
    // Pressed twice because the dialog stays: each press opens the store page again, and the
    // client remains logged in.
    CloseFront();
    CloseFront();
    EXPECT_THAT(browser->Opened(), ElementsAre(StorePage, StorePage));
    EXPECT_THAT(DialogTexts(), ElementsAre(NewClientAtLogin)) << "the store dialog stays";
    EXPECT_THAT(heard, ElementsAre("/api/login cancel"));
    EXPECT_TRUE(NetworkManager::IsLogin());
}

TEST_F(NetworkManagerTest, NewMasterDataSendsThePlayerToTheTitleExceptFromTheVersionCheck) {
    // Set first so that closing the dialog can be seen to reset it; if it were false beforehand,
    // the later check would prove nothing.
    MasterDBManager::Instance().IsReady = true;
    answer("/api/master/check_master_table_version",
           {{"payload", {{"text", "checked"}}}, {"versions", {{"MASTER", "3.0.0.1"}}}});
    // Carries no version; what stops it is the MASTER version that the exempt check brought in
    // before.
    answer("/api/home/get", {{"payload", {{"text", "h"}}}});
    PostNote("/api/master/check_master_table_version");
    ASSERT_TRUE(Heard("/api/master/check_master_table_version ok:checked")) << "the check itself is exempt";
    EXPECT_THAT(Dialogs(), IsEmpty());

    PostNote("/api/home/get");
    ASSERT_TRUE(Shown(NewData));
    EXPECT_THAT(heard,
                ElementsAre("/api/master/check_master_table_version ok:checked", "/api/home/get cancel"));
    CloseFront();
    EXPECT_FALSE(MasterDBManager::Instance().IsReady);
    EXPECT_FALSE(NetworkManager::IsLogin());
    EXPECT_TRUE(until(&InTitleScene));
}

TEST_F(NetworkManagerTest, NoVersionGateAppliesOnceTheServiceHasEnded) {
    // With this flag down, the same MASTER version on the same path stops the call, as the
    // "master" row further down shows; with it up, the answer passes.
    Brevant::Core::Manager::ApplicationManager::Instance()->IsAppliStatusEnd = true;
    answer("/api/home/get", {{"payload", {{"text", "h"}}}, {"versions", {{"MASTER", "3.0.0.1"}}}});
    PostNote("/api/home/get");
    ASSERT_TRUE(Heard("/api/home/get ok:h"));
    EXPECT_THAT(Dialogs(), IsEmpty());
}

// A screen waits on its call until it hears how it ended; a version-up that stops the answer must still
// end the call, in every form: in onCancel, or without one in onLogicalError (the payload form's with
// the client's own error), never in onSuccess.
struct VersionUp {
    // Becomes the end of the test's name through the generator at the bottom; googletest accepts
    // only letters, digits and underscores there, and no duplicates.
    const char* name;
    const char* versions;  // the versions the answer announces, as JSON
    const char* dialog;
};

class NetworkManagerVersionUpTest : public NetworkManagerTest,
                                    public ::testing::WithParamInterface<VersionUp> {};

TEST_P(NetworkManagerVersionUpTest, ACallOutWhenAVersionUpStopsItsAnswerHearsItsEnd) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    // The four calls below share this answer. The delay holds it back until all are out, so each
    // is already in flight when the version-up is noticed.
    answer("/api/home/get",
           {{"payload", {{"text", "h"}}}, {"versions", Json::parse(GetParam().versions)}, {"delay", 0.2}});
    PostNote("/api/home/get");
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/home/get", NoteReq{"p"},
        NetworkManager::PayloadHandlers<NoteRes>{
            .onSuccess = [this](const std::optional<NoteRes>&) { heard.push_back("payload ok"); },
            .onLogicalError =
                [this](const Solvane::Http::DorroResError& e, const std::optional<NoteRes>& res) {
                    // The stop reaches the payload form as ClientErrorCode together with the
                    // payload; another code or a missing payload would be noted as "payload
                    // error".
                    const bool own = e.code == NetworkManager::ClientErrorCode && res;
                    heard.push_back(own ? "payload stopped" : "payload error");
                }});
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/home/get", NoteReq{"c"},
        {.onSuccess = [this](const Container&) { heard.push_back("container ok"); },
         .onLogicalError =
             [this](const Container& c) {
                 // A container stopped this way has no errors and a full payload, so its content
                 // looks like a success; being called here is what tells the caller that it was
                 // not.
                 heard.push_back(c->errors.empty() && c->payload ? "container stopped" : "container error");
             }});
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/home/get", NoteReq{"k"},
        {.onSuccess = [this](const Container&) { heard.push_back("container ok"); },
         .onCancel = [this] { heard.push_back("container cancel"); }});
    ASSERT_TRUE(until([this] { return heard.size() == 4; })) << "a call heard nothing";
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("/api/home/get cancel", "payload stopped",
                                                       "container stopped", "container cancel"));
    EXPECT_TRUE(Shown(GetParam().dialog));
    EXPECT_TRUE(Idle());
    Frames(5);
    EXPECT_EQ(heard.size(), 4u) << "each call ends once";
}

// A higher client minimum gives the client dialog, while MASTER and RESOURCE share the one about
// new data.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NetworkManagerVersionUpTest,
    ::testing::Values(VersionUp{"client", R"({"CLIENT": "1.0.0", "CLIENT_MINIMUM": "1.2.0"})",
                                NewClientDuringPlay},
                      VersionUp{"master", R"({"MASTER": "3.0.0.1"})", NewData},
                      VersionUp{"resource", R"({"RESOURCE": "9.0.0.0"})", NewData}),
    [](const ::testing::TestParamInfo<VersionUp>& info) { return std::string(info.param.name); });

class NetworkManagerDownloadTest : public NetworkManagerTest {
protected:
    NetworkManager::BodyCallback keep(const std::string& name) {
        // Runs after keep has returned, so name is captured by value; the fixture behind this must
        // live until the download ends.
        return [this, name](const NetworkManager::Bytes& body) {
            heard.push_back(name + ":" + std::string(body.begin(), body.end()));
        };
    }
    NetworkManager::CancelAction failed(const std::string& name) {
        return [this, name] { heard.push_back(name + " failed"); };
    }
    // Whether a request came to the path, with whatever query.
    static bool ReceivedAnyAt(const std::string& path) {
        for (const TestSupport::ReceivedRequest& request : server().Received()) {
            // Matches by prefix, so an address with a token query counts, and so would a longer
            // path that begins the same way.
            if (request.path.starts_with(path)) {
                return true;
            }
        }
        return false;
    }
    // The content network wants a token; the local server issues them.
    static void tokenDelivery() {
        // Stays in force for later downloads, so a test that wants a plain one has to make it
        // first.
        Brevant::Core::Config::EnvironmentDefine::Instance()->OnSyncResourceDomain(server().BaseUrl(), true);
    }
};

TEST_F(NetworkManagerDownloadTest, AGivenUpPostDownloadEndsItsSignAndTellsTheCaller) {
    // No byte comes for 60 seconds, which keeps the download open until the clock is moved.
    server().Script("/web/maintenance", {.body = "x", .stallAfterBytes = 0, .stallSeconds = 60});
    const std::string body = "{}";
    NetworkManager::RequestDownload(
        server().Url("/web/maintenance"), NetworkManager::Bytes(body.begin(), body.end()),
        {{"clientVersion", "1.0.0"}}, keep("status"), nullptr, failed("status"), nullptr);
    EXPECT_TRUE(Busy());
    // Waits for the request to arrive first; the 60 seconds then pass for a call that is really
    // out, and the dialog lets the player give it up with ButtonNo.
    ASSERT_TRUE(until([] { return !ReceivedAt("/web/maintenance").empty(); }));
    Engine::MonotonicClock::AdvanceForTests(60.0);
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    Dialogs().back()->ButtonNo().Press();
    EXPECT_THAT(heard, ElementsAre("status failed"));
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerDownloadTest, ContentDownloadsCarryATokenWhenTheNetworkWantsOne) {
    server().Script("/content/plain", {.body = "p"});
    NetworkManager::RequestDownloadByCdn(server().Url("/content/plain"), keep("plain"), nullptr,
                                         failed("plain"), nullptr);
    ASSERT_TRUE(Heard("plain:p"));
    EXPECT_EQ(ReceivedAt("/content/plain").size(), 1u) << "no token without token delivery";

    tokenDelivery();
    const std::string token = "__token__=st=1700000000~exp=4000000000~acl=/*~hmac=ab12";
    answer("/api/akamai/create_token", {{"payload", {{"token", token}}}});
    server().Script("/content/guarded", {.body = "g"});
    NetworkManager::RequestDownloadByCdn(server().Url("/content/guarded"), keep("guarded"), nullptr,
                                         failed("guarded"), nullptr);
    ASSERT_TRUE(Heard("guarded:g"));
    // The token is added as the query of the address. One token request in total shows that the
    // plain download before asked for none.
    EXPECT_EQ(ReceivedAt("/content/guarded?" + token).size(), 1u);
    EXPECT_EQ(requestsTo("/api/akamai/create_token"), 1u);
}

TEST_F(NetworkManagerDownloadTest, NoTokenedAddressMeansAnErrorWithoutADownload) {
    tokenDelivery();
    NetworkManager::RequestDownloadByCdn("", keep("empty"), nullptr, failed("empty"), nullptr);
    ASSERT_TRUE(Heard("empty failed"));

    // The token service refuses: no token arrives within the time limit.
    answer("/api/akamai/create_token", {{"errors", error(10001)}});
    NetworkManager::RequestDownloadByCdn(server().Url("/content/guarded"), keep("refused"), nullptr,
                                         failed("refused"), nullptr);
    // The count of 1 belongs to this download, so the empty address before it is expected to end
    // without asking for a token.
    ASSERT_TRUE(until([] { return requestsTo("/api/akamai/create_token") == 1; }));
    // The refusal can be taken in during these frames; the jump of 120 seconds after them runs out
    // the wait for a token.
    Frames(2);
    Engine::MonotonicClock::AdvanceForTests(120.0);
    ASSERT_TRUE(Heard("refused failed"));
    EXPECT_FALSE(ReceivedAnyAt("/content/guarded"));
    EXPECT_FALSE(NetworkManager::IsConnecting());
}

TEST_F(NetworkManagerDownloadTest, LogoutDropsTheTokenRequestInFlight) {
    tokenDelivery();
    // Held back for a second so that the logout falls between the token request and its answer.
    answer("/api/akamai/create_token",
           {{"payload", {{"token", "__token__=st=1~exp=4000000000~acl=/*~hmac=x"}}}, {"delay", 1.0}});
    NetworkManager::RequestDownloadByCdn(server().Url("/content/late"), keep("late"), nullptr, failed("late"),
                                         nullptr);
    ASSERT_TRUE(until([] { return requestsTo("/api/akamai/create_token") == 1; }));
    NetworkManager::Logout();
    EXPECT_FALSE(NetworkManager::IsLogin());
    ASSERT_TRUE(Heard("late failed")) << "the download's routine finds no address";
    EXPECT_FALSE(ReceivedAnyAt("/content/late"));
}

}  // namespace
}  // namespace NetworkTests
