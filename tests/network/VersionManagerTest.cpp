/*
 * Checks how the version manager compares server versions from response headers with the versions
 * this device holds, and how it stores, applies and resets them. Most tests fill the preference
 * store, begin a run so that the manager reads it, feed in a header table and then ask whether a
 * category is behind. Later tests do the same for master table checksums, which a background
 * worker writes, so they wait for that worker before restarting or checking. Preferences and
 * folders belong to the fixture and outlast a session, which is how one test can play several runs
 * on one device.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/device/Preferences.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/data/SQLiteAsync.h"
#include "foundation/extensions/Version.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/VersionManager.h"
#include "network/api/CategoryExtension.h"
#include "network/wrapper/PostUrlDefine.h"
#include "player/prefs/ManagedVersion.h"
#include "storage/kvs/KvsManager.h"
#include "storage/records/LocalDBManager.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace NetworkTests {
namespace {

using Brevant::App::ClientData::Prefs::ManagedVersion;
using Brevant::Core::Manager::CategoryExtension;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::VersionManager;
using Brevant::Data::Service::PostUrlDefine;
using VersionCategory = VersionManager::Category;
using Headers = VersionManager::HeaderTable;
using CheckMasterTableVersion = VersionManager::CheckMasterTableVersion;
using Solvane::Version;

constexpr VersionCategory CLIENT = VersionCategory::CLIENT;
constexpr VersionCategory CLIENT_MINIMUM = VersionCategory::CLIENT_MINIMUM;
constexpr VersionCategory MASTER = VersionCategory::MASTER;
constexpr VersionCategory RESOURCE = VersionCategory::RESOURCE;

// A device with preferences and folders of its own and an installed app of version 1.0.0 unless a test
// says else.
class VersionManagerTest : public TestSupport::EngineFixture {
protected:
    // Each run on the device finds its preferences and the installed app.
    void SetUpSession() override {
        Engine::Preferences::UseFolder(preferences.Path());
        Engine::ApplicationFolders::RedirectForTests(folders.Path());
        // Taken from the field and not from a literal, so a version set through installed() still
        // holds after a restart.
        Engine::Settings::Override("app.bundle_version", installedVersion);
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
    }

    static CheckMasterTableVersion table(std::int32_t id, std::int64_t checksum) {
        CheckMasterTableVersion row;
        row.masterTableVersionMstId = id;
        row.tableName = "CardMst";
        row.checksum = checksum;
        return row;
    }
    // Frames until the database worker has written what was queued before.
    static bool written() {
        bool done = false;
        // The empty task is a marker: it is queued behind the pending database work, so its
        // callback tells that the work before it is finished.
        Solvane::SQLite::SQLiteAsync::AddTaskAndMainThreadCallback([] {}, [&done] { done = true; }, nullptr);
        return TestSupport::StepFramesUntil([&] { return done; });
    }

    void installed(const std::string& version) {
        // The field serves the sessions still to come and the override the current one; with the
        // override alone, a restart would bring back the old version.
        installedVersion = version;
        Engine::Settings::Override("app.bundle_version", version);
    }

    template <class Kind>
    static void store(const std::string& text) {
        Kind version;
        // The parse result is dereferenced unchecked, so the text must be a valid version.
        version.SetVersion(*Version::TryParse(text));
        KvsManager::Instance().SetData(version);
    }
    template <class Kind>
    static std::string stored() {
        // Reads the store directly, past the manager, so a test can tell a saved version from one
        // held only in memory.
        return KvsManager::Instance().SafeGetDataSync<Kind>().ToString();
    }

    // The start of a run on this device: the manager reads what the last run left stored.
    VersionManager& started() {
        // Saving comes before the restart so that the next session finds what was stored, and Init
        // comes last because it reads the store. Versions must therefore be stored before this
        // call, while server versions must be given after it.
        EXPECT_TRUE(Engine::Preferences::Save());
        RestartSession();
        VersionManager::Instance().Init();
        return VersionManager::Instance();
    }

    std::string installedVersion = "1.0.0";
    TestSupport::TempDir preferences{"brevant-versions"};
    TestSupport::TempDir folders{"brevant-version-folders"};
};

TEST_F(VersionManagerTest, VersionUpFollowsTheHeadersTheStoreAndTheInstalledClient) {
    struct Case {
        const char* name;
        VersionCategory category;
        const char* installedVersion;
        const char* storedVersion;  // of the category's stored kind; empty: nothing stored
        Headers headers;
        bool up;
    };
    const Case cases[] = {
        {"client behind the minimum",
         CLIENT,
         "1.1.5",
         "",
         {{"X-CLIENT-VERSION", "1.0.0"}, {"X-CLIENT_MINIMUM-VERSION", "1.2.0"}},
         true},
        {"client equal to the minimum",
         CLIENT,
         "1.2.0",
         "",
         {{"X-CLIENT-VERSION", "1.0.0"}, {"X-CLIENT_MINIMUM-VERSION", "1.2.0"}},
         false},
        {"client ahead of the minimum",
         CLIENT,
         "1.3.0",
         "",
         {{"X-CLIENT-VERSION", "1.0.0"}, {"X-CLIENT_MINIMUM-VERSION", "1.2.0"}},
         false},
        {"client behind only in a revision the minimum gives",
         CLIENT,
         "1.2.0",
         "",
         {{"X-CLIENT-VERSION", "1.2.0"}, {"X-CLIENT_MINIMUM-VERSION", "1.2.0.5"}},
         false},
        {"client behind a two-part minimum",
         CLIENT,
         "1.1.9",
         "",
         {{"X-CLIENT-VERSION", "1.2"}, {"X-CLIENT_MINIMUM-VERSION", "1.2"}},
         true},
        {"minimum without a client header",
         CLIENT,
         "1.1.5",
         "",
         {{"X-CLIENT_MINIMUM-VERSION", "1.2.0"}},
         false},
        {"client header without a minimum", CLIENT, "1.1.5", "", {{"X-CLIENT-VERSION", "1.2.0"}}, false},
        {"client header of 0.0.0.0",
         CLIENT,
         "1.1.5",
         "",
         {{"X-CLIENT-VERSION", "0.0.0.0"}, {"X-CLIENT_MINIMUM-VERSION", "9.0.0"}},
         false},
        {"master never stored", MASTER, "1.0.0", "", {{"X-MASTER-VERSION", "3.0.0.1"}}, true},
        {"master current", MASTER, "1.0.0", "3.0.0.1", {{"X-MASTER-VERSION", "3.0.0.1"}}, false},
        {"master newer on the server", MASTER, "1.0.0", "3.0.0.1", {{"X-MASTER-VERSION", "3.0.0.2"}}, true},
        {"master older on the server", MASTER, "1.0.0", "2.0.0.0", {{"X-MASTER-VERSION", "1.5.0.0"}}, true},
        {"master without a header", MASTER, "1.0.0", "", {{"X-RESOURCE-VERSION", "1.0.0.0"}}, false},
        {"resource of 0.0.0.0 on the server",
         RESOURCE,
         "1.0.0",
         "",
         {{"X-RESOURCE-VERSION", "0.0.0.0"}},
         false},
        {"resource without a revision",
         RESOURCE,
         "1.0.0",
         "1.2.3.4",
         {{"X-RESOURCE-VERSION", "1.2.3"}},
         false},
        {"resource newer on the server",
         RESOURCE,
         "1.0.0",
         "1.2.3.4",
         {{"X-RESOURCE-VERSION", "1.2.4.0"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one preference folder, so without this a version stored by an earlier row
        // would still be there for a row that expects nothing stored.
        Engine::Preferences::DeleteAll();
        installed(c.installedVersion);
        // An empty text must not reach store(), which needs a version that parses.
        if (*c.storedVersion != '\0') {
            if (c.category == MASTER) {
                store<ManagedVersion::Master>(c.storedVersion);
            } else {
                store<ManagedVersion::Resource>(c.storedVersion);
            }
        }
        VersionManager& manager = started();
        manager.UpdateServerVersion(c.headers);
        EXPECT_EQ(manager.IsVersionUp(c.category), c.up);
    }
}

TEST_F(VersionManagerTest, AnyCategoryBehindIsAVersionUp) {
    store<ManagedVersion::Master>("3.0.0.1");
    store<ManagedVersion::Resource>("2.0.0.0");
    VersionManager& manager = started();
    manager.UpdateServerVersion(
        {{"X-CLIENT-VERSION", "1.0.0"}, {"X-MASTER-VERSION", "3.0.0.1"}, {"X-RESOURCE-VERSION", "2.0.0.0"}});
    EXPECT_FALSE(manager.IsVersionUp());
    manager.UpdateServerVersion({{"X-RESOURCE-VERSION", "2.0.1.0"}});
    EXPECT_TRUE(manager.IsVersionUp());
}

TEST_F(VersionManagerTest, ExemptPathsFollowTheirMarksAndTheTableDownloadPattern) {
    struct Case {
        const char* path;
        bool master;
        bool resource;
        bool client;
        bool tableDownload;
    };
    // Marked paths match whole and in exact case, so a query, a further segment or capitals lose
    // the exemption. Table downloads are recognised by their form, get_, a table name, then
    // _master; the name may hold underscores, as event_cycle does, but may not be absent. Such a
    // download is exempt for MASTER only.
    const Case cases[] = {
        {"/api/master/check_master_table_version", true, false, false, false},
        {"/api/global/get_initial_data", true, true, false, false},
        {"/api/master/get_card_master", true, false, false, true},
        {"/api/master/get_event_cycle_master", true, false, false, true},
        {"/api/master/get_master", false, false, false, false},  // no table name
        {"/api/master/get_card_master?lang=ja", false, false, false, false},
        {"/api/master/check_master_table_version/extra", false, false, false, false},
        {"/API/GLOBAL/GET_INITIAL_DATA", false, false, false, false},
        {"/api/login", false, false, false, false},
    };
    const std::string base = "https://game.example:8443";
    for (const Case& c : cases) {
        const std::string url = base + c.path;
        SCOPED_TRACE(url);
        EXPECT_EQ(PostUrlDefine::IsIgnoreUrl(url, {MASTER}), c.master);
        EXPECT_EQ(PostUrlDefine::IsIgnoreUrl(url, {RESOURCE}), c.resource);
        EXPECT_EQ(PostUrlDefine::IsIgnoreUrl(url, {CLIENT}), c.client);
        EXPECT_FALSE(PostUrlDefine::IsIgnoreUrl(url, {CLIENT_MINIMUM})) << "nothing is marked for it";
        // One exempt category in the list is enough: get_card_master passes through MASTER
        // although CLIENT and RESOURCE are not exempt.
        EXPECT_EQ(PostUrlDefine::IsIgnoreUrl(url, {CLIENT, RESOURCE, MASTER}), c.master || c.resource);
        EXPECT_EQ(PostUrlDefine::IsUrlGetMaster(url), c.tableDownload);
    }
    // Marking a further path changes this count, a reminder to give the new path a row above.
    EXPECT_EQ(PostUrlDefine::PathConstants().size(), 2u);
}

TEST_F(VersionManagerTest, HeaderNamesCarryTheCategoryNames) {
    EXPECT_EQ(CategoryExtension::ToHeaderName(CLIENT), "X-CLIENT-VERSION");
    // The category name goes in unchanged, so its underscore stands between hyphens; a header
    // table spelled with a hyphen there would not match.
    EXPECT_EQ(CategoryExtension::ToHeaderName(CLIENT_MINIMUM), "X-CLIENT_MINIMUM-VERSION");
    EXPECT_EQ(CategoryExtension::ToHeaderName(MASTER), "X-MASTER-VERSION");
    EXPECT_EQ(CategoryExtension::ToHeaderName(RESOURCE), "X-RESOURCE-VERSION");
}

TEST_F(VersionManagerTest, AppliedVersionsSurviveAReloadOfThePreferenceStore) {
    VersionManager& manager = started();
    manager.UpdateServerVersion({{"X-CLIENT-VERSION", "1.0.0"},
                                 {"X-CLIENT_MINIMUM-VERSION", "0.9.0"},
                                 {"X-MASTER-VERSION", "3.0.0.1"},
                                 {"X-RESOURCE-VERSION", "2.1.4.0"}});
    EXPECT_TRUE(manager.IsVersionUp(MASTER));
    EXPECT_TRUE(manager.ApplyVersion(MASTER));
    EXPECT_FALSE(manager.IsVersionUp(MASTER));
    // Without a category this applies the remaining versions too, among them the resource and the
    // minimum checked below.
    manager.ApplyVersion();
    ASSERT_TRUE(Engine::Preferences::Save());
    // Reads the store again after the save, so the values checked below have been through the
    // saved form and are not leftovers in memory.
    Engine::Preferences::Reload();

    VersionManager& next = started();
    EXPECT_EQ(next.GetLocalVersion(MASTER), "3.0.0.1");
    EXPECT_EQ(next.GetLocalVersion(RESOURCE), "2.1.4.0");
    EXPECT_EQ(next.GetLocalVersion(CLIENT_MINIMUM), "0.9.0.0");
    EXPECT_EQ(next.GetLocalVersion(CLIENT), "1.0.0") << "the installed version, never stored";
    EXPECT_FALSE(Engine::Preferences::HasKey(KvsManager::KeyOf<ManagedVersion::Client>()));
    EXPECT_EQ(next.GetServerVersion(MASTER), VersionManager::VersionZero) << "server versions are not kept";
    EXPECT_FALSE(next.IsVersionUp());
}

// Taking only the given parts would keep the old build and revision under the new major and minor.
TEST_F(VersionManagerTest, AServerVersionWithFewerPartsIsStoredWithTheMissingOnesAsZero) {
    store<ManagedVersion::Master>("2.5.7.9");
    VersionManager& manager = started();
    manager.UpdateServerVersion({{"X-MASTER-VERSION", "3.1"}});
    ASSERT_TRUE(manager.ApplyVersion(MASTER));
    EXPECT_EQ(manager.GetLocalVersion(MASTER), "3.1.0.0");
    EXPECT_EQ(stored<ManagedVersion::Master>(), "3.1.0.0");
}

TEST_F(VersionManagerTest, ApplyingWithoutAServerVersionChangesNothing) {
    store<ManagedVersion::Resource>("1.0.0.0");
    VersionManager& manager = started();
    // No header has arrived in this run, so there is nothing to apply; the false result and the
    // untouched store go together.
    EXPECT_FALSE(manager.ApplyVersion(RESOURCE));
    EXPECT_FALSE(manager.ApplyVersion(CLIENT));
    EXPECT_EQ(stored<ManagedVersion::Resource>(), "1.0.0.0");
}

TEST_F(VersionManagerTest, TheFatalMarkerIsReportedAndNeverBecomesAServerVersion) {
    VersionManager& manager = started();
    manager.UpdateServerVersion({{"X-MASTER-VERSION", "3.0.0.1"}});
    // Starts after the valid header, so the counts below cover only what the marker causes.
    TestSupport::LogCapture log;

    const Headers fatal{{"X-MASTER-VERSION", "-1.-1.-1.-1"},
                        {"X-RESOURCE-VERSION", "-1.-1.-1.-1"},
                        {"X-CLIENT-VERSION", "1.0.0"}};
    EXPECT_TRUE(manager.HasFatalVersion(fatal));
    // Two of the three headers carry the marker, so stopping at the first would log one line
    // instead of two.
    EXPECT_EQ(log.Count("Network:Server Version is invalid. => -1.-1.-1.-1"), 2u)
        << "every category is examined";
    manager.UpdateServerVersion(fatal);
    // The update turns the marker down by itself, whether or not HasFatalVersion was asked before,
    // and logs once for each header that carries it.
    EXPECT_EQ(log.Count("]:Invalid format version.-1.-1.-1.-1"), 2u);
    EXPECT_EQ(manager.GetServerVersion(MASTER), Version(3, 0, 0, 1)) << "the previous server version stays";
    // The resource had no earlier server version to fall back on, so it is still zero.
    EXPECT_EQ(manager.GetServerVersion(RESOURCE), VersionManager::VersionZero);

    EXPECT_FALSE(
        manager.HasFatalVersion({{"X-MASTER-VERSION", "-1.-1.-1.-1 "}, {"X-CLIENT-VERSION", "1.0.0"}}))
        << "only the exact marker";
    EXPECT_FALSE(manager.HasFatalVersion({{"X-OTHER-VERSION", "-1.-1.-1.-1"}}));
    // Two errors from the check and two from the update; the trailing space and the unknown header
    // name added none.
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(VersionManagerTest, ResetStoresZeroAndDeletesTheEntryNamedAfterTheHeader) {
    store<ManagedVersion::Master>("3.0.0.1");
    // These entries sit under the plain header names, apart from the keys KvsManager uses, so a
    // reset has two places to deal with.
    for (const char* key : {"X-CLIENT-VERSION", "X-MASTER-VERSION", "X-RESOURCE-VERSION"}) {
        Engine::Preferences::SetString(key, "legacy");
    }
    installed("2.4.1");
    VersionManager& manager = started();

    // A client reset removes its header entry, but the local version is still 2.4.1 because it
    // comes from the installed app and not from the store.
    manager.Reset(CLIENT);
    EXPECT_FALSE(Engine::Preferences::HasKey("X-CLIENT-VERSION"));
    EXPECT_TRUE(Engine::Preferences::HasKey("X-MASTER-VERSION"));
    EXPECT_EQ(manager.GetLocalVersion(CLIENT), "2.4.1");

    manager.Reset(MASTER);
    EXPECT_FALSE(Engine::Preferences::HasKey("X-MASTER-VERSION"));
    EXPECT_TRUE(Engine::Preferences::HasKey("X-RESOURCE-VERSION"));
    EXPECT_EQ(manager.GetLocalVersion(MASTER), "0.0.0.0");
    EXPECT_EQ(stored<ManagedVersion::Master>(), "0.0.0.0");
}

TEST_F(VersionManagerTest, LocalVersionsComeFromTheAppAndTheStoreAndCanBeReplacedInMemoryOnly) {
    installed("2.4.1");
    store<ManagedVersion::Resource>("5.0.0.0");
    VersionManager& manager = started();
    EXPECT_EQ(manager.GetLocalVersion(CLIENT), "2.4.1");
    EXPECT_EQ(manager.GetLocalVersion(MASTER), "0.0.0.0");

    struct Case {
        VersionCategory category;
        const char* text;
        const char* local;
    };
    const Case cases[] = {
        {MASTER, "1.2.3", "1.2.3.0"},         {MASTER, "4.5.6.7", "4.5.6.7"}, {MASTER, "9.9", "4.5.6.7"},
        {MASTER, "1.2.3.4.5", "4.5.6.7"},     {MASTER, "1.2.x", "4.5.6.7"},   {CLIENT, "3.0.0", "3.0.0"},
        {CLIENT_MINIMUM, "1.2.3", "0.0.0.0"},
    };
    for (const Case& c : cases) {
        manager.SetLocalVersion(c.category, c.text);
        EXPECT_EQ(manager.GetLocalVersion(c.category), c.local) << c.text;
    }
    manager.SetLocalVersion(RESOURCE, "6.0.0.0");
    EXPECT_EQ(stored<ManagedVersion::Resource>(), "5.0.0.0") << "not saved";
    EXPECT_EQ(started().GetLocalVersion(MASTER), "0.0.0.0");
}

TEST_F(VersionManagerTest, TheResourceVersionIsTheServersUnlessItIsZero) {
    EXPECT_EQ(VersionManager::Instance().GetResourceVersion(), VersionManager::VersionZero) << "before Init";
    store<ManagedVersion::Resource>("1.0.2.0");
    VersionManager& manager = started();
    EXPECT_EQ(manager.GetResourceVersion(), Version(1, 0, 2, 0));
    manager.UpdateServerVersion({{"X-RESOURCE-VERSION", "0.0.0.0"}});
    EXPECT_EQ(manager.GetResourceVersion(), Version(1, 0, 2, 0));
    manager.UpdateServerVersion({{"X-RESOURCE-VERSION", "1.1.0.0"}});
    EXPECT_EQ(manager.GetResourceVersion(), Version(1, 1, 0, 0));
}

TEST_F(VersionManagerTest, TheInstalledClientIsAheadOfTheStatusDocumentsVersionOrNot) {
    installed("2.4.1");
    VersionManager& manager = started();
    struct Case {
        std::optional<std::string> server;
        bool redirect;
    };
    // True only when the installed 2.4.1 is strictly ahead: 2.4 is lower for lack of a build part,
    // and an equal version is not enough. Zero, text that does not parse, empty text and an absent
    // value all give false.
    const Case cases[] = {
        {"2.4.0", true},  {"2.3.9", true},    {"2.4", true},  {"2.4.1", false}, {"2.4.2", false},
        {"3.0.0", false}, {"0.0.0.0", false}, {"2.x", false}, {"", false},      {std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.IsRedirectVersion(c.server), c.redirect) << c.server.value_or("(none)");
    }
}

TEST_F(VersionManagerTest, AMasterTableIsBehindUntilItsChecksumIsWritten) {
    VersionManager& manager = started();
    // Checksums may be negative; they are compared for equality and have no order.
    const CheckMasterTableVersion card = table(7, -42);
    EXPECT_TRUE(manager.IsVersionUp(card)) << "no copy held";
    manager.WriteVersion(card);
    EXPECT_FALSE(manager.IsVersionUp(card));
    EXPECT_TRUE(manager.IsVersionUp(table(7, 43)));
    CheckMasterTableVersion other = card;
    other.masterTableVersionMstId = 8;
    EXPECT_TRUE(manager.IsVersionUp(other)) << "matched by key, not by name";
    // One checksum is held for each id, so writing 43 replaces -42 and the first row counts as
    // behind again.
    manager.WriteVersion(table(7, 43));
    EXPECT_FALSE(manager.IsVersionUp(table(7, 43)));
    EXPECT_TRUE(manager.IsVersionUp(card));

    manager.CleanMasterVersion();
    EXPECT_TRUE(manager.IsVersionUp(table(7, 43)));
}

TEST_F(VersionManagerTest, MasterChecksumsOutliveTheRunUntilTheyAreCleaned) {
    VersionManager& first = started();
    first.WriteVersion(table(7, -42));
    first.WriteVersion(table(9, 5));
    // The writes happen on the worker, so the restart has to wait for them.
    ASSERT_TRUE(written());

    VersionManager& second = started();
    // Loading the checksums takes frames as well, so the first question is repeated until it is
    // answered from the device; the other row can then be checked directly.
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return !second.IsVersionUp(table(7, -42)); }))
        << "the next run reads the checksums back from the device";
    EXPECT_FALSE(second.IsVersionUp(table(9, 5)));
    EXPECT_TRUE(second.IsVersionUp(table(9, 6)));

    second.CleanMasterVersion();
    VersionManager& third = started();
    // A check made before the load has finished would pass even if the clean had left a checksum
    // behind, so the worker is waited for first.
    ASSERT_TRUE(written());
    EXPECT_TRUE(third.IsVersionUp(table(7, -42))) << "cleaned on the device too";
}

// A clean right after a write, while the write is still on its way to the device, cleans it too.
TEST_F(VersionManagerTest, ACleanRightAfterAWriteLeavesNoChecksumOnTheDevice) {
    VersionManager& first = started();
    ASSERT_TRUE(written());
    // Twenty rounds without a wait give a late write many chances to land after its clean. The
    // last checksum written is 19, which is the one looked for after the restart.
    for (int i = 0; i < 20; ++i) {
        first.WriteVersion(table(7, i));
        first.CleanMasterVersion();
    }
    ASSERT_TRUE(written());
    VersionManager& second = started();
    ASSERT_TRUE(written());
    EXPECT_TRUE(second.IsVersionUp(table(7, 19))) << "a checksum written before the clean came back";
}

TEST_F(VersionManagerTest, AChecksumTheDeviceCouldNotKeepLeavesEveryTableBehind) {
    VersionManager& manager = started();
    // A folder where the table's file belongs: no write to it can succeed.
    std::filesystem::create_directories(
        Brevant::Core::Manager::LocalDBManager::localCachePath<CheckMasterTableVersion>());
    TestSupport::LogCapture log;
    manager.WriteVersion(table(7, -42));
    EXPECT_FALSE(manager.IsVersionUp(table(7, -42))) << "held at once";
    ASSERT_TRUE(written());
    Frames(1);
    EXPECT_EQ(log.Count("Brevant.Data.TypeMap.MasterData.CheckMasterTableVersion:"), 1u);
    // The failed write takes back what was held in memory a moment ago, so the table will be
    // fetched as if it had never been there.
    EXPECT_TRUE(manager.IsVersionUp(table(7, -42))) << "the device does not know it holds the table";
    EXPECT_TRUE(manager.IsVersionUp(table(3, 1)));
}

TEST_F(VersionManagerTest, UnreadableStoredOrInstalledVersionsAreNotTakenAtFaceValue) {
    ManagedVersion::Master edited;
    // Set directly on the record because store() goes through the version parser and so takes only
    // text that parses.
    edited.Major = -3;
    KvsManager::Instance().SetData(edited);
    installed("1.0.0-beta");
    EXPECT_TRUE(Engine::Preferences::Save());
    RestartSession();
    // The steps of started() are written out here so that the capture begins after the restart but
    // before Init, whose message about the installed version is counted below.
    TestSupport::LogCapture log;
    VersionManager& manager = VersionManager::Instance();
    manager.Init();
    EXPECT_EQ(manager.GetLocalVersion(MASTER), "0.0.0.0") << "a negative part is no version";
    EXPECT_EQ(log.Count("the app's version text does not parse => 1.0.0-beta"), 1u);
    // The minimum equals the readable part of the installed text: a plain 1.0.0 would not be
    // behind, so the result below comes from the unreadable "-beta" text alone.
    manager.UpdateServerVersion({{"X-CLIENT-VERSION", "1.0.0"}, {"X-CLIENT_MINIMUM-VERSION", "1.0.0"}});
    EXPECT_TRUE(manager.IsVersionUp(CLIENT)) << "an installed version that cannot be read must update";
}

}  // namespace
}  // namespace NetworkTests
