/*
 * Sends posts and downloads through NetworkManager to a local server and checks which callback
 * ends a call, on which thread, and when the busy sign goes down. The server's answers are
 * scripted first; callbacks then leave words or flags behind, and the tests wait until those
 * arrive. The later post tests add a local write, in which the records of an answer go into the
 * device's database before the caller is told, so the outcome of the store decides which callback
 * runs.
 */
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

#include "network/RequestFaceFixture.h"
#include "network/wire/DorroResContainer.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordKey.h"

namespace NetworkTests {
namespace {

using Solvane::Http::DorroResContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The request wrapper's posts without the application: the answers reach NetworkManager::Handle as in
// the game, and the busy sign is what BusyChanged tells.
using NetworkManagerPostTest = RequestFaceFixture;

TEST_F(NetworkManagerPostTest, TheBusySignStaysUpUntilEveryRequestHasEnded) {
    answer("/api/quick", {{"payload", {{"text", "q"}}}});
    answer("/api/refused", {{"errors", error(10001)}});
    // The delay keeps this call open after the other two have ended, one of them in an error, so
    // the sign is seen to survive both ends.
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

TEST_F(NetworkManagerPostTest, LoweringAnEmptyCountChangesNothing) {
    const std::string call = server().Url("/api/user/get_user_data");
    // The download holds the sign up by itself, so lowering the call count twice at 0 must not
    // touch it.
    NetworkManager::SetDownloadingStatus(true);
    NetworkManager::SetConnectingStatus(false, call);
    NetworkManager::SetConnectingStatus(false, call);
    EXPECT_TRUE(Busy()) << "a running download keeps its sign";

    // Had the two lowerings brought the count to -2, this pair would end at -2 as well; kept at 0
    // it goes to 1 and back to 0, and the sign falls with the download.
    NetworkManager::SetConnectingStatus(true, call);
    NetworkManager::SetConnectingStatus(false, call);
    EXPECT_TRUE(Busy());
    NetworkManager::SetDownloadingStatus(false);
    EXPECT_TRUE(Idle()) << "no count went below 0";
}

TEST_F(NetworkManagerPostTest, MasterTableDownloadsAreCountedApartFromOtherCalls) {
    struct Case {
        const char* path;
        const char* otherKind;
    };
    // The path picks the count. The version check lies under /api/master/ like the table downloads
    // yet is counted apart from them, which is why it stands opposite get_card_master in both
    // directions.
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

// A form takes its own record of handlers: the positional rows of callbacks and flags do not compile,
// and a local write goes with a container form only.
template <class... Args>
concept PostsNote = requires(Args... args) {
    // Only asks whether such a call compiles; nothing is sent. The assertions below therefore stop
    // the build when a change to the Post overloads lets in a wrong combination or loses a right
    // one.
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
TEST_F(NetworkManagerPostTest, TheContainerFormsHandOverTheWholeAnswer) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    answer("/api/a", {{"payload", {{"text", "a"}}}});
    // Errors and payload in one answer: the error list leads to onLogicalError, and the container
    // still gives the payload, hence "b:10002:b".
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
    // Exactly three words, so no call was heard twice and none of the wrong callbacks ran.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkManagerPostTest, TheRequestOfTheBuiltFormIsMadeOnceAsItIsSent) {
    answer("/api/built", {{"payload", {{"text", "made"}}}});
    int made = 0;
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/built",
        [&] {
            // Runs inside Post, as the count of 1 right after it shows, and must not run again
            // when the answer arrives.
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
    // The member's name is the key under which the answers below carry their rows.
    std::vector<NoteRow> rows;
    SOLVANE_RECORD(NoteRowsRes, rows)
};

TEST_F(NetworkManagerPostTest, ALocalWriteStoresTheRecordsOfTheAnswerBeforeTheCallerHearsOfIt) {
    using Brevant::Core::Manager::LocalDBManager;
    // Sent as 2, 1 and expected back as "a", "b", that is by id: the list read in the callback
    // comes from the store, not in the order of the answer.
    answer("/api/team/get",
           {{"payload", {{"rows", {{{"id", 2}, {"text", "b"}}, {{"id", 1}, {"text", "a"}}}}}}});
    std::vector<std::string> storedWhenHeard;
    NetworkManager::Post<NoteRowsRes>(
        "/api/team/get",
        {.onSuccess =
             [&](const std::shared_ptr<DorroResContainer<NoteRowsRes>>&) {
                 // Read inside the callback, since a read after the wait could not tell whether
                 // the rows were stored before or after the caller was told.
                 for (const NoteRow& row : LocalDBManager::GetDataSync<NoteRow>()) {
                     storedWhenHeard.push_back(row.text);
                 }
             },
         .onLogicalError =
             [&](const std::shared_ptr<DorroResContainer<NoteRowsRes>>&) { heard.push_back("wrong"); }},
        {.write = true, .insertType = NetworkManager::InsertType::OrReplace});
    // An error also ends the wait, so a failed write shows as a mismatch at once instead of a
    // timeout.
    ASSERT_TRUE(until([&] { return !storedWhenHeard.empty() || !heard.empty(); }));
    EXPECT_THAT(storedWhenHeard, ElementsAre("a", "b"));
}

// A store that cannot take the rows is no success: the caller hears of the answer through its error
// callback, whichever way the write went.
TEST_F(NetworkManagerPostTest, AFailedLocalWriteEndsInTheCallersErrorCallback) {
    using Brevant::Core::Manager::LocalDBManager;
    using Container = std::shared_ptr<DorroResContainer<NoteRowsRes>>;
    // A folder where the class's database file belongs: nothing can open it as a database.
    std::filesystem::create_directories(LocalDBManager::localCachePath<NoteRow>());
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "on the main thread");
        // Both passes share the list and the blocked database path; without the clearing the
        // second would also see the first one's error.
        heard.clear();
        answer("/api/team/get", {{"payload", {{"rows", {{{"id", 1}, {"text", "a"}}}}}}});
        NetworkManager::Post<NoteRowsRes>(
            "/api/team/get",
            {.onSuccess = [&](const Container&) { heard.push_back("success"); },
             .onLogicalError =
                 [&](const Container& c) { heard.push_back("error:" + c->payload->rows.at(0).text); }},
            {.write = true, .insertType = NetworkManager::InsertType::OrReplace, .async = async});
        ASSERT_TRUE(until([&] { return !heard.empty(); }));
        // Two more frames, so that a success arriving after the error would be caught.
        Frames(2);
        EXPECT_THAT(heard, ElementsAre("error:a"));
        EXPECT_TRUE(Idle());
    }
}

// An asynchronous write hands the answer over on the database worker, off the main thread.
TEST_F(NetworkManagerPostTest, AnAsynchronousLocalWriteAnswersOnTheDatabaseWorker) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    answer("/api/master/get_card_master", {{"payload", {{"text", "rows"}}}});
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the worker writes them while the main thread polls. onWorker is set before
    // stored, so once stored reads true the result is there.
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
    // An error sets stored as well but leaves onWorker false, so the wait ends and the next check
    // fails.
    ASSERT_TRUE(until([&] { return stored.load(); }));
    EXPECT_TRUE(onWorker);
    EXPECT_TRUE(Idle());
}

// Any other caller of an asynchronous write touches the model, so its end comes on the main thread.
TEST_F(NetworkManagerPostTest, AnAsynchronousLocalWriteOfAnotherCallAnswersOnTheMainThread) {
    using Container = std::shared_ptr<DorroResContainer<NoteRes>>;
    // The write options are those of the test before; the path is what differs, and with it the
    // thread of the answer.
    answer("/api/home/get", {{"payload", {{"text", "home"}}}});
    const std::thread::id mainThread = std::this_thread::get_id();
    // No atomic is used here, as the callback is expected on the very thread that polls; an empty
    // value means not answered yet.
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

TEST_F(NetworkManagerPostTest, ADownloadShowsTheDownloadingSignWhileItRuns) {
    // The delay leaves the download running while Busy is checked.
    server().Script("/files/list", {.body = "v0 list", .delaySeconds = 0.2});
    std::vector<float> progress;
    NetworkManager::RequestDownload(
        server().Url("/files/list"),
        [this](const NetworkManager::Bytes& body) { heard.push_back(std::string(body.begin(), body.end())); },
        [&](float p) { progress.push_back(p); }, [this] { heard.push_back("failed"); }, nullptr);
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(Heard("v0 list"));
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(progress.empty());
    // A finished download must leave nothing in this list either, besides not calling its own
    // failure callback.
    EXPECT_THAT(downloadFailures->heard, IsEmpty());
}

}  // namespace
}  // namespace NetworkTests
