/*
 * Runs whole update passes of the master tables against a test server with sample tables and
 * checks what was downloaded, what is stored or held in memory, and which version was recorded. A
 * test sets the server up with serve, and with answer for a single path, runs a pass with ready,
 * then reads downloads. That list covers the server's record since it was last cleared, so the
 * record is cleared between passes whose downloads are compared. restartClient starts a new
 * session over the same folders, which tells what is stored from what lives in memory. The path
 * test at the end needs no server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/device/Preferences.h"
#include "framework/ApplicationManager.h"
#include "network/VersionManager.h"
#include "network/wrapper/PostUrlDefine.h"
#include "platform/quenta/Payment.h"
#include "services/ServiceFixture.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterTableList.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace MasterDBManagerTests {

using Brevant::Core::Manager::LocalDBManager;
using Brevant::Core::Manager::MasterDBManager;
using Brevant::Core::Manager::VersionManager;
using Brevant::Data::Service::PostUrlDefine;
using namespace Brevant::Data::TypeMap::MasterData;

const std::string VersionPath(PostUrlDefine::CheckMasterTableVersion);
// The server lists the amenity table before the title table; the failure test relies on that order
// to show that a pass goes on after a table that failed.
const std::string AmenityPath = "/api/master/get_amenity_master";
const std::string TitlePath = "/api/master/get_title_master";
// A pass of 52 tables, each waited for frame by frame, on a slow machine or under a sanitizer.
constexpr int PassFrames = 20000;

// How Ready ended: how often onFinish ran and with what.
struct ReadyEnd {
    int calls = 0;
    bool success = false;
};

class MasterDBManagerTest : public ServiceTests::ServiceFixture {
protected:
    // Asked for anew at each use, so that after restartClient a test reaches the manager of the
    // new session and not a reference kept from the old one.
    static MasterDBManager& manager() { return MasterDBManager::Instance(); }

    // The server answers from the sample tables; the extra entries follow them in its list.
    Json serve(Json extra = Json::object()) {
        Json command = {{"cmd", "master_serve"}, {"root", std::string(BREVANT_CONTENT_DIR) + "/master"}};
        // The merge is at the top level: checksums or version travels beside cmd and root, and a
        // key of the same name would replace the one above.
        command.update(extra);
        return server().Command(command);
    }

    // Runs a pass and steps frames until onFinish ran, then a few more to catch a second call. With
    // closeDialogs, every error dialog that opens meanwhile is closed, as a player would.
    ReadyEnd ready(bool closeDialogs = false) {
        // The callback shares ownership of the record, so a call that comes after this method has
        // returned still writes to living memory.
        auto end = std::make_shared<ReadyEnd>();
        manager().Ready([end](bool success) {
            ++end->calls;
            end->success = success;
        });
        EXPECT_TRUE(until(
            [&] {
                // The dialogs are closed inside the polled condition because a pass that waits on
                // an open dialog would not reach onFinish, and the wait would run out of frames.
                if (closeDialogs && !Dialogs().empty()) {
                    Dialogs().back()->BottomClose().Press();
                }
                return end->calls > 0;
            },
            PassFrames))
            << "onFinish never ran";
        Frames(3);
        // Copied after the extra frames, so an onFinish that came twice shows as calls == 2.
        return *end;
    }

    // The download paths asked for since the server's record was last cleared, in order.
    static std::vector<std::string> downloads() {
        std::vector<std::string> paths;
        for (const TestSupport::ReceivedRequest& request : server().Received()) {
            // The version check is in the server's record as well but is no table download. An
            // empty list therefore means that no table was asked for, not that the pass sent
            // nothing.
            if (PostUrlDefine::IsUrlGetMaster(request.path)) {
                paths.push_back(request.path);
            }
        }
        return paths;
    }

    // A new run of the client on the same device: a new session over the same folders.
    void restartClient() {
        RestartSession();
        // The same preferences folder as before the restart, so the versions and checksums
        // recorded by an earlier pass are found again.
        Engine::Preferences::UseFolder(preferences.Path());
        NetworkTests::RegisterTitleScene();
        settings.Set("environment.production.game_server_domain",
                     "127.0.0.1:" + std::to_string(server().Port()));
        Engine::DeviceClock::FreezeForTests(
            Engine::DeviceClock::TimePoint(std::chrono::seconds(1'700'000'000)));
        QuentaGameLib::Payment::initialize("wrapper-test-app", "unused", {});
        Brevant::Core::Manager::ApplicationManager::createGameManager();
        Frames(1);
        useTestCatalogs(BREVANT_TEST_LOCALES_DIR);
        NetworkManager::Instance();
        logIn();
        // Cleared last, so that requests made while starting and logging in do not mix with those
        // of the next pass.
        server().ClearReceived();
    }

    // A first start that downloads every table; the server's record is cleared afterwards.
    void completeFirstStart() {
        serve();
        ASSERT_TRUE(ready().success);
        server().ClearReceived();
    }

    // Counts the rows held in memory. The stored rows are read through LocalDBManager instead, and
    // the two can differ, as after DeleteMasterDBAsync.
    static std::int32_t amenityRows() { return manager().Get<AmenityMstTable>().GetCount(); }
    static std::string masterVersion() {
        return VersionManager::Instance().GetLocalVersion(VersionManager::Category::MASTER);
    }
};

TEST_F(MasterDBManagerTest, AFirstStartDownloadsEveryListedTableInServerOrderAndASecondNone) {
    // Two more names in the server's list that the manager has no table for: SceneCardMst has a
    // table class that is not registered, NoSuchMst has none here. Neither may fail the pass or
    // add to its total of 52.
    const Json served = serve({{"extra", Json::array({{{"tableName", "SceneCardMst"}, {"checksum", 1}},
                                                      {{"tableName", "NoSuchMst"}, {"checksum", 2}}})}});
    ASSERT_EQ(masterVersion(), "0.0.0.0");

    const ReadyEnd first = ready();
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
    EXPECT_TRUE(manager().IsReady);
    std::vector<std::string> inServerOrder;
    // The expected paths are built from the server's reply to the command, so the comparison
    // checks the server's order and not the order in which the client registers its tables.
    for (const Json& name : served["tables"]) {
        inServerOrder.push_back(served["paths"][name.get<std::string>()]);
    }
    EXPECT_EQ(downloads(), inServerOrder) << "the scene cards and the unknown name are not downloaded";
    EXPECT_EQ(manager().Result().Total, 52);
    EXPECT_TRUE(manager().Result().IsCompleted());
    EXPECT_EQ(masterVersion(), "2.0.0.0");
    EXPECT_GT(amenityRows(), 0);
    EXPECT_EQ(manager().Get<AmenityMstTable>().GetCount(),
              static_cast<std::int32_t>(LocalDBManager::GetDataSync<AmenityMst>().size()));

    // Kept before the restart. The second pass downloads nothing, so an equal count afterwards can
    // only come from the stored tables.
    const std::int32_t rows = amenityRows();
    restartClient();
    serve();
    EXPECT_FALSE(manager().IsReady) << "a new run starts unready";
    const ReadyEnd second = ready();
    EXPECT_TRUE(second.success);
    EXPECT_TRUE(downloads().empty());
    EXPECT_TRUE(manager().IsReady);
    EXPECT_EQ(amenityRows(), rows) << "the tables expand from their files";
    EXPECT_EQ(masterVersion(), "2.0.0.0");
}

TEST_F(MasterDBManagerTest, OneChangedChecksumDownloadsThatTableAloneAndReplacesItsRows) {
    completeFirstStart();
    serve({{"checksums", {{"AmenityMst", 5}}}});
    // The new answer holds the single row 900. One row in memory and one in the file afterwards
    // show that a download replaces the old rows and does not merge with them.
    answer(AmenityPath, {{"payload", {{"getAmenityMaster", Json::array({{{"amenityMstId", 900}}})}}}});

    EXPECT_TRUE(ready().success);
    EXPECT_EQ(downloads(), std::vector<std::string>{AmenityPath});
    EXPECT_EQ(amenityRows(), 1);
    EXPECT_TRUE(manager().Get<AmenityMstTable>().IsDataExist(std::int32_t{900}));
    EXPECT_EQ(LocalDBManager::GetDataSync<AmenityMst>().size(), 1u) << "the old rows are gone from the file";

    // The server still reports checksum 5, so this pass stays without downloads only if the one
    // before recorded that 5.
    server().ClearReceived();
    EXPECT_TRUE(ready().success);
    EXPECT_TRUE(downloads().empty()) << "the new checksum was recorded";
}

// Each failed download ends the pass as a failure, keeps the table's last good rows, leaves its
// checksum unrecorded and the master version where it was, and lets the next table download.
TEST_F(MasterDBManagerTest, AFailedDownloadKeepsTheLastGoodRowsAndComesAgainNextTime) {
    struct Case {
        const char* name;
        Json answer;
        bool dialog;  // the code's dialog, whose closing cancels the call
    };
    // The cases are an error without a dialog, an error with one, a payload that lacks the table's
    // own key, and two rows that share amenityMstId 1.
    const std::vector<Case> cases = {
        {"logical error", {{"errors", error(10001)}}, false},
        {"pass-through code", {{"errors", error(52002)}}, true},
        {"answer without the table", {{"payload", {{"getOtherMaster", Json::array()}}}}, false},
        {"rows that cannot be stored",
         {{"payload", {{"getAmenityMaster", Json::array({{{"amenityMstId", 1}}, {{"amenityMstId", 1}}})}}}},
         false},
    };
    completeFirstStart();
    const std::int32_t rows = amenityRows();
    // The title table changes at every pass too, so that it is downloaded after the failed one.
    std::int64_t titleChecksum = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The title checksum runs 101, 102, 103, 104 over the four cases while the amenity one
        // stays at 5. A failed download records nothing, so 5 still counts as a change at each
        // pass and the amenity table is asked for again.
        serve({{"checksums", {{"AmenityMst", 5}, {"TitleMst", ++titleChecksum}}}, {"version", "3.0.0.0"}});
        answer(AmenityPath, c.answer);
        const ReadyEnd end = ready(c.dialog);
        EXPECT_EQ(end.calls, 1);
        EXPECT_FALSE(end.success);
        EXPECT_FALSE(manager().IsReady);
        EXPECT_EQ(amenityRows(), rows);
        EXPECT_EQ(masterVersion(), "2.0.0.0");
        EXPECT_EQ(downloads(), (std::vector<std::string>{AmenityPath, TitlePath}))
            << "the title table still came";
        server().ClearReceived();
    }
    serve({{"checksums", {{"AmenityMst", 5}, {"TitleMst", titleChecksum}}}, {"version", "3.0.0.0"}});
    EXPECT_TRUE(ready().success);
    EXPECT_EQ(downloads(), std::vector<std::string>{AmenityPath}) << "only the failed table comes again";
    EXPECT_EQ(masterVersion(), "3.0.0.0");
}

TEST_F(MasterDBManagerTest, AFailedVersionCheckEndsThePassWithoutTouchingTheTables) {
    completeFirstStart();
    const std::int32_t rows = amenityRows();
    // Only the version check fails; the table paths keep their answers. Empty downloads therefore
    // show that the pass stopped before it asked for a table.
    answer(VersionPath, {{"errors", error(10001)}});
    const ReadyEnd end = ready();
    EXPECT_EQ(end.calls, 1);
    EXPECT_FALSE(end.success);
    // The first start had left the manager ready, so a failed pass takes that state back although
    // the old rows are still in memory.
    EXPECT_FALSE(manager().IsReady);
    EXPECT_TRUE(downloads().empty());
    EXPECT_EQ(amenityRows(), rows);
}

TEST_F(MasterDBManagerTest, AMissingFileIsDownloadedAgainAndMakesTheSetOutOfDate) {
    completeFirstStart();
    manager().Get<AmenityMstTable>().DeleteFile();
    restartClient();
    // Called for its effect alone: masterVersion asks only VersionManager, so the manager has to
    // exist before the reset version can be seen.
    MasterDBManager::Instance();
    EXPECT_EQ(masterVersion(), "0.0.0.0") << "the constructor resets the master version";
    serve();
    EXPECT_TRUE(ready().success);
    EXPECT_EQ(downloads(), std::vector<std::string>{AmenityPath});
    EXPECT_EQ(masterVersion(), "2.0.0.0");
}

TEST_F(MasterDBManagerTest, TheTitleTablesExpandByThemselvesInRegistrationOrder) {
    completeFirstStart();
    restartClient();
    // Ten entries, of which CardMstTable stands twice and SceneCardMstTable is not registered: 10
    // - 1 - 1 gives the total of 8 expected below.
    const std::vector<std::type_index> titleTables = {
        typeid(CardPassiveSkillMstTable), typeid(CardMstTable),       typeid(CardPersonalMstTable),
        typeid(CardCategoryMstTable),     typeid(CardRarityMstTable), typeid(CardExperienceMstTable),
        typeid(CardSpecialSkillMstTable), typeid(MemberMstTable),     typeid(CardMstTable),
        typeid(SceneCardMstTable)};
    std::optional<bool> expanded;
    manager().ExpandTablesByKey(titleTables, [&](bool success) { expanded = success; });
    ASSERT_TRUE(until([&] { return expanded.has_value(); }, PassFrames));
    EXPECT_TRUE(*expanded);
    EXPECT_EQ(manager().Result().Total, 8) << "a class listed twice counts once, an unregistered one not";
    EXPECT_GT(manager().Get<MemberMstTable>().GetCount(), 0);
    EXPECT_EQ(manager().Get<AmenityMstTable>().GetCount(), 0) << "only the listed tables expand";
    EXPECT_FALSE(manager().IsReady);

    std::optional<bool> none;
    // No frame is stepped between this call and the check, so the callback has to run before
    // ExpandTablesByKey returns.
    manager().ExpandTablesByKey({typeid(SceneCardMstTable)}, [&](bool success) { none = success; });
    EXPECT_EQ(none, true) << "nothing to expand answers at once";
}

TEST_F(MasterDBManagerTest, TablesAreFoundByTheirRowNameAndDroppedOneByOne) {
    completeFirstStart();
    // The addresses are compared: the lookup by row name and the one by table class must reach the
    // same object.
    EXPECT_EQ(manager().FindTable("AmenityMst"), &manager().Get<AmenityMstTable>());
    EXPECT_EQ(manager().FindTable("SceneCardMst"), nullptr);
    EXPECT_EQ(manager().FindTable("NoSuchMst"), nullptr);
    // The two lookups differ for an unregistered table: FindTable answers null, while Get throws.
    EXPECT_THROW(manager().Get<SceneCardMstTable>(), std::out_of_range);

    bool ended = false;
    // The deletion ends in a later frame, so the stored rows are read only after its callback has
    // come.
    manager().DeleteMasterDBAsync([&] { ended = true; });
    ASSERT_TRUE(until([&] { return ended; }, PassFrames));
    EXPECT_TRUE(LocalDBManager::GetDataSync<AmenityMst>().empty());
    EXPECT_GT(amenityRows(), 0) << "the rows in memory stay";
}

TEST(MasterDownloadPath, FollowsTheTableName) {
    struct Case {
        const char* table;
        const char* path;
    };
    // The name loses its Mst ending, its words are lowercased and joined by underscores, and the
    // result goes between get_ and _master: ItemEffectMst gives item_effect and so
    // get_item_effect_master.
    for (const Case& c : {Case{"AmenityMst", "/api/master/get_amenity_master"},
                          Case{"UserMissionAreaCompleteRewardMst",
                               "/api/master/get_user_mission_area_complete_reward_master"},
                          Case{"BrevantConfigMst", "/api/master/get_brevant_config_master"},
                          Case{"ItemEffectMst", "/api/master/get_item_effect_master"}}) {
        EXPECT_EQ(MasterDBManager::DownloadPath(c.table), c.path);
        EXPECT_TRUE(PostUrlDefine::IsUrlGetMaster(MasterDBManager::DownloadPath(c.table)));
    }
}

}  // namespace MasterDBManagerTests
}  // namespace
