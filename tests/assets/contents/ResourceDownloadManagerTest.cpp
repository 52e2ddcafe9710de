/*
 * Runs the client's content download against a test server, from fetching the list to files on the
 * device. Prepare reads the server's list "v0", compares it with the local list and reports the
 * bytes still to fetch. DownloadAll then fetches the start-up set and records each stored hash,
 * while delayed packages are merely listed with an empty hash. The manager keeps its list and
 * ready state between calls, so Prepare has to succeed before DownloadAll does anything. The
 * fixture's Run collects the completed, cancelled and failed callbacks, and most tests step some
 * extra frames to catch one that comes late or twice.
 */
#include "assets/contents/ResourceDownloadManager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/ContentFixture.h"
#include "engine/core/Settings.h"
#include "engine/loop/Time.h"
#include "network/NetworkManager.h"
#include "network/VersionManager.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace ResourceDownloadTests {

namespace fs = std::filesystem;
using Brevant::Core::Config::ResourceType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// Dialog texts are compared whole, so the line feed at the end counts.
constexpr const char* kListUnreadable = "データの一覧を読み込めませんでした。\n";
constexpr const char* kWriteFailed =
    "データを保存できませんでした。端末の空き容量を確認してください。タイトルに戻ります。";

// Temporary files anywhere below the cache folder: what a write cut short would leave.
std::vector<std::string> temporaryFiles() {
    std::vector<std::string> found;
    // The iterator throws when the cache folder does not exist, so this may be called only once
    // something has been stored below it.
    for (const auto& entry : fs::recursive_directory_iterator(ResourceDownloadManager::LocalAssetPath())) {
        if (entry.path().extension() == ".tmp") {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// AddressSanitizer keeps freed blocks resident in its quarantine, so there the process's peak size says
// nothing of what a download held.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeTells = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a preprocessor without __has_feature could
// not parse it in the same condition as the defined() check.
constexpr bool kResidentSizeTells = false;
#else
constexpr bool kResidentSizeTells = true;
#endif
#else
constexpr bool kResidentSizeTells = true;
#endif

// The most memory the process has held at once so far. Each test runs in a process of its own.
std::uint64_t peakResidentBytes() {
    // ru_maxrss is given in KiB on Linux and is a high-water mark that never falls. The difference
    // of two readings therefore shows only growth beyond the earlier peak, and it cannot wrap
    // below zero.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// A record of the local list, written as the client writes it.
std::string record(const std::string& name, const std::string& hash) {
    std::string bytes;
    // AppendRecord adds at the end, so the results of several calls can be joined to form a whole
    // list.
    LocalAssetList::AppendRecord(bytes, name, hash);
    return bytes;
}

// The first start of the client against a content network with three start-up packages and three
// delayed ones.
class ResourceDownloadManagerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // These are the names as the server lists them. The first three belong to the start-up set
        // and the other three are delayed.
        item = name("item", "item00000001");
        localize = name("localize", "localize00000001");
        stageselect = name("stageselect", "stageselect00000001");
        cardbig = name("cardbig", "cardbig000000001");
        banner = name("banner", "opening");
        cardsmall = name("cardsmall", "cardsmall000000001");
    }

    // The start-up set adds up to 100 + 200 + 300 = 600 bytes, a total several tests rely on. The
    // map returned gives the listed hash of each name.
    std::map<std::string, std::string> publishFirstStart() {
        return publish({{item, 100},
                        {localize, 200},
                        {stageselect, 300},
                        {cardbig, 4000},
                        {banner, 50},
                        {cardsmall, 70}});
    }
    // Prepare, then DownloadAll until it has ended and a few frames more.
    std::shared_ptr<Run> prepareAndDownload() {
        // This checks that Prepare reported a size at all. A size of 0 passes too.
        EXPECT_TRUE(prepare().size);
        std::shared_ptr<Run> run = downloadAll();
        EXPECT_TRUE(until([&] { return run->ended(); }));
        Frames(3);
        return run;
    }

    // Answers every dialog that comes up as a player who gives up (No, or the notice's close button),
    // until the run has ended.
    static bool giveUp(const Run& run) {
        return giveUpUntil([&] { return run.ended(); });
    }

    std::string item, localize, stageselect, cardbig, banner, cardsmall;
};

// Follows one device from empty to complete, then removes a file to show that the recorded hash
// alone does not make a package current.
TEST_F(ResourceDownloadManagerTest, AFirstStartDownloadsTheStartUpSetAndListsEveryPackage) {
    std::map<std::string, std::string> hashes = publishFirstStart();
    ASSERT_FALSE(fs::exists(ResourceDownloadManager::LocalCRCPath()));

    Prepared prepared = prepare();
    EXPECT_EQ(prepared.size, 600u);
    EXPECT_EQ(prepared.errors, 0);
    EXPECT_TRUE(manager().IsReady());
    EXPECT_TRUE(manager().CheckDownloadAllIsNeeded());

    std::shared_ptr<Run> run = downloadAll();
    ASSERT_TRUE(until([&] { return run->ended(); }));
    Frames(5);
    EXPECT_EQ(run->completed, 1);
    EXPECT_EQ(run->cancelled + run->failed, 0);
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(run->progress.empty());
    EXPECT_TRUE(std::is_sorted(run->progress.begin(), run->progress.end()));
    EXPECT_FLOAT_EQ(run->progress.back(), 1.0f);
    // One request for the list and one per start-up package. The delayed ones are not fetched.
    EXPECT_THAT(requested(), UnorderedElementsAre("v0", item, localize, stageselect));
    for (const auto& [assetName, size] : {std::pair{item, 100u}, {localize, 200u}, {stageselect, 300u}}) {
        EXPECT_EQ(fs::file_size(deviceFile(assetName)), size) << assetName;
    }
    EXPECT_FALSE(fs::exists(deviceFile(cardbig)));
    // The records follow the order of the server's list. An empty hash marks a package that is
    // known but not stored.
    EXPECT_THAT(localHashes(), ElementsAre(Pair(item, hashes[item]), Pair(localize, hashes[localize]),
                                           Pair(stageselect, hashes[stageselect]), Pair(cardbig, ""),
                                           Pair(banner, ""), Pair(cardsmall, "")));
    EXPECT_FALSE(manager().CheckDownloadAllIsNeeded());

    EXPECT_EQ(prepare().size, 0u) << "everything of the start-up set is on the device";

    // The local list still has the right hash for this package, so only its 300 bytes are due
    // again.
    fs::remove(deviceFile(stageselect));
    EXPECT_TRUE(manager().CheckDownloadAllIsNeeded()) << "a matching hash without its file needs a download";
    EXPECT_EQ(prepare().size, 300u);
}

// One server list and what Prepare makes of it.
struct ListCase {
    const char* what;
    std::string list;
    std::optional<std::uint64_t> size;  // none: onError
};

TEST_F(ResourceDownloadManagerTest, TheServerListIsReadUpToItsFirstBlankLineAndRefusedWhenALineIsBad) {
    // The sizes show which lines were counted. Two lines named item/aa with 5 and 9 give 9 and not
    // 14, and a blank line between 5 and 7 leaves 5. A start-up word counts wherever it stands in
    // the name, as in "itemshop" or "banner/itemlist". 18446744073709551616 is 2^64, one more than
    // 64 bits hold.
    const std::vector<ListCase> cases = {
        {"a final LF ends the list", "item/aa,h1,5\nitem/bb,h2,7\n", 12},
        {"no final LF", "item/aa,h1,5", 5},
        {"a blank line ends it there", "item/aa,h1,5\n\nitem/bb,h2,7\n", 5},
        {"fields after the third are ignored", "item/aa,h1,5,more,fields\n", 5},
        {"the last of two lines with one name wins", "item/aa,h1,5\nitem/aa,h2,9\n", 9},
        {"delayed packages do not count", "cardbig/aa,h1,5\nitem/aa,h1,4\n", 4},
        {"a directory holding a start-up word counts", "itemshop/aa,h1,3\n", 3},
        {"a file name holding one counts", "banner/itemlist,h1,3\n", 3},
        {"so does a name without a directory", "localize,h1,2\n", 2},
        {"two fields", "item/aa,h1,5\nitem/bb,h2\n", std::nullopt},
        {"a size with a letter", "item/aa,h1,12x\n", std::nullopt},
        {"a negative size", "item/aa,h1,-1\n", std::nullopt},
        {"a size with a space", "item/aa,h1, 5\n", std::nullopt},
        {"a size beyond 64 bits", "item/aa,h1,18446744073709551616\n", std::nullopt},
        {"an empty size", "item/aa,h1,\n", std::nullopt},
        {"a name leaving the folder", "../aa,h1,5\n", std::nullopt},
        {"a name leaving through a folder", "item/../../aa,h1,5\n", std::nullopt},
        {"an absolute name", "/etc/aa,h1,5\n", std::nullopt},
        {"an empty part", "item//aa,h1,5\n", std::nullopt},
        {"a dot part", "item/./aa,h1,5\n", std::nullopt},
        {"a space in a name", "item/a a,h1,5\n", std::nullopt},
        {"a backslash in a name", "item\\..\\aa,h1,5\n", std::nullopt},
        {"an empty name", ",h1,5\n", std::nullopt},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a ready state left by the previous case cannot pass for this one's.
        manager().SetIsReady(false);
        publish({}, c.list);
        Prepared prepared = prepare();
        EXPECT_EQ(prepared.size, c.size);
        EXPECT_EQ(manager().IsReady(), c.size.has_value());
        // A bad line goes straight to onError, whereas an empty list first shows a dialog.
        EXPECT_THAT(DialogTexts(), IsEmpty());
        // A refused list is not remembered as read: the next Prepare fetches it again and comes to
        // the same answer.
        EXPECT_EQ(prepare().errors, c.size ? 0 : 1) << "a second Prepare reads the list again";
    }
}

TEST_F(ResourceDownloadManagerTest, AnEmptyServerListIsShownAndThenReportedAsAnError) {
    publish({}, "");
    int errors = 0;
    // The success callback is null, as only the error path is expected here.
    manager().Prepare(nullptr, [&] { ++errors; });
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre(kListUnreadable));
    Frames(5);
    EXPECT_EQ(errors, 0) << "onError waits for the dialog";
    // Closing the notice is what releases onError.
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([&] { return errors == 1; }));
    EXPECT_FALSE(manager().IsReady());
}

// Reading stops at the refused third line. The two names before it stay known to ExistsOnServer,
// the one after it was never read, and the manager stays not ready.
TEST_F(ResourceDownloadManagerTest, ALineRefusedMidListKeepsTheLinesBeforeIt) {
    publish({}, "item/aa,h1,5\nitem/bb,h2,7\n../cc,h3,1\nitem/dd,h4,1\n");
    EXPECT_EQ(prepare().errors, 1);
    EXPECT_TRUE(manager().ExistsOnServer("item/bb"));
    EXPECT_FALSE(manager().ExistsOnServer("item/dd"));
    EXPECT_FALSE(manager().IsReady());
    // Not ready answers false even though item/aa is listed and not on the device.
    EXPECT_FALSE(manager().CheckDownloadAllIsNeeded());
    std::shared_ptr<Run> run = downloadAll();
    Frames(10);
    EXPECT_FALSE(run->ended()) << "DownloadAll does nothing before the list is ready";
    EXPECT_THAT(requested(), ElementsAre("v0"));
}

TEST_F(ResourceDownloadManagerTest, TheLocalListIsWrittenByteForByte) {
    // A name of 128 bytes takes a two-byte count; a hash of 64 digits a one-byte one; no hash, a zero.
    const std::string longName = "item/" + std::string(123, 'a');
    const std::string body(40, 'x');
    std::map<std::string, std::string> hashes = publish({{longName, 40, body}, {banner, 50}});
    prepareAndDownload();
    std::string expected = "\x80\x01" + longName + "\x40" + hashes[longName];
    // Casting the size to one char is right only for names under 128 bytes. The zero after it is
    // the count of the empty hash, since banner is delayed.
    expected += static_cast<char>(banner.size()) + banner + std::string(1, '\0');
    EXPECT_EQ(TestSupport::ReadFile(ResourceDownloadManager::LocalCRCPath()), expected);
    EXPECT_EQ(TestSupport::ReadFile(deviceFile(longName)), body)
        << "a name that is not a package's is stored as it came";
}

// The local list is written by hand with one record of each kind: a current one, one the server no
// longer lists, one that points outside the cache, one without a name and one with an outdated
// hash.
TEST_F(ResourceDownloadManagerTest, TheLocalListDecidesWhatIsCurrentAndWhatIsDisused) {
    std::map<std::string, std::string> hashes = publishFirstStart();
    const std::string gone = name("item", "item00000099");
    const fs::path outside =
        fs::path(ResourceDownloadManager::LocalAssetPath()).parent_path() / "outside.dat";
    // The content is not what the server publishes and still counts as current. Prepare goes by
    // the recorded hash and the presence of the file, not by its bytes.
    TestSupport::WriteFile(deviceFile(item), "stored");
    TestSupport::WriteFile(deviceFile(localize), "stored");
    TestSupport::WriteFile(deviceFile(gone), "old package");
    TestSupport::WriteFile(outside, "not the cache's");
    TestSupport::WriteFile(ResourceDownloadManager::LocalCRCPath(),
                           record(item, hashes[item]) + record(gone, "h") + record("../outside.dat", "h") +
                               record("", "h") + record(localize, "an older hash"));
    // Localize's 200 and stageselect's 300 make 500. Item has the right hash and a file, so its
    // 100 are left out.
    EXPECT_EQ(prepare().size, 500u) << "localize is out of date, stageselect was never stored";
    // Disused files are deleted over the frames after the answer, hence the wait.
    EXPECT_TRUE(until([&] { return !fs::exists(deviceFile(gone)); })) << "a disused package goes";
    Frames(5);
    EXPECT_TRUE(fs::exists(outside)) << "an unsafe record is skipped";
    EXPECT_TRUE(fs::exists(deviceFile(item)));
    // IsDownload answers whether a package still has to be fetched, so false here means that item
    // is current.
    EXPECT_FALSE(manager().IsDownload(item));
    EXPECT_TRUE(manager().IsDownload(localize));
    EXPECT_FALSE(manager().IsDownload(gone)) << "an unlisted name never needs a download";
}

TEST_F(ResourceDownloadManagerTest, ALocalListThatCannotBeReadCountsAsAbsent) {
    std::map<std::string, std::string> hashes = publishFirstStart();
    const std::string gone = name("item", "item00000099");
    TestSupport::WriteFile(deviceFile(item), "stored");
    TestSupport::WriteFile(deviceFile(gone), "old package");
    const std::string whole = record(item, hashes[item]) + record(gone, "h");
    // Four kinds of damage: the last byte missing, a count of 5 with 2 bytes after it, a count
    // that does not end, and a third record cut after 3 bytes. In the last three the leading
    // records are intact, but the list is dropped as a whole.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 1), whole + "\x05" + "ab", whole + std::string(11, '\xff'),
          whole + record(item, "h").substr(0, 3)}) {
        TestSupport::WriteFile(ResourceDownloadManager::LocalCRCPath(), damaged);
        // Every start-up package is due again, item included, although its file exists.
        EXPECT_EQ(prepare().size, 600u);
        Frames(5);
        EXPECT_TRUE(fs::exists(deviceFile(gone))) << "nothing is known to be disused";
        EXPECT_TRUE(manager().IsDownload(item)) << "no hash was taken from it";
    }
}

// Five disused packages give the deletion enough work to be still under way when the next Prepare
// is asked for.
TEST_F(ResourceDownloadManagerTest, ANewPrepareStopsTheDeletionOfTheOneBefore) {
    publishFirstStart();
    std::string records;
    std::vector<std::string> disused;
    for (int i = 0; i < 5; ++i) {
        disused.push_back(name("item", "item0000009" + std::to_string(i)));
        TestSupport::WriteFile(deviceFile(disused.back()), "old");
        records += record(disused.back(), "h");
    }
    TestSupport::WriteFile(ResourceDownloadManager::LocalCRCPath(), records);
    ASSERT_TRUE(prepare().size);
    const auto left = [&] {
        return std::count_if(disused.begin(), disused.end(),
                             [](const auto& n) { return fs::exists(deviceFile(n)); });
    };
    const auto before = left();
    // A first look shows that the deletion had started. Otherwise the unchanged count at the end
    // would prove nothing about stopping it.
    EXPECT_LT(before, 5) << "the deletion began with the answer";

    // Holding back the list for 60 seconds keeps the second Prepare unanswered during the ten
    // frames, so it cannot begin a deletion of its own.
    fault("v0", {{"fault", "delay"}, {"seconds", 60}});
    manager().Prepare(nullptr, nullptr);
    Frames(10);
    EXPECT_EQ(left(), before) << "one entry a frame would have gone on";
}

// Two Prepares, the first of whose lists is still being read, or not yet answered, when the second is
// asked for: the list is the second's alone, and the first reports nothing.
TEST_F(ResourceDownloadManagerTest, OnlyTheLastPrepareFillsTheList) {
    std::string longList;
    for (int i = 0; i < 500; ++i) {
        // 500 lines take more than one frame to read, which opens a moment when the first name is
        // known and the last is not.
        longList += "item/a" + std::to_string(i) + ",h,1\n";
    }
    for (const bool answerDelayed : {false, true}) {
        SCOPED_TRACE(answerDelayed ? "the first answer on its way" : "the first list half read");
        // Clearing the server also resets the requests it has recorded. The wait below counts on
        // the first list request being number one.
        server().Command({{"cmd", "content_clear"}});
        publish({}, longList);
        if (answerDelayed) {
            fault("v0", {{"fault", "delay"}, {"seconds", 0.3}, {"times", 1}});
        }
        // Held by shared pointer and captured by value, so that a callback arriving late still
        // writes to live memory.
        auto first = std::make_shared<Prepared>();
        manager().Prepare([first](std::uint64_t size) { first->size = size; }, [first] { ++first->errors; });
        // Waits for the overlap wanted in each case: the request has reached the server but is
        // unanswered, or the first line is already in the list.
        ASSERT_TRUE(until([&] {
            return answerDelayed ? requested().size() == 1 : manager().ExistsOnServer("item/a0");
        }));
        // Makes sure that the first list is not fully read yet, without which the two Prepares
        // would not overlap.
        ASSERT_FALSE(manager().ExistsOnServer("item/a499"));
        publish({}, "item/b,h,7\n");
        EXPECT_EQ(prepare().size, 7u);
        // Two seconds go well beyond the 0.3 the answer is held back, so the first Prepare has
        // every chance to report by mistake. The result of until is not needed, as it serves here
        // only to keep frames running.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        until([&] { return std::chrono::steady_clock::now() > deadline; });
        EXPECT_FALSE(first->size || first->errors) << "the first Prepare reports nothing";
        EXPECT_TRUE(manager().ExistsOnServer("item/b"));
        EXPECT_FALSE(manager().ExistsOnServer("item/a0"));
        EXPECT_FALSE(manager().ExistsOnServer("item/a499"));
    }
}

// The start-up set is on the device; then one package changes on the server, and its download fails.
class FaultTest : public ResourceDownloadManagerTest {
protected:
    void SetUp() override {
        ResourceDownloadManagerTest::SetUp();
        oldHashes = publishFirstStart();
        prepareAndDownload();
        oldBody = TestSupport::ReadFile(deviceFile(item));
        // Only item changes, from 100 to 120 bytes, so it is the one package that Prepare finds
        // out of date.
        newHashes = publish({{item, 120},
                             {localize, 200},
                             {stageselect, 300},
                             {cardbig, 4000},
                             {banner, 50},
                             {cardsmall, 70}});
        // The same filler, so the hashes of the others stay.
        ASSERT_EQ(newHashes[localize], oldHashes[localize]);
    }

    // The state after a failure must equal the state before it: the old file intact, no temporary
    // left, the old hash in the local list, and the package still due.
    void expectNothingStored() {
        EXPECT_EQ(TestSupport::ReadFile(deviceFile(item)), oldBody);
        EXPECT_THAT(temporaryFiles(), IsEmpty());
        EXPECT_THAT(localHashes(), ::testing::Contains(Pair(item, oldHashes[item])));
        EXPECT_TRUE(manager().IsDownload(item));
    }

    std::map<std::string, std::string> oldHashes, newHashes;
    std::string oldBody;
};

// Failures of the transfer itself bring up a dialog. A player who gives up there ends the run as
// cancelled, not as failed.
TEST_F(FaultTest, EachFailedTransferLeavesNoFileAndTheOldHash) {
    struct Case {
        const char* what;
        nlohmann::json fault;
        // Set where the server just goes silent, so that the client fails only once its clock has
        // moved on.
        bool timesOut = false;
    };
    for (const Case& c : {Case{"not found", {{"fault", "status"}, {"status", 404}}},
                          Case{"unavailable", {{"fault", "status"}, {"status", 503}}},
                          Case{"cut short", {{"fault", "truncate"}, {"after_bytes", 60}}},
                          Case{"stalled", {{"fault", "stall"}, {"after_bytes", 60}, {"seconds", 120}}, true},
                          Case{"delayed", {{"fault", "delay"}, {"seconds", 120}}, true}}) {
        SCOPED_TRACE(c.what);
        // Removes what the previous round set up on the server. The packages have to be published
        // again after it.
        server().Command({{"cmd", "content_clear"}});
        publish({{item, 120},
                 {localize, 200},
                 {stageselect, 300},
                 {cardbig, 4000},
                 {banner, 50},
                 {cardsmall, 70}});
        fault(item, c.fault);
        ASSERT_EQ(prepare().size, 120u);
        std::shared_ptr<Run> run = downloadAll();
        if (c.timesOut) {
            // The request must have arrived before the clock is moved. Time advanced earlier would
            // pass before the transfer began and could not expire it.
            ASSERT_TRUE(until([&] { return !requested().empty() && requested().back() == item; }));
            Frames(2);
            // Moves the client's clock forward at once, sparing the test a real wait.
            Engine::MonotonicClock::AdvanceForTests(120.0);
        }
        ASSERT_TRUE(giveUp(*run));
        Frames(5);
        EXPECT_EQ(run->cancelled, 1);
        EXPECT_EQ(run->completed + run->failed, 0);
        expectNothingStored();
        ASSERT_TRUE(until([] { return Dialogs().empty(); }));
        // Logging out and in again gives the next case a fresh session, once the last dialog has
        // gone.
        Brevant::Core::Manager::NetworkManager::Logout();
        logIn();
    }
}

// Here the transfer succeeds and the content is refused. The run then ends as failed, without a
// dialog to answer first.
TEST_F(FaultTest, ABodyThatIsNotTheListedOneIsRefusedLikeAFailedWrite) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    for (const Case& c : {Case{"damaged at its own length",
                               [&] {
                                   fault(item, {{"fault", "damage"}});
                               }},
                          Case{"shorter than listed", [&] {
                                   // The list promises 121 bytes under the right hash while the
                                   // server sends 120, so only the length gives the difference
                                   // away.
                                   publish({{item, 120}}, item + "," + newHashes[item] + ",121\n");
                               }}}) {
        SCOPED_TRACE(c.what);
        c.arrange();
        ASSERT_TRUE(prepare().size);
        std::shared_ptr<Run> run = downloadAll();
        ASSERT_TRUE(until([&] { return run->ended(); }));
        Frames(5);
        EXPECT_EQ(run->failed, 1);
        EXPECT_EQ(run->completed + run->cancelled, 0) << "a discarded run never completes";
        expectNothingStored();
    }
}

// The listed hash serves to notice a change and is recorded as the list gives it. The run
// completes although the body is the old one and "another" is no digest of it.
TEST_F(FaultTest, AChangedHashFetchesThatFileAlone) {
    server().Command({{"cmd", "content_clear"}});
    publishFirstStart();
    fault("v0", {{"fault", "rehash"}, {"name", stageselect}, {"hash", "another"}});
    EXPECT_EQ(prepare().size, 300u);
    std::shared_ptr<Run> run = downloadAll();
    ASSERT_TRUE(until([&] { return run->ended(); }));
    EXPECT_EQ(run->completed, 1);
    std::vector<std::string> asked = requested();
    EXPECT_THAT(asked, ElementsAre("v0", stageselect));
    EXPECT_THAT(localHashes(), ::testing::Contains(Pair(stageselect, "another")));
}

TEST_F(ResourceDownloadManagerTest, ARefusedWriteDiscardsTheRunAndTransfersUnderWayReportAgain) {
    publish({{item, 100}, {name("item", "item00000002"), 110}, {name("item", "item00000003"), 120}});
    // A plain file named "item" stops the folder of that name from being created, so each of the
    // three packages fails when it is stored.
    TestSupport::WriteFile(fs::path(ResourceDownloadManager::LocalAssetPath()) / "item",
                           "a file where the folder goes");
    ASSERT_EQ(prepare().size, 330u);
    std::shared_ptr<Run> run = downloadAll();
    // The first refusal discards the run, but transfers already begun still finish and report
    // their own failure, which makes three reports and not one.
    ASSERT_TRUE(until([&] { return run->failed == 3; })) << "three workers had all three under way";
    Frames(10);
    EXPECT_EQ(run->failed, 3);
    EXPECT_EQ(run->completed + run->cancelled, 0);
    // No value means that no local list was written at all, which differs from a list without
    // records.
    EXPECT_EQ(localList(), std::nullopt) << "nothing was stored";
}

// With a single transfer there is a single report. Cardbig is delayed and takes no part, which
// leaves 100 bytes to fetch.
TEST_F(ResourceDownloadManagerTest, ARefusedWriteOfTheOnlyPackageReportsOnce) {
    publish({{item, 100}, {cardbig, 400}});
    TestSupport::WriteFile(fs::path(ResourceDownloadManager::LocalAssetPath()) / "item",
                           "a file where the folder goes");
    ASSERT_EQ(prepare().size, 100u);
    std::shared_ptr<Run> run = downloadAll();
    ASSERT_TRUE(until([&] { return run->ended(); }));
    Frames(10);
    EXPECT_EQ(run->failed, 1);
    EXPECT_EQ(run->completed, 0);
    // The failed callback shows nothing by itself. OnWriteFailed brings up the notice, and closing
    // that leads to the title scene with the player logged out.
    manager().OnWriteFailed();
    ASSERT_THAT(DialogTexts(), ElementsAre(kWriteFailed));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([] { return InTitleScene(); }));
    EXPECT_FALSE(Brevant::Core::Manager::NetworkManager::IsLogin());
}

TEST_F(ResourceDownloadManagerTest, TrickledBodiesReportProgressSeveralTimesPerFileAndNeverFall) {
    publish({{item, 3000}, {localize, 3000}, {stageselect, 3000}});
    for (const std::string& assetName : {item, localize, stageselect}) {
        // 3000 bytes in pieces of 500 arrive as six chunks per file, leaving room for several
        // progress reports.
        fault(assetName, {{"fault", "trickle"}, {"chunk", 500}, {"interval", 0.02}});
    }
    ASSERT_EQ(prepare().size, 9000u);
    std::shared_ptr<Run> run = downloadAll();
    ASSERT_TRUE(until([&] { return run->ended(); }));
    EXPECT_EQ(run->completed, 1);
    // Equal neighbours pass this check, so progress may pause but must not fall.
    EXPECT_TRUE(std::is_sorted(run->progress.begin(), run->progress.end()));
    std::vector<float> distinct = run->progress;
    // std::unique drops only adjacent repeats, which is enough because the values are in ascending
    // order.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_GE(distinct.size(), 3u * 3u) << "several reports for each of the three files";
    EXPECT_FLOAT_EQ(run->progress.back(), 1.0f);
}

// The API answer limit (4 MiB) bounds API answers only; a content file streams to its file, so that the
// client holds none of it whatever its size.
TEST_F(ResourceDownloadManagerTest, AContentFileFarOverTheApiAnswerLimitStreamsToItsFileWithoutBeingHeld) {
    constexpr std::size_t kSize = 50'000'000;
    publish({{item, kSize}});
    ASSERT_EQ(prepare().size, kSize);
    // Read after Prepare, so that memory used for the list is already part of the earlier peak.
    const std::uint64_t peakBefore = peakResidentBytes();
    std::shared_ptr<Run> run = downloadAll();
    // A dialog ends the wait as well, so a failed transfer shows up at once instead of running out
    // the raised limit.
    ASSERT_TRUE(until([&] { return run->ended() || !Dialogs().empty(); }, 20000));
    Frames(3);
    EXPECT_EQ(run->completed, 1);
    EXPECT_THAT(DialogTexts(), IsEmpty());
    EXPECT_EQ(fs::file_size(deviceFile(item)), kSize);
    if (kResidentSizeTells) {
        // Growth under a quarter of the body, 12.5 million bytes, leaves room for buffers while a
        // body held whole would exceed it.
        EXPECT_LT(peakResidentBytes() - peakBefore, kSize / 4) << "the body was held in memory";
    }
    EXPECT_THAT(temporaryFiles(), IsEmpty());
    EXPECT_THAT(localHashes(), ElementsAre(Pair(item, ::testing::Not(IsEmpty()))));
}

// How one listed file is bounded: by its size in the list, or, when the list gives 0, by the setting.
struct BoundCase {
    const char* what;
    // The bytes the server really sends, which may differ from what the list says.
    std::size_t published;
    std::size_t listed;
    bool stored;
};

TEST_F(ResourceDownloadManagerTest, ADownloadIsBoundedByItsListedSizeOrElseByTheSetting) {
    Engine::Settings::Override("download.max_file_bytes", "1000");
    // With the setting at 1000, a listed 2000 still permits 2000 bytes, as the list takes
    // precedence. A listed 0 means the size is unknown: then 2000 bytes break the setting's limit
    // and 500 keep within it.
    const std::vector<BoundCase> cases = {
        {"a listed size over the setting", 2000, 2000, true},
        {"a body over its listed size", 2000, 1000, false},
        {"an unsized body over the setting", 2000, 0, false},
        {"an unsized body under the setting", 500, 0, true},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(deviceFile(item));
        // Dropping the local list along with the file makes each case start as if the package had
        // never been stored.
        ResourceDownloadManager::CleanVersion();
        publish({{item, c.published}}, item + ",h" + std::to_string(c.published) + "," +
                                           std::to_string(c.listed) + "\n");
        // For an unsized package Prepare reports 0 and there is still a file to fetch, so a size
        // of 0 does not prove that nothing is due.
        ASSERT_EQ(prepare().size, c.listed);
        std::shared_ptr<Run> run = downloadAll();
        ASSERT_TRUE(until([&] { return run->ended() || !Dialogs().empty(); }));
        if (c.stored) {
            Frames(3);
            EXPECT_EQ(run->completed, 1);
            EXPECT_THAT(DialogTexts(), IsEmpty());
            EXPECT_EQ(fs::file_size(deviceFile(item)), c.published);
        } else {
            // Only the start of the text is compared, leaving open what stands in the brackets.
            EXPECT_THAT(DialogTexts(), ElementsAre(::testing::StartsWith("通信に失敗しました(")));
            ASSERT_TRUE(giveUp(*run));
            EXPECT_EQ(run->cancelled, 1);
            EXPECT_FALSE(fs::exists(deviceFile(item))) << "a body over its bound is not stored";
            ASSERT_TRUE(until([] { return Dialogs().empty(); }));
            Brevant::Core::Manager::NetworkManager::Logout();
            logIn();
        }
        EXPECT_THAT(temporaryFiles(), IsEmpty());
    }
}

// Both packages are delayed ones, so the start-up set is empty.
TEST_F(ResourceDownloadManagerTest, NothingToDownloadCompletesOnceAtOnce) {
    publish({{cardbig, 400}, {banner, 50}});
    EXPECT_EQ(prepare().size, 0u);
    EXPECT_FALSE(manager().CheckDownloadAllIsNeeded());
    std::shared_ptr<Run> run = downloadAll();
    // Checked before any frame has run: completion comes from within the DownloadAll call. No
    // progress is reported either, so a caller must not wait for 1.0.
    EXPECT_EQ(run->completed, 1);
    Frames(10);
    EXPECT_EQ(run->completed, 1);
    EXPECT_THAT(run->progress, IsEmpty());
    EXPECT_THAT(requested(), ElementsAre("v0"));
}

TEST_F(ResourceDownloadManagerTest, ASingleDownloadStoresListedPackagesOnly) {
    // Banner is published twice under one name, as an asset bundle and as a sound, to show that
    // the type matters and not just a name found in the list.
    std::map<std::string, std::string> hashes = publish(
        {{cardbig, 400}, {banner, 50}, {.name = banner, .size = 60, .folder = folder(ResourceType::Sound)}});
    ASSERT_TRUE(prepare().size);
    struct Case {
        ResourceType type;
        std::string assetName;
        bool stored;
    };
    for (const Case& c :
         {Case{ResourceType::AssetBundle, cardbig, true}, Case{ResourceType::Sound, banner, false}}) {
        std::vector<std::string> heard;
        // Download works for a delayed package as well, and it stores and records cardbig on its
        // own without a run.
        manager().Download(
            c.type, c.assetName,
            [&](const std::string& n, const auto& bytes) {
                heard.push_back(n + ":" + std::to_string(bytes.size()));
            },
            nullptr, [&] { heard.push_back("error"); }, nullptr);
        ASSERT_TRUE(until([&] { return !heard.empty(); })) << c.assetName;
        EXPECT_EQ(fs::exists(deviceFile(c.assetName)), c.stored) << c.assetName;
    }
    // Cardbig now has its hash. Banner keeps its empty one, since the sound of that name is not
    // stored.
    EXPECT_THAT(localHashes(), ElementsAre(Pair(cardbig, hashes[cardbig]), Pair(banner, "")));
    EXPECT_FALSE(manager().IsDownload(cardbig));
    EXPECT_TRUE(ResourceDownloadManager::IsAssetFileExists(cardbig));
    EXPECT_FALSE(ResourceDownloadManager::IsAssetFileExists(banner));
    // A name that leads out of the cache is answered with false.
    EXPECT_FALSE(ResourceDownloadManager::IsAssetFileExists("../" + banner));
    // The two-part form takes folder and file name separately and must agree with the listed name.
    EXPECT_TRUE(manager().ExistsOnServer("cardbig", "cardbig000000001"));
    EXPECT_FALSE(manager().ExistsOnServer("cardbig", "cardbig000000002"));
}

// Success is reported only after the package has been stored, so a body refused at that point
// yields the error alone.
TEST_F(ResourceDownloadManagerTest, ASingleDownloadWhoseStoreFailsReportsTheErrorOnly) {
    publish({{cardbig, 400}});
    ASSERT_TRUE(prepare().size.has_value());
    fault(cardbig, {{"fault", "damage"}});
    std::vector<std::string> heard;
    manager().Download(
        ResourceType::AssetBundle, cardbig,
        [&](const std::string&, const auto&) { heard.push_back("success"); }, nullptr,
        [&] { heard.push_back("error"); }, nullptr);
    ASSERT_TRUE(until([&] { return !heard.empty(); }));
    Frames(5);
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_FALSE(fs::exists(deviceFile(cardbig)));
}

TEST_F(ResourceDownloadManagerTest, TheCacheClearKeepsSoundBanksAndTheShaderCacheOnly) {
    const fs::path cache = ResourceDownloadManager::LocalAssetPath();
    // The last entry ends in "acb" without a dot, so what is kept does not depend on a proper file
    // extension.
    std::vector<fs::path> kept = {cache / "Acb/main/MainHome.acb", cache / "Brevant.acf",
                                  cache / "voice/x.awb", cache / "shaders_cache", cache / "item/3d07acb"};
    std::vector<fs::path> deleted = {cache / "list.bytes", cache / "item/3d07", cache / "a/b/c/d.mo"};
    // Forty files here and three above make 43, which is more than two batches of twenty and so
    // takes several frames.
    for (int i = 0; i < 40; ++i) {
        deleted.push_back(cache / "many" / std::to_string(i));
    }
    for (const auto& path : kept) {
        TestSupport::WriteFile(path, "k");
    }
    for (const auto& path : deleted) {
        TestSupport::WriteFile(path, "d");
    }
    int ended = 0;
    manager().DeleteLocalAssetPath([&] { ++ended; });
    EXPECT_EQ(ended, 0) << "the clear waits a frame after every twentieth file";
    ASSERT_TRUE(until([&] { return ended == 1; }));
    for (const auto& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    for (const auto& path : deleted) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    EXPECT_TRUE(fs::is_directory(cache / "many")) << "folders stay";
}

// The files go but the six records stay with empty hashes. CleanVersion then removes the list
// itself.
TEST_F(ResourceDownloadManagerTest, DeletingEveryAssetEmptiesEveryHash) {
    publishFirstStart();
    prepareAndDownload();
    manager().DeleteAllAsset();
    for (const std::string& assetName : {item, localize, stageselect}) {
        EXPECT_FALSE(fs::exists(deviceFile(assetName)));
    }
    std::vector<std::pair<std::string, std::string>> hashes = localHashes();
    // Asserted first because all_of is true for an empty range.
    ASSERT_EQ(hashes.size(), 6u);
    EXPECT_TRUE(std::all_of(hashes.begin(), hashes.end(), [](const auto& p) { return p.second.empty(); }));
    ResourceDownloadManager::CleanVersion();
    EXPECT_FALSE(fs::exists(ResourceDownloadManager::LocalCRCPath()));
    EXPECT_EQ(prepare().size, 600u);
}

TEST_F(ResourceDownloadManagerTest, TheBuiltContentIsDownloadedWhole) {
    using Brevant::Core::Manager::VersionManager;
    // Serves the content made by the build in place of published test packages.
    server().Command({{"cmd", "content_root"}, {"root", std::string(BREVANT_CONTENT_DIR) + "/cdn"}});
    // The server folder is derived from this version, so it has to be set before Prepare asks for
    // the list.
    VersionManager::Instance().SetLocalVersion(VersionManager::Category::RESOURCE, "1.0.0.0");
    ASSERT_EQ(folder(), "v1.0.0.0/Android");
    Prepared prepared = prepare();
    ASSERT_TRUE(prepared.size);
    EXPECT_GT(*prepared.size, 0u);
    std::shared_ptr<Run> run = downloadAll();
    ASSERT_TRUE(until([&] { return run->ended(); }));
    EXPECT_EQ(run->completed, 1) << "every package passed its checksum";
    EXPECT_FALSE(manager().CheckDownloadAllIsNeeded());
    // Compares one stored file byte for byte with the build's own copy, as a check on content that
    // does not rest on sizes or hashes.
    EXPECT_EQ(TestSupport::ReadFile(deviceFile("localize/locales/ja_JP/LC_MESSAGES/messages.mo")),
              TestSupport::ReadFile(std::string(BREVANT_CONTENT_DIR) +
                                    "/streaming/locales/ja_JP/LC_MESSAGES/messages.mo"));
}

}  // namespace ResourceDownloadTests
}  // namespace
}  // namespace AssetsTests
