/*
 * Tests the per-stage mission sets that the player's mission store hands out. The fixture fills
 * the master tables, has the store build its mission list and then sets the server's clear counts.
 * The tests then take a set by stage id, feed it progress records and read which mission it treats
 * as current. Secret missions and progress can also be given to the store itself, and sets fetched
 * afterwards must show them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/missions/Missions.h"
#include "player/missions/MusicMissions.h"
#include "storage/master/MissionMasterTables.h"

namespace {
namespace MusicMissionsTests {

using namespace Brevant::App::ClientData::Mission;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::Basic::MissionClearCountContainer;
using Brevant::Data::TypeMap::Basic::StageMissionRecord;
using ServerSecret = SecretMission::ServerRecord;

// The row id packs both numbers, so stage 7, mission 2 becomes 7 * 10 + 2 = 72, the MstId a test
// looks for. The goal is a score of 10.
MissionStageMst stageMission(std::int32_t stageId, std::int32_t missionId) {
    MissionStageMst row;
    row.missionStageMstId = stageId * 10 + missionId;
    row.stageId = stageId;
    row.missionId = missionId;
    row.actionTarget = R"({"value":{"score":10}})";
    return row;
}

// The row id equals the mission id, and the rows belong to stage 7 whatever the argument. The goal
// is 10 here too.
MissionSecretMst secretMission(std::int32_t missionId) {
    MissionSecretMst row;
    row.missionSecretMstId = missionId;
    row.stageId = 7;
    row.missionId = missionId;
    row.actionTarget = R"({"value":{"gold":10}})";
    return row;
}

// Stage 7 has three missions, listed out of mission-id order, and two secret ones; stage 8 has one
// mission. The server counts two of stage 7's missions cleared.
class MusicMissionsTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        auto& tables = MissionMasterTables::Current();
        // The rows must be in the tables before MakeMissionList runs, since the store's sets are
        // built from them.
        Fill(tables.stageMissions, std::vector<MissionStageMst>{stageMission(7, 2), stageMission(7, 1),
                                                                stageMission(8, 1), stageMission(7, 3)});
        Fill(tables.secretMissions, std::vector<MissionSecretMst>{secretMission(1), secretMission(2)});
        DataManager& data = DataManager::Instance();
        data.GetMissions().MakeMissionList();
        MissionClearCountContainer counts;
        // A count of 2 against three missions keeps stage 7 short of all clear, whatever progress
        // the mission objects hold.
        counts.stage = {{.stageId = 7, .clearNum = 2}};
        data.ClearCountContainer = counts;
    }

    static Brevant::App::ClientData::Missions& store() { return DataManager::Instance().GetMissions(); }

    // The text at position i goes to mission i + 1. A shorter list sends no record for the later
    // missions, so {"3"} touches mission 1 only.
    static MusicMissions stageSeven(const std::vector<std::string>& progress) {
        MusicMissions set = store().GetMusicMissions(7);
        std::vector<StageMissionRecord> records;
        for (std::size_t i = 0; i < progress.size(); ++i) {
            records.push_back(
                {.stageId = 7, .missionId = static_cast<std::int32_t>(i + 1), .actionData = progress[i]});
        }
        set.SetServerData(records);
        return set;
    }
};

TEST_F(MusicMissionsTest, TheFirstMissionNotCompleteIsCurrentAndTheLastOnceAllAre) {
    // 10 meets the goal of 10 and 3 does not, so the search stops at mission 2 and never reaches
    // the unplayed mission 3.
    MusicMissions open = stageSeven({"10", "3", ""});
    ASSERT_EQ(open.Missions.size(), 3u);
    EXPECT_EQ(open.Missions[0]->MissionId(), 1) << "in mission-id order";
    EXPECT_EQ(open.MissionId(), 2);
    EXPECT_EQ(open.CurrentMission()->MstId(), 72);

    MusicMissions complete = stageSeven({"10", "10", "12"});
    EXPECT_EQ(complete.CurrentMission()->MissionId(), 3);
    EXPECT_EQ(complete.MissionId(), 3);
}

TEST_F(MusicMissionsTest, APushedIdSelectsAndZeroSearchesAgain) {
    MusicMissions pushed = stageSeven({"3"});
    pushed.missionId = 2;
    EXPECT_EQ(pushed.CurrentMission()->MissionId(), 2) << "even though the first is not complete";
    // The search also writes its result back to the field, which is why missionId reads 1
    // afterwards.
    pushed.missionId = 0;
    EXPECT_EQ(pushed.CurrentMission()->MissionId(), 1);
    EXPECT_EQ(pushed.missionId, 1);
    pushed.missionId = 9;
    EXPECT_EQ(pushed.CurrentMission(), nullptr) << "no mission at that position";

    // No table row names stage 5. The store still returns a usable set, whose lookups give null
    // and whose count is 0.
    MusicMissions empty = store().GetMusicMissions(5);
    EXPECT_EQ(empty.CurrentMission(), nullptr);
    EXPECT_EQ(empty.CurrentExMission(), nullptr);
    EXPECT_EQ(empty.CurrentSecret(), nullptr);
    EXPECT_EQ(empty.OpenSecretMissionCount(), 0);
}

TEST_F(MusicMissionsTest, AllClearComparesTheServersCount) {
    MusicMissions set = stageSeven({"10", "10", "10"});
    EXPECT_EQ(set.ClearCount(), 2);
    EXPECT_FALSE(set.IsAllClear()) << "every mission object is complete, the server counts two";
}

TEST_F(MusicMissionsTest, ThePreparedStagesSecretMissionsAreSharedByEverySet) {
    // The tables hold secret missions 1 and 2 only. Mission 1 reaches its goal, mission 2 stands
    // at 4 of 10, and mission 3 has no row and so no goal to miss. That gives a clear count of 2,
    // from missions 1 and 3.
    store().SetServerSecretMission(std::vector<ServerSecret>{
        {.stageId = 7, .missionId = 1, .actionData = "10", .isOpen = 1},
        {.stageId = 7, .missionId = 2, .actionData = "4", .isOpen = 1},
        {.stageId = 7, .missionId = 3, .actionData = "4", .isOpen = 0},
    });
    EXPECT_EQ(store().SecretMissions().ClearCount, 2) << "a row the tables lack counts as complete";
    EXPECT_EQ(store().SecretMissions().GetSecretMission(2)->ProgressCurrent(), 4);
    EXPECT_EQ(store().SecretMissions().GetSecretMission(5), nullptr);

    // Stage 8 has no secret rows of its own, yet its set must show the same three missions.
    for (std::int32_t stage : {7, 8}) {
        MusicMissions set = store().GetMusicMissions(stage);
        ASSERT_EQ(set.SecretMissions.size(), 3u) << stage;
        // Unlike missionId, this field is overwritten by a new search: mission 1 is complete, so
        // the first one not complete is mission 2.
        set.currentSecretId = 1;
        EXPECT_EQ(set.CurrentSecret()->MissionId(), 2) << "a pushed secret id does not select";
        EXPECT_EQ(set.currentSecretId, 2);
        EXPECT_EQ(set.OpenSecretMissionCount(), 2);
    }
}

TEST_F(MusicMissionsTest, TheStoresProgressReachesItsSets) {
    // One call carries records for two stages, and each must reach only its own stage's set.
    store().UpdateUserMission({{.stageId = 7, .missionId = 1, .actionData = "10"},
                               {.stageId = 8, .missionId = 1, .actionData = "6"}});
    MusicMissions seven = store().GetMusicMissions(7);
    EXPECT_EQ(seven.Missions[0]->ProgressCurrent(), 10);
    EXPECT_EQ(seven.MissionId(), 2);
    EXPECT_EQ(store().GetMusicMissions(8).Missions[0]->ProgressCurrent(), 6);
}

TEST_F(MusicMissionsTest, SetsBuiltFromRows) {
    // Rows alone carry no open flag and no progress, so missions built from them start closed and
    // not complete.
    const SecretMissions secrets(MissionMasterTables::Current().secretMissions.GetAllList(), 7);
    ASSERT_EQ(secrets.Missions.size(), 2u);
    EXPECT_FALSE(secrets.Missions[0]->IsOpen());
    EXPECT_FALSE(secrets.IsAllClear());
    MusicMissions set = store().GetMusicMissions(8);
    // The given missions replace the set's own, and their stage need not match: a stage 8 set
    // takes two missions of stage 7.
    set.SetSecretMission(secrets);
    EXPECT_EQ(set.SecretMissions.size(), 2u);
    // The fixture adds no extra missions, and a collection with nothing left to clear counts as
    // all clear.
    const ExMissions none(MissionMasterTables::Current().extraMissions.GetAllList(), 7);
    EXPECT_TRUE(none.IsAllClear());
}

}  // namespace MusicMissionsTests
}  // namespace
