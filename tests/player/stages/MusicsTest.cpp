/*
 * Covers the list of stages, the missions and picks of one stage, and the stage drawn at random
 * for an event. SetUp fills the master tables, makes the mission list from them and then sets the
 * server's clear counts; the Musics and Music objects built afterwards rely on that state. The
 * draws depend on two things outside the objects: the shared XORShiftRandom generator and the
 * server clock, which the last test steps second by second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/random/XORShiftRandom.h"
#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/stages/Musics.h"
#include "player/stages/RandomMusic.h"
#include "player/tutorial/Tutorial.h"
#include "storage/master/MissionMasterTables.h"

namespace {
namespace MusicsTests {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::Basic::MissionClearCountContainer;
using StageType = Brevant::Define::GameDefine::StageType;

StageMst stage(std::int32_t id, std::int32_t group) {
    StageMst row;
    row.stageMstId = id;
    row.stageGroupId = group;
    return row;
}

MissionStageMst mission(std::int32_t id, std::int32_t stageId) {
    MissionStageMst row;
    row.missionStageMstId = id;
    row.stageId = stageId;
    row.missionId = id;
    return row;
}

// An extra mission of a score of 10, not complete without the server's progress.
MissionExtraMst extra(std::int32_t id, std::int32_t stageId) {
    MissionExtraMst row;
    row.missionExtraMstId = id;
    row.stageId = stageId;
    row.missionId = id;
    row.actionTarget = R"({"value":{"score":10}})";
    return row;
}

// A secret mission of a gold of 10.
MissionSecretMst secret(std::int32_t id, std::int32_t stageId) {
    MissionSecretMst row;
    row.missionSecretMstId = id;
    row.stageId = stageId;
    row.missionId = id;
    row.actionTarget = R"({"value":{"gold":10}})";
    return row;
}

// Stages 1 and 3 have missions and 2 has none; the tutorial's mission stage sits alone in group 9;
// stage 3 also has two extra missions. The server counts 2 missions of stage 1 and 1 of stage 3
// cleared, and 1 extra mission of stage 3.
class MusicsTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        auto& tables = MissionMasterTables::Current();
        // The rows go in out of order, and the listing test expects them back sorted by stage id.
        Fill(tables.stages, std::vector<StageMst>{stage(3, 7), stage(1, 7), stage(2, 7), stage(4, 8),
                                                  stage(Tutorial::TutorialMissionStageId, 9)});
        Fill(tables.stageMissions,
             std::vector<MissionStageMst>{mission(10, 3), mission(11, 1), mission(12, 1), mission(13, 3),
                                          mission(14, 1), mission(15, Tutorial::TutorialMissionStageId)});
        Fill(tables.extraMissions, std::vector<MissionExtraMst>{extra(20, 3), extra(21, 3)});
        DataManager& data = DataManager::Instance();
        // Made after the stage and extra mission rows are filled, since the list is built from
        // them.
        data.GetMissions().MakeMissionList();
        MissionClearCountContainer counts;
        // Both containers hold their own count for stage 3: 1 under stage for the normal missions
        // and 1 under ex for the extra ones.
        counts.stage = {{.stageId = 1, .clearNum = 2}, {.stageId = 3, .clearNum = 1}};
        counts.ex = {{.stageId = 3, .clearNum = 1}};
        data.ClearCountContainer = counts;
    }

    static std::vector<std::int32_t> ids(const Musics& musics) {
        std::vector<std::int32_t> result;
        for (const auto& music : musics.GetList()) {
            result.push_back(music->Id());
        }
        return result;
    }

    static EventCycleMst eventWith(std::string randomStageData) {
        EventCycleMst event;
        event.randomStageData = std::move(randomStageData);
        return event;
    }
};

TEST_F(MusicsTest, OnlyStagesWithMissionsAreListedInTableOrder) {
    const Musics musics;
    EXPECT_EQ(ids(musics), (std::vector<std::int32_t>{1, 3, Tutorial::TutorialMissionStageId}))
        << "the table keeps its rows by stage id";
    // Stage 2 has a row in the stage table, but without missions it is not found here.
    EXPECT_EQ(musics.GetMusic(2), nullptr);
    ASSERT_NE(musics.GetMusic(1), nullptr);
    EXPECT_EQ(musics.GetMusic(1)->HighScore(), 0);
    // The total is 2 for stage 1 plus 1 for stage 3; the server's extra count of 1 is not part of
    // it.
    EXPECT_EQ(musics.GetAllClearCnt(), 3);
}

TEST_F(MusicsTest, TheClearCountAddsCompleteSecretAndExtraMissionsOnce) {
    Fill(MissionMasterTables::Current().secretMissions,
         std::vector<MissionSecretMst>{secret(1, 3), secret(2, 3)});
    auto& missions = DataManager::Instance().GetMissions();
    // Progress is compared with the goal of 10 in the mission rows: extra mission 20 has 10 and is
    // complete, 21 has 4 and is not. The same holds for secret missions 1 and 2, and both being
    // open does not make the second one count.
    missions.UpdateUserExMission({{.stageId = 3, .missionId = 20, .actionData = "10"},
                                  {.stageId = 3, .missionId = 21, .actionData = "4"}});
    missions.SetServerSecretMission({{.stageId = 3, .missionId = 1, .actionData = "10", .isOpen = 1},
                                     {.stageId = 3, .missionId = 2, .actionData = "3", .isOpen = 1}});

    const Musics musics;
    EXPECT_EQ(musics.GetAllClearCnt(), 3 + 1 + 1)
        << "the server's counts, the extra mission at its goal, and the secret one counted for stage 3 alone";
}

TEST_F(MusicsTest, AStagesMissionsCarryItsPicksAndItsCounts) {
    Music music(stage(3, 7));
    music.SetMusicMissionId(13);
    music.SetSecretMissionId(2);
    music.SetExtraMissionId(21);
    // The set is asked for after the picks, which it takes from the music; a set fetched straight
    // from DataManager below has a missionId of -1.
    const Mission::MusicMissions& missions = music.GetMissions();
    EXPECT_EQ(missions.StageId, 3);
    ASSERT_EQ(missions.Missions.size(), 2u);
    EXPECT_EQ(missions.Missions[0]->MstId(), 10);
    EXPECT_EQ(missions.Missions[1]->MstId(), 13);
    EXPECT_EQ(missions.ExMissions.size(), 2u);
    EXPECT_EQ(missions.missionId, 13);
    EXPECT_EQ(missions.currentSecretId, 2);
    EXPECT_EQ(missions.exMissionId, 21);
    EXPECT_EQ(missions.ClearCount(), 1);

    EXPECT_EQ(DataManager::Instance().GetMissions().GetMusicMissions(3).missionId, -1)
        << "a fresh set picks nothing";

    const auto normal = music.GetMissionCount(StageType::Normal);
    EXPECT_EQ(normal.missionCount, 2);
    EXPECT_EQ(normal.clearCount, 1);
    const auto extraCount = music.GetMissionCount(StageType::Extra);
    EXPECT_EQ(extraCount.missionCount, 2);
    EXPECT_EQ(extraCount.clearCount, 1);
}

TEST_F(MusicsTest, ClonesKeepTheStageAndHighScoreButNotThePicks) {
    Music music(stage(1, 7));
    music.SetHighScore(98000);
    music.SetMusicMissionId(11);
    music.SetSecretMissionId(1);
    music.SetExtraMissionId(20);

    const auto clone = music.Clone();
    const auto randomClone = RandomMusic(music).Clone();
    // Both pointers have the same static type, so the loop can check them alike; IsRandom
    // afterwards tells the kinds apart.
    for (const auto* copy : {clone.get(), randomClone.get()}) {
        EXPECT_EQ(copy->Id(), 1);
        EXPECT_EQ(copy->HighScore(), 98000);
        EXPECT_EQ(copy->MusicMissionId(), 0);
        EXPECT_EQ(copy->SecretMissionId(), 0);
        EXPECT_EQ(copy->ExtraMissionId(), 0);
    }
    EXPECT_FALSE(clone->IsRandom());
    EXPECT_TRUE(randomClone->IsRandom());
    EXPECT_EQ(RandomMusic().Id(), 0);
}

// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct NoDrawCase {
    const char* name;
    const char* randomStageData;
};

class RandomMusicNoDrawTest : public MusicsTest, public testing::WithParamInterface<NoDrawCase> {};

TEST_P(RandomMusicNoDrawTest, KeepsTheStageAndReportsFailure) {
    RandomMusic music(Music(stage(1, 7)));
    const EventCycleMst event = eventWith(GetParam().randomStageData);
    EXPECT_FALSE(music.SetRandomizeMusic(&event));
    EXPECT_EQ(music.Id(), 1);
}

// Four ways to end up without a candidate: no text, no groups, group 9 whose single stage is the
// tutorial's and is left out of the draw, and group 42 that no stage belongs to.
INSTANTIATE_TEST_SUITE_P(Events, RandomMusicNoDrawTest,
                         testing::Values(NoDrawCase{"NoData", ""},
                                         NoDrawCase{"NoGroups", R"({"stageGroupIds":[]})"},
                                         NoDrawCase{"OnlyTheTutorialStage", R"({"stageGroupIds":[9]})"},
                                         NoDrawCase{"UnknownGroup", R"({"stageGroupIds":[42]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicsTest, ARandomStageWithoutAnEventStaysAsItWas) {
    RandomMusic music(Music(stage(1, 7)));
    EXPECT_FALSE(music.SetRandomizeMusic(nullptr));
    EXPECT_EQ(music.Id(), 1);
}

TEST_F(MusicsTest, DrawsInOneServerSecondPickTheSameStageOfTheNamedGroups) {
    const EventCycleMst event = eventWith(R"({"stageGroupIds":[7,9]})");
    // Stage 2 is a candidate although it has no missions; the tutorial's stage is not, although
    // group 9 is named.
    const std::set<std::int32_t> groupSeven{3, 1, 2};
    RandomMusic first;
    RandomMusic second;
    std::set<std::int32_t> seen;
    for (int tick = 0; tick < 40; ++tick) {
        ASSERT_TRUE(first.SetRandomizeMusic(&event));
        // Moves the shared generator on between the two draws. Without a new seed the second draw
        // would go on from another state and could pick another stage.
        Brevant::Scenes::Puzzle::XORShiftRandom::GetRandom(0, 100);
        ASSERT_TRUE(second.SetRandomizeMusic(&event));
        EXPECT_EQ(first.Id(), second.Id()) << "each draw reseeds from the server second";
        EXPECT_TRUE(groupSeven.contains(first.Id())) << first.Id();
        seen.insert(first.Id());
        // Stepped after both draws, so they share one second and the next round gets a different
        // seed.
        After(1.0);
    }
    EXPECT_EQ(seen, groupSeven) << "over forty seconds every candidate comes up";
}

}  // namespace MusicsTests
}  // namespace
