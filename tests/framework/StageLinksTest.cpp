/*
 * Checks the links through which the puzzle stage reaches the rest of the game. The first test
 * inspects the set that StageLinks::Make returns, without booting. The second boots the
 * application and questions StageServices directly; it binds nothing itself, so right answers show
 * that the start-up did. Its master rows go into the local database through `fill`, which has the
 * table load them before the stage is asked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "framework/StageLinks.h"
#include "player/DataManager.h"
#include "puzzle/stage/StageServices.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/StageMasters.h"
#include "storage/records/LocalDBManager.h"

namespace {

using Brevant::Core::Manager::StageLinks;
using Brevant::Scenes::Puzzle::StageServices;
namespace Master = Brevant::Data::TypeMap::MasterData;

class StageLinksTest : public FrameworkTests::FrameworkFixture {
protected:
    // Takes a table and rows of its type. On return the table holds as many rows as were passed,
    // or the assertion has failed; the count must match exactly, so it suits tables that were
    // empty before.
    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        // The insert comes before Expand, which reads what the database holds.
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        // No completion callback is passed; the wait below notices the end of the load by the row
        // count, for example 2 for the two configuration rows.
        table.Expand(nullptr);
        ASSERT_TRUE(FramesUntil([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
};

// An unbound link plays nothing and finds nothing, so a missing one would pass unseen in a play: every
// link the stage asks for is bound by the application itself.
TEST_F(StageLinksTest, TheApplicationBindsEveryLinkTheStageAsksFor) {
    const StageServices::Links links = StageLinks::Make();
    // The list is kept by hand: a link added to the struct is not checked until it gets a line
    // here. Converting an unbound link to bool gives false.
    const std::vector<std::pair<const char*, bool>> bound{
        {"playPreset", bool(links.playPreset)},
        {"playMusic", bool(links.playMusic)},
        {"configInt", bool(links.configInt)},
        {"isTutorialEnd", bool(links.isTutorialEnd)},
        {"storedMasterVersion", bool(links.storedMasterVersion)},
        {"isMacaronMissionClear", bool(links.isMacaronMissionClear)},
        {"macaronMissionCount", bool(links.macaronMissionCount)},
        {"missionTreasure", bool(links.missionTreasure)},
        {"towerTreasure", bool(links.towerTreasure)},
        {"playMainPreset", bool(links.playMainPreset)},
        {"catalogText", bool(links.catalogText)},
        {"playVoice", bool(links.playVoice)},
        {"playPuzzleVoice", bool(links.playPuzzleVoice)},
        {"startGlobalRoutine", bool(links.startGlobalRoutine)},
        {"isPlayingVoice", bool(links.isPlayingVoice)},
        {"releaseVoice", bool(links.releaseVoice)},
    };
    for (const auto& [name, isBound] : bound) {
        EXPECT_TRUE(isBound) << name;
    }
}

// The started game's stage reads the master data and the player's records it was bound to.
TEST_F(StageLinksTest, TheStartedGamesStageReadsTheConfigurationTreasuresVersionAndMacaronMission) {
    // Has to come first, since the stage's services are bound during the start-up. The version is
    // then read before any row is stored.
    Boot();
    EXPECT_EQ(StageServices::StoredMasterVersion(), "0.0.0.0") << "a fresh device holds no master data";

    Master::BrevantConfigMst limit;
    limit.brevantConfigMstId = 1;
    limit.configName = "skill_invocating_limit";
    limit.configData = "3";
    Master::BrevantConfigMst daily;
    daily.brevantConfigMstId = 2;
    daily.configName = "maxValue_dailyFoundTreasure";
    daily.configData = "5";
    fill(Master::MemberMasterTables::Current().configs, std::vector<Master::BrevantConfigMst>{limit, daily});
    EXPECT_EQ(StageServices::ConfigInt("skill_invocating_limit"), 3);
    EXPECT_EQ(StageServices::ConfigInt("maxValue_dailyFoundTreasure"), 5);
    // A name without a row gives an empty optional, which a caller can tell apart from a
    // configured 0.
    EXPECT_EQ(StageServices::ConfigInt("no_such_row"), std::nullopt);

    Master::MissionTreasureMst ofMission;
    ofMission.missionTreasureMstId = 1;
    ofMission.stageId = 20001001;
    ofMission.missionId = 3;
    ofMission.treasureId = 9;
    // Copied from the mission's row, so it shares the stage id 20001001. It needs its own key, and
    // the mission id 0 makes it the row for the whole stage.
    Master::MissionTreasureMst ofStage = ofMission;
    ofStage.missionTreasureMstId = 2;
    ofStage.missionId = 0;
    ofStage.treasureId = 7;
    ofStage.dropRate = 250;
    ofStage.dropNumLimit = 2;
    ofStage.onScreenNumLimit = 1;
    fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<Master::MissionTreasureMstTable>(),
         std::vector<Master::MissionTreasureMst>{ofMission, ofStage});
    // Only the stage is given, and two rows match it. The answer must be treasure 7 from the row
    // with mission id 0, not 9 from the mission's row, although that one has the lower key and was
    // listed first.
    const auto stage = StageServices::MissionTreasure(20001001);
    ASSERT_TRUE(stage.has_value()) << "the stage-wide row";
    EXPECT_EQ(stage->treasureId, 7);
    EXPECT_EQ(stage->dropRate, 250);
    EXPECT_EQ(stage->dropNumLimit, 2);
    EXPECT_EQ(stage->onScreenNumLimit, 1);
    EXPECT_FALSE(StageServices::MissionTreasure(20001002).has_value());

    Master::EventMissionTowerTreasureMst tower;
    tower.eventMissionTowerTreasureMstId = 1;
    tower.eventId = 102;
    tower.missionId = 4;
    tower.treasureId = 11;
    tower.dropNumLimit = 3;
    fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<Master::EventMissionTowerTreasureMstTable>(),
         std::vector<Master::EventMissionTowerTreasureMst>{tower});
    // Event and mission are matched together: 102 with 4 finds treasure 11, while 102 with 5 finds
    // nothing although the event is the same.
    ASSERT_TRUE(StageServices::TowerTreasure(102, 4).has_value());
    EXPECT_EQ(StageServices::TowerTreasure(102, 4)->treasureId, 11);
    EXPECT_FALSE(StageServices::TowerTreasure(102, 5).has_value());

    // Taken by reference, because the changes must reach the player's live record that the stage
    // reads; a copy would leave the stage's answers as they were.
    auto& macaron = Brevant::Core::Manager::DataManager::Instance().GetMissions().EventMacaron();
    macaron.IsClear = true;
    macaron.MissionCount = 14;
    EXPECT_TRUE(StageServices::IsMacaronMissionClear());
    EXPECT_EQ(StageServices::MacaronMissionCount(), 14);
}

}  // namespace
