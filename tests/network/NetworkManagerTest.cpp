#include "network/NetworkManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Time.h"
#include "framework/ApplicationManager.h"
#include "network/VersionManager.h"
#include "network/WrapperFixture.h"
#include "platform/browser/LocalSystemBrowser.h"
#include "platform/browser/SystemBrowser.h"
#include "storage/master/MasterDBManager.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordKey.h"
#include "ui/widgets/LoadingSign.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Manager::MasterDBManager;
using Brevant::Core::Manager::NetworkManager;
using Brevant::UI::LoadingSign;
using Solvane::Http::DorroResContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* NewClientDuringPlay = "新しいバージョンがあります。タイトルに戻ります。";
constexpr const char* NewClientAtLogin = "新しいバージョンをストアから入手してください。";
constexpr const char* NewData = "新しいデータがあります。タイトルに戻ります。";
constexpr const char* StorePage = "https://store.example/apps/brevant";

// The request wrapper of a running client, on an installed app of version 1.0.0.
class NetworkManagerTest : public WrapperFixture {
protected:
    void SetUpSession() override {
        WrapperFixture::SetUpSession();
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

    static bool Busy() { return NetworkManager::IsConnecting() && LoadingSign::IsEnabled(); }
    static bool Idle() { return !NetworkManager::IsConnecting() && !LoadingSign::IsEnabled(); }

    static void CloseFront() { Dialogs().back()->BottomClose().Press(); }

    std::shared_ptr<Platform::LocalSystemBrowser> browser;
};

TEST_F(NetworkManagerTest, TheBusySignStaysUpUntilEveryRequestHasEnded) {
    answer("/api/quick", {{"payload", {{"text", "q"}}}});
    answer("/api/refused", {{"errors", error(10001)}});
    answer("/api/slow", {{"payload", {{"text", "s"}}}, {"delay", 1.0}});
    PostNote("/api/quick");
    PostNote("/api/refused");
    PostNote("/api/slow");
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(Heard("/api/quick ok:q") && Heard("/api/refused error:10001"));
    EXPECT_TRUE(Busy()) << "the slow call is still out";
    ASSERT_TRUE(Heard("/api/slow ok:s"));
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerTest, LoweringAnEmptyCountChangesNothing) {
    const std::string call = server().Url("/api/user/get_user_data");
    NetworkManager::SetDownloadingStatus(true);
    NetworkManager::SetConnectingStatus(false, call);
    NetworkManager::SetConnectingStatus(false, call);
    EXPECT_TRUE(Busy()) << "a running download keeps its sign";

    NetworkManager::SetConnectingStatus(true, call);
    NetworkManager::SetConnectingStatus(false, call);
    EXPECT_TRUE(Busy());
    NetworkManager::SetDownloadingStatus(false);
    EXPECT_TRUE(Idle()) << "no count went below 0";
}

TEST_F(NetworkManagerTest, MasterTableDownloadsAreCountedApartFromOtherCalls) {
    struct Case {
        const char* path;
        const char* otherKind;
    };
    for (const Case& c : {Case{"/api/master/get_card_master", "/api/master/check_master_table_version"},
                          Case{"/api/master/check_master_table_version", "/api/master/get_card_master"},
                          Case{"/api/user/get_user_data", "/api/master/get_stage_master"}}) {
        SCOPED_TRACE(c.path);
        NetworkManager::SetConnectingStatus(true, server().Url(c.path));
        NetworkManager::SetConnectingStatus(false, server().Url(c.otherKind));
        EXPECT_TRUE(Busy()) << "the other kind's count was empty";
        NetworkManager::SetConnectingStatus(false, server().Url(c.path));
        EXPECT_TRUE(Idle());
    }
}

TEST_F(NetworkManagerTest, ANewerClientStopsPlayAndEveryLaterAnswerEndsInItsCallersCancel) {
    answer("/api/home/get",
           {{"payload", {{"text", "h"}}}, {"versions", {{"CLIENT", "1.0.0"}, {"CLIENT_MINIMUM", "1.2.0"}}}});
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
    CloseFront();
    CloseFront();
    EXPECT_THAT(browser->Opened(), ElementsAre(StorePage, StorePage));
    EXPECT_THAT(DialogTexts(), ElementsAre(NewClientAtLogin)) << "the store dialog stays";
    EXPECT_THAT(heard, ElementsAre("/api/login cancel"));
    EXPECT_TRUE(NetworkManager::IsLogin());
}

TEST_F(NetworkManagerTest, NewMasterDataSendsThePlayerToTheTitleExceptFromTheVersionCheck) {
    MasterDBManager::Instance().IsReady = true;
    answer("/api/master/check_master_table_version",
           {{"payload", {{"text", "checked"}}}, {"versions", {{"MASTER", "3.0.0.1"}}}});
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
    const char* name;
    const char* versions;  // the versions the answer announces, as JSON
    const char* dialog;
};

class NetworkManagerVersionUpTest : public NetworkManagerTest,
                                    public ::testing::WithParamInterface<VersionUp> {};

TEST_P(NetworkManagerVersionUpTest, ACallOutWhenAVersionUpStopsItsAnswerHearsItsEnd) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    answer("/api/home/get",
           {{"payload", {{"text", "h"}}}, {"versions", Json::parse(GetParam().versions)}, {"delay", 0.2}});
    PostNote("/api/home/get");
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/home/get", NoteReq{"p"},
        NetworkManager::PayloadHandlers<NoteRes>{
            .onSuccess = [this](const std::optional<NoteRes>&) { heard.push_back("payload ok"); },
            .onLogicalError =
                [this](const Solvane::Http::DorroResError& e, const std::optional<NoteRes>& res) {
                    const bool own = e.code == NetworkManager::ClientErrorCode && res;
                    heard.push_back(own ? "payload stopped" : "payload error");
                }});
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/home/get", NoteReq{"c"},
        {.onSuccess = [this](const Container&) { heard.push_back("container ok"); },
         .onLogicalError =
             [this](const Container& c) {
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

INSTANTIATE_TEST_SUITE_P(
    EveryKind, NetworkManagerVersionUpTest,
    ::testing::Values(VersionUp{"client", R"({"CLIENT": "1.0.0", "CLIENT_MINIMUM": "1.2.0"})",
                                NewClientDuringPlay},
                      VersionUp{"master", R"({"MASTER": "3.0.0.1"})", NewData},
                      VersionUp{"resource", R"({"RESOURCE": "9.0.0.0"})", NewData}),
    [](const ::testing::TestParamInfo<VersionUp>& info) { return std::string(info.param.name); });

// A form takes its own record of handlers: the positional rows of callbacks and flags do not compile,
// and a local write goes with a container form only.
template <class... Args>
concept PostsNote = requires(Args... args) {
    NetworkManager::Post<NoteReq, NoteRes>(args...);
};
using NoteContainerCallback = NetworkManager::ContainerCallback<NoteRes>;
static_assert(
    PostsNote<std::string, NoteReq, NetworkManager::ContainerHandlers<NoteRes>, NetworkManager::LocalWrite>);
static_assert(PostsNote<std::string, NoteReq, NetworkManager::PayloadHandlers<NoteRes>>);
static_assert(!PostsNote<std::string, NoteReq, NoteContainerCallback, NoteContainerCallback, bool>);
static_assert(
    !PostsNote<std::string, NoteReq, NetworkManager::PayloadHandlers<NoteRes>, NetworkManager::LocalWrite>);

// Every container form hands over the container; the empty-request form sends no record of its own.
TEST_F(NetworkManagerTest, TheContainerFormsHandOverTheWholeAnswer) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    answer("/api/a", {{"payload", {{"text", "a"}}}});
    answer("/api/b", {{"payload", {{"text", "b"}}}, {"errors", error(10002)}});
    answer("/api/c", {{"payload", {{"text", "c"}}}});
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/a", NoteReq{"x"},
        {.onSuccess = [&](const Container& c) { heard.push_back("a:" + c->payload->text); },
         .onLogicalError = [&](const Container&) { heard.push_back("a wrong"); },
         .onCancel = [] {}});
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/b", NoteReq{"y"},
        {.onSuccess = [&](const Container&) { heard.push_back("b wrong"); },
         .onLogicalError =
             [&](const Container& c) {
                 heard.push_back("b:" + std::to_string(c->errors[0].code) + ":" + c->payload->text);
             }});
    NetworkManager::Post<NoteRes>(
        "/api/c", {.onSuccess = [&](const Container& c) { heard.push_back("c:" + c->payload->text); },
                   .onLogicalError = [&](const Container&) { heard.push_back("c wrong"); }});
    ASSERT_TRUE(Heard("a:a") && Heard("b:10002:b") && Heard("c:c"));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerTest, TheRequestOfTheBuiltFormIsMadeOnceAsItIsSent) {
    answer("/api/built", {{"payload", {{"text", "made"}}}});
    int made = 0;
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/built",
        [&] {
            ++made;
            return NoteReq{"fresh"};
        },
        {.onSuccess = [&](const std::optional<NoteRes>& res) { heard.push_back(res->text); },
         .onLogicalError = [&](const Solvane::Http::DorroResError&,
                               const std::optional<NoteRes>&) { heard.push_back("wrong"); }});
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(Heard("made"));
    EXPECT_EQ(made, 1);
    const Json received = server().Command({{"cmd", "api_requests"}});
    EXPECT_EQ(received["requests"][0]["container"]["payload"]["text"], "fresh");
}

// A row of an answer that the caller asks to keep on the device.
struct NoteRow : Brevant::Data::AppRecordBase {
    std::int32_t id = 0;
    std::string text;
    SOLVANE_RECORD(NoteRow, id, text)
    SOLVANE_PRIMARY_KEY(NoteRow, id)
};
struct NoteRowsRes {
    std::vector<NoteRow> rows;
    SOLVANE_RECORD(NoteRowsRes, rows)
};

TEST_F(NetworkManagerTest, ALocalWriteStoresTheRecordsOfTheAnswerBeforeTheCallerHearsOfIt) {
    using Brevant::Core::Manager::LocalDBManager;
    answer("/api/team/get",
           {{"payload", {{"rows", {{{"id", 2}, {"text", "b"}}, {{"id", 1}, {"text", "a"}}}}}}});
    std::vector<std::string> storedWhenHeard;
    NetworkManager::Post<NoteRowsRes>(
        "/api/team/get",
        {.onSuccess =
             [&](const std::shared_ptr<DorroResContainer<NoteRowsRes>>&) {
                 for (const NoteRow& row : LocalDBManager::GetDataSync<NoteRow>()) {
                     storedWhenHeard.push_back(row.text);
                 }
             },
         .onLogicalError =
             [&](const std::shared_ptr<DorroResContainer<NoteRowsRes>>&) { heard.push_back("wrong"); }},
        {.write = true, .insertType = NetworkManager::InsertType::OrReplace});
    ASSERT_TRUE(until([&] { return !storedWhenHeard.empty() || !heard.empty(); }));
    EXPECT_THAT(storedWhenHeard, ElementsAre("a", "b"));
}

// A store that cannot take the rows is no success: the caller hears of the answer through its error
// callback, whichever way the write went.
TEST_F(NetworkManagerTest, AFailedLocalWriteEndsInTheCallersErrorCallback) {
    using Brevant::Core::Manager::LocalDBManager;
    using Container = std::shared_ptr<DorroResContainer<NoteRowsRes>>;
    // A folder where the class's database file belongs: nothing can open it as a database.
    std::filesystem::create_directories(LocalDBManager::localCachePath<NoteRow>());
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "on the main thread");
        heard.clear();
        answer("/api/team/get", {{"payload", {{"rows", {{{"id", 1}, {"text", "a"}}}}}}});
        NetworkManager::Post<NoteRowsRes>(
            "/api/team/get",
            {.onSuccess = [&](const Container&) { heard.push_back("success"); },
             .onLogicalError =
                 [&](const Container& c) { heard.push_back("error:" + c->payload->rows.at(0).text); }},
            {.write = true, .insertType = NetworkManager::InsertType::OrReplace, .async = async});
        ASSERT_TRUE(until([&] { return !heard.empty(); }));
        Frames(2);
        EXPECT_THAT(heard, ElementsAre("error:a"));
        EXPECT_TRUE(Idle());
    }
}

// An asynchronous write hands the answer over on the database worker, off the main thread.
TEST_F(NetworkManagerTest, AnAsynchronousLocalWriteAnswersOnTheDatabaseWorker) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    answer("/api/master/get_card_master", {{"payload", {{"text", "rows"}}}});
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> stored{false};
    std::atomic<bool> onWorker{false};
    NetworkManager::Post<NoteRes>(
        "/api/master/get_card_master",
        {.onSuccess =
             [&](const Container& c) {
                 onWorker = std::this_thread::get_id() != mainThread && c->payload->text == "rows";
                 stored = true;
             },
         .onLogicalError = [&](const Container&) { stored = true; }},
        {.write = true, .insertType = NetworkManager::InsertType::Default, .async = true});
    ASSERT_TRUE(until([&] { return stored.load(); }));
    EXPECT_TRUE(onWorker);
    EXPECT_TRUE(Idle());
}

// Any other caller of an asynchronous write touches the model, so its end comes on the main thread.
TEST_F(NetworkManagerTest, AnAsynchronousLocalWriteOfAnotherCallAnswersOnTheMainThread) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    answer("/api/home/get", {{"payload", {{"text", "home"}}}});
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> answeredOn;
    NetworkManager::Post<NoteRes>(
        "/api/home/get",
        {.onSuccess = [&](const Container&) { answeredOn = std::this_thread::get_id(); },
         .onLogicalError = [&](const Container&) { heard.push_back("wrong"); }},
        {.write = true, .insertType = NetworkManager::InsertType::Default, .async = true});
    ASSERT_TRUE(until([&] { return answeredOn.has_value(); }));
    EXPECT_EQ(*answeredOn, mainThread);
    EXPECT_THAT(heard, IsEmpty());
}

class NetworkManagerDownloadTest : public NetworkManagerTest {
protected:
    NetworkManager::BodyCallback keep(const std::string& name) {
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
            if (request.path.starts_with(path)) {
                return true;
            }
        }
        return false;
    }
    // The content network wants a token; the local server issues them.
    static void tokenDelivery() {
        Brevant::Core::Config::EnvironmentDefine::Instance()->OnSyncResourceDomain(server().BaseUrl(), true);
    }
};

TEST_F(NetworkManagerDownloadTest, ADownloadShowsTheDownloadingSignWhileItRuns) {
    server().Script("/files/list", {.body = "v0 list", .delaySeconds = 0.2});
    std::vector<float> progress;
    NetworkManager::RequestDownload(
        server().Url("/files/list"), keep("list"), [&](float p) { progress.push_back(p); }, failed("list"),
        nullptr);
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(Heard("list:v0 list"));
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(progress.empty());
}

TEST_F(NetworkManagerDownloadTest, AGivenUpPostDownloadEndsItsSignAndTellsTheCaller) {
    server().Script("/web/maintenance", {.body = "x", .stallAfterBytes = 0, .stallSeconds = 60});
    const std::string body = "{}";
    NetworkManager::RequestDownload(
        server().Url("/web/maintenance"), NetworkManager::Bytes(body.begin(), body.end()),
        {{"clientVersion", "1.0.0"}}, keep("status"), nullptr, failed("status"), nullptr);
    EXPECT_TRUE(Busy());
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
    ASSERT_TRUE(until([] { return requestsTo("/api/akamai/create_token") == 1; }));
    Frames(2);
    Engine::MonotonicClock::AdvanceForTests(120.0);
    ASSERT_TRUE(Heard("refused failed"));
    EXPECT_FALSE(ReceivedAnyAt("/content/guarded"));
    EXPECT_FALSE(NetworkManager::IsConnecting());
}

TEST_F(NetworkManagerDownloadTest, LogoutDropsTheTokenRequestInFlight) {
    tokenDelivery();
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
