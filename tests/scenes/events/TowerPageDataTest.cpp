/*
 * Checks how the tower event page turns one flat list of missions, normal and hard areas mixed,
 * into spots, area buttons and a mission panel, how it settles the stored last choice, and which
 * point rewards were just crossed. The first suite builds mission lists by hand and passes them to
 * static functions; a hard area is asked for by its normal number and a flag, while its missions
 * carry that number plus 100. The second suite fills the reward table and sets the totals that the
 * reward function reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/device/Preferences.h"
#include "player/UserFixture.h"
#include "player/missions/EventTowerMission.h"
#include "player/prefs/TowerEventOption.h"
#include "player/DataManager.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/TowerPageData.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace TowerPageDataTests {

using Brevant::App::ClientData::EventTowerMission;
using Brevant::App::ClientData::Prefs::TowerEventOption;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::PreGame::Event::Tower::TowerPageData;

class TowerPageDataTest : public PlayerTests::UserFixture {
protected:
    // Fields not set here keep their defaults, so a test that needs an opening time or hard totals
    // sets them on the returned object.
    static std::shared_ptr<EventTowerMission> mission(std::int32_t areaId, std::int32_t missionId,
                                                      std::int32_t step) {
        auto made = std::make_shared<EventTowerMission>();
        made->EventId = 7;
        made->AreaId = areaId;
        made->MissionId = missionId;
        made->Step = step;
        return made;
    }
    // Missions of an area at these steps, from the area's first id.
    static TowerPageData::MissionList area(std::int32_t areaId, std::int32_t firstId,
                                           const std::vector<std::int32_t>& steps) {
        TowerPageData::MissionList list;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            list.push_back(mission(areaId, firstId + static_cast<std::int32_t>(i), steps[i]));
        }
        return list;
    }
    // Keeps the ids in spot order, so a wrong order fails too. areaId is the normal number even
    // when isHard is set.
    static std::vector<std::int32_t> playable(const TowerPageData::MissionList& missions, std::int32_t areaId,
                                              bool isHard) {
        std::vector<std::int32_t> ids;
        for (const auto& spot : TowerPageData::MakeAreaData(missions, areaId, isHard).listData) {
            if (spot.isCanPlay) {
                ids.push_back(spot.MissionId);
            }
        }
        return ids;
    }
};

// Play is open up to and including the first mission at step 0, and closed beyond it even where
// steps exist: with 3, 0, 2, 0 the limit is 52, so 53 stays closed despite its two steps.
TEST_F(TowerPageDataTest, PlayedMissionsAndTheFirstUnplayedOneArePlayable) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> steps;  // of missions 51, 52, ...
        std::vector<std::int32_t> playable;
    };
    for (const Case& c : std::vector<Case>{{"none played", {0, 0, 0}, {51}},
                                           {"all played", {1, 3, 2}, {51, 52, 53}},
                                           {"the first two played", {3, 1, 0, 0}, {51, 52, 53}},
                                           {"a gap", {3, 0, 2, 0}, {51, 52}}}) {
        EXPECT_EQ(playable(area(2, 51, c.steps), 2, false), c.playable) << c.name;
    }
    // Area 2 has progress and its hard copy 102 has none, so the hard limit has to start afresh at
    // 171.
    auto missions = area(2, 51, {3, 0});
    const auto hard = area(102, 171, {0, 0});
    missions.insert(missions.end(), hard.begin(), hard.end());
    EXPECT_EQ(playable(missions, 2, true), (std::vector<std::int32_t>{171})) << "the hard copy on its own";

    // The result keeps the normal number 2 and marks the hard side by the flag. Mission 172 is
    // spot 2 of its own area, though fourth in the joined list.
    const auto spots = TowerPageData::MakeAreaData(missions, 2, true);
    EXPECT_EQ(spots.AreaNo, 2);
    EXPECT_TRUE(spots.isHard);
    ASSERT_EQ(spots.listData.size(), 2u);
    EXPECT_EQ(spots.listData[1].SpotPosNo, 2);
    EXPECT_TRUE(spots.listData[1].isHard);
    EXPECT_FALSE(TowerPageData::MakeAreaData(area(1, 1, {3, 2}), 1, false).listData[1].isTreasureGet);
    EXPECT_TRUE(TowerPageData::MakeAreaData(area(1, 1, {3, 2}), 1, false).listData[0].isTreasureGet);
}

TEST_F(TowerPageDataTest, AnAreaIsCompleteOnlyWithEveryStepOfEveryMission) {
    auto missions = area(1, 1, {3, 3, 3});
    const auto second = area(2, 51, {3, 2, 3});
    missions.insert(missions.end(), second.begin(), second.end());
    // The hard totals sit on the area's first hard mission. Mission 152 leaves its own at the
    // defaults, and the button still has to show 6 of 6.
    auto hardFirst = mission(101, 151, 3);
    hardFirst->IsCompleteHard = true;
    hardFirst->StepNumClearHard = 6;
    hardFirst->StepNumMaxHard = 6;
    missions.push_back(hardFirst);
    missions.push_back(mission(101, 152, 3));
    // The list holds shared pointers, so this changes the very mission whose opening time the
    // first button shows.
    missions.front()->ReleaseStartTime = Solvane::DateTime{2024, 5, 1, 9, 0, 0, Solvane::DateTimeKind::Utc};

    const auto buttons = TowerPageData::MakeAreaButtonData(missions).areaData;
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0].isComplete);
    EXPECT_EQ(buttons[0].dateAreaOpen, missions.front()->ReleaseStartTime);
    EXPECT_TRUE(buttons[0].isCompleteHard);
    EXPECT_EQ(buttons[0].stepNumClearHard, 6);
    EXPECT_EQ(buttons[0].stepNumMaxHard, 6);
    EXPECT_FALSE(buttons[1].isComplete) << "one mission at step 2";
    EXPECT_EQ(buttons[1].stepNumClear, 8);
    EXPECT_EQ(buttons[1].stepNumMax, 9);
    EXPECT_FALSE(buttons[1].isCompleteHard) << "no hard missions: the defaults";
    EXPECT_EQ(buttons[2].stepNumMax, 0) << "an area without missions";
}

TEST_F(TowerPageDataTest, AMissionsNumberCountsFromItsOwnArea) {
    auto missions = area(2, 51, {1, 0});
    // Counted over the joined list, 175 would be number 7; within area 102 it is number 5.
    const auto hard = area(102, 171, {3, 3, 3, 3, 1});
    missions.insert(missions.end(), hard.begin(), hard.end());
    for (const auto& [areaId, isHard, missionId, number, shown] :
         {std::tuple{2, true, 175, 5, 175}, std::tuple{2, false, 51, 1, 51},
          std::tuple{2, false, 10, 1, 51} /* not in the area: its first */}) {
        const auto panel = TowerPageData::MakeMissionData(missions, areaId, isHard, missionId);
        ASSERT_TRUE(panel) << missionId;
        EXPECT_EQ(panel->MissionNo, number) << missionId;
        EXPECT_EQ(panel->MissionMstId, shown) << missionId;
    }
    EXPECT_EQ(TowerPageData::MakeAreaData(missions, 2, true).listData[4].SpotPosNo, 5);
    EXPECT_FALSE(TowerPageData::MakeMissionData(missions, 3, false, 101)) << "an area without missions";
}

TEST_F(TowerPageDataTest, AnOlderEventsChoiceIsClearedAndANewOneTakesTheFirstMissions) {
    auto& store = KvsManager::Instance();
    // These values differ from the defaults, so one leaking into the answer for event 7 would
    // show.
    TowerEventOption older;
    older.EventId = 6;
    older.LastPlayedAreaId = 3;
    older.IsHard = true;
    older.LastPlayedMissionId = 120;
    older.IsInit = true;
    store.SetData(older);
    // The area starts at mission 3, which keeps the default choice of 1 apart from one taken from
    // the list.
    const auto missions = area(1, 3, {0, 0});

    TowerEventOption cleared = TowerPageData::GetTowerEventOption(missions, 7);
    EXPECT_EQ(cleared.LastPlayedAreaId, 1);
    EXPECT_FALSE(cleared.IsHard);
    EXPECT_EQ(cleared.LastPlayedMissionId, 1);
    EXPECT_FALSE(cleared.IsInit) << "the default as it is, not taken from the event";
    EXPECT_FALSE(store.GetDataSync<TowerEventOption>()) << "the stored entry is cleared";

    // An entry of the running event with IsInit unset is completed on reading: area 1 takes 3 from
    // the list, and the 10 of area 2 gives way to 51, which cannot come from this list as it has
    // no area 2. The stored entry stays as it was.
    TowerEventOption kept;
    kept.EventId = 7;
    kept.LastPlayedMissionIdArea2 = 10;
    store.SetData(kept);
    TowerEventOption fresh = TowerPageData::GetTowerEventOption(missions, 7);
    EXPECT_TRUE(fresh.IsInit);
    EXPECT_EQ(fresh.LastPlayedMissionIdArea1, 3) << "the area's first mission";
    EXPECT_EQ(fresh.GetLastPlayedMissionId(2, false), 51) << "10 lies outside area 2";
    EXPECT_EQ(fresh.LastPlayedMissionIdArea1Hard, 151) << "no hard missions: the default";
    EXPECT_FALSE(store.GetDataSync<TowerEventOption>()->IsInit) << "taking the first missions saves nothing";

    // Mission 4 is not the area's first, so reading it back shows that a saved choice is not
    // replaced again.
    fresh.SetTowerEventOption(1, 4, false);
    EXPECT_EQ(TowerPageData::GetTowerEventOption(missions, 7).GetLastPlayedMissionId(1, false), 4)
        << "a saved choice is read back as it is";
}

TEST_F(TowerPageDataTest, AnUnreadableChoiceReadsAsTheDefault) {
    // Written directly under the option's key, past SetData, so that reading meets text it cannot
    // parse.
    Engine::Preferences::SetString(std::string(TowerEventOption::StoredKey), "{not json");
    const TowerEventOption option = TowerPageData::GetTowerEventOption(area(1, 1, {0}), 1);
    EXPECT_EQ(option.LastPlayedAreaId, 1);
    EXPECT_EQ(option.LastPlayedMissionIdArea1, 1);
    EXPECT_FALSE(option.IsHard);
}

}  // namespace TowerPageDataTests
}  // namespace

namespace {
namespace TowerRewardTests {

using Brevant::Scenes::PreGame::Event::Tower::SceneEventTowerController;
using namespace Brevant::Data::TypeMap::MasterData;

class TowerRewardListTest : public PlayerTests::UserFixture {};

// The rows lie out of threshold order, as a table edited by hand may hold them.
TEST_F(TowerRewardListTest, EveryThresholdCrossedComesLowestFirstWhateverTheTablesOrder) {
    // Event 7's thresholds are 300, 100 and 200 in key order. Key 3 belongs to event 8, and its
    // 250 must not appear although 150 to 300 passes it.
    std::vector<TowerRewardMst> rows;
    for (const auto& [key, eventId, countStart] :
         {std::tuple{1, 7, 300}, std::tuple{2, 7, 100}, std::tuple{3, 8, 250}, std::tuple{4, 7, 200}}) {
        TowerRewardMst row;
        row.towerRewardMstId = key;
        row.eventId = eventId;
        row.countStart = countStart;
        row.rewardId = 70 + key;
        rows.push_back(row);
    }
    Fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<TowerRewardMstTable>(), rows);
    // The controller's mission list is static state; the mission put there carries event 7, whose
    // rewards the cases expect.
    auto tower = std::make_shared<Brevant::App::ClientData::EventTowerMission>();
    tower->EventId = 7;
    SceneEventTowerController::eventTowerMissionList() = {tower};
    auto& data = Brevant::Core::Manager::DataManager::Instance();
    struct Case {
        std::int32_t before, total;
        std::vector<std::int32_t> reached;
    };
    // A threshold counts when it lies above the old total and not above the new one: 150 to 300
    // gives 200 and 300 but not 100, and 300 to 300 gives nothing.
    for (const Case& c : {Case{150, 300, {200, 300}}, Case{300, 300, {}}, Case{0, 99, {}}, Case{0, 1000, {100, 200, 300}}}) {
        // The reward function takes no arguments, so both totals must be set before the call.
        data.BeforeTotalEventPoint = c.before;
        data.TotalEventPoint = c.total;
        std::vector<std::int32_t> reached;
        for (const auto& reward : SceneEventTowerController::GetTowerRewardPrefabtList()) {
            reached.push_back(reward.EventPoint);
        }
        EXPECT_EQ(reached, c.reached) << c.before << " to " << c.total;
    }
}

}  // namespace TowerRewardTests
}  // namespace
