/*
 * Builds a tower event's missions from master rows and a prepare response, then checks how the
 * current mission is chosen, how a play's end answer changes the set, and how steps are judged and
 * worded. Missions have up to three steps whose goals are JSON texts, and hard areas are stored
 * under the normal area id plus 100. The set keeps its own index, flag and count but shares its
 * missions with clones, so a clone taken before a play serves as the earlier state for the clear
 * check. Until a current mission is chosen, the event's end time is a minimum value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/UserFixture.h"
#include "support/TestCatalogs.h"
#include "player/missions/EventTowerMissions.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace EventTowerMissionsTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::MasterDBManager;
using Level = EventTowerMission::ClearLevel;
using Prepare = EventTowerMissions::Prepare;
using Tower = EventTowerMissions::EventData::Tower;

// The three steps sit at 1,000, 5,000 and 20,000 points, and the border tests depend on these
// numbers. The {0} in the comment is where the step's number goes, and reward 40 hangs on the
// third step.
EventMissionTowerMst towerRow(std::int32_t key, std::int32_t area, std::int32_t missionId) {
    EventMissionTowerMst row;
    row.towerMissionMstId = key;
    row.eventId = 5;
    row.areaId = area;
    row.missionId = missionId;
    row.comment = "goal {0}";
    row.actionTarget1 = R"({"value":{"score":1000}})";
    row.actionTarget2 = R"({"value":{"score":5000}})";
    row.actionTarget3 = R"({"value":{"score":20000}})";
    row.rewardId3 = 40;
    return row;
}

// Event 5's tower: missions 1 and 2 of area 1, mission 1 of hard area 101, a row of another event and
// a row whose second step does not read.
class EventTowerMissionsTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        // Same area and mission as the first row, so the event id alone keeps it out of the list.
        EventMissionTowerMst other = towerRow(4, 1, 1);
        other.eventId = 6;
        EventMissionTowerMst broken = towerRow(5, 1, 7);
        // One unreadable step is enough to drop the whole row, although its other two goals are
        // valid.
        broken.actionTarget2 = "{oops";
        Fill(MasterDBManager::Instance().Get<EventMissionTowerMstTable>(),
             std::vector<EventMissionTowerMst>{towerRow(1, 1, 1), towerRow(2, 1, 2), towerRow(3, 101, 1), other,
                                                broken});
        catalogs.emplace(BREVANT_TEST_PLAYER_LOCALES_DIR);
    }
    void TearDown() override {
        catalogs.reset();
        UserFixture::TearDown();
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;

    // Missing arguments leave the hard list empty and the points at 0. The returned response
    // belongs to event 5, which selects the matching rows.
    static Prepare prepare(std::vector<Prepare::UserMission> progress,
                           std::vector<Prepare::HardModeMission> hard = {}, std::int32_t points = 0) {
        Prepare response;
        auto& holding = *(response.getHoldingEventTower = Prepare::Parameter{});
        holding.eventId = 5;
        holding.userMissionList = std::move(progress);
        holding.hardModeMissionList = std::move(hard);
        holding.totalEventPoint = points;
        return response;
    }
};

TEST_F(EventTowerMissionsTest, TheEventsRowsWithTheServersProgressAndHardAreas) {
    EventTowerMissions set;
    // The entries arrive out of order and are matched by mission id: mission 2 lands at index 1
    // and mission 1 at index 0, while mission 9 has no row and is ignored. Likewise the hard
    // record for area 1 goes to area 101, and the one for area 4 finds no area 104.
    set.CreateMissionList(prepare({{.missionId = 2, .actionData = "3200/5000", .isClear = true, .step = 1},
                                   {.missionId = 1, .actionData = "", .step = 0},
                                   {.missionId = 9, .actionData = "1"}},
                                  {{.areaId = 1, .isCompleteHard = true, .stepNumClearHard = 2, .stepNumMaxHard = 3,
                                    .isHard = true},
                                   {.areaId = 4}},
                                  420));
    ASSERT_EQ(set.MaxMissionCount(), 3) << "another event's row and an unreadable one are left out";
    const auto& list = set.EventMissionList();
    // The text holds progress and goal together; the part before the slash, 3200, is the progress.
    EXPECT_EQ(list[1]->ProgressNow, 3200);
    EXPECT_FALSE(list[1]->IsFirstPlay());
    EXPECT_TRUE(list[1]->IsClear);
    EXPECT_EQ(list[1]->Step, 1);
    EXPECT_TRUE(list[0]->IsFirstPlay()) << "an empty progress text leaves it unplayed";
    EXPECT_EQ(list[0]->TotalEventPoint, 420) << "the points sit on the first mission";
    EXPECT_EQ(list[1]->TotalEventPoint, 0);
    EXPECT_EQ(list[2]->AreaId, 101);
    EXPECT_TRUE(list[2]->IsCompleteHard) << "the hard record goes to area + 100";
    EXPECT_EQ(list[2]->StepNumClearHard, 2);
    EXPECT_TRUE(list[2]->IsHard);
    EXPECT_FALSE(list[0]->IsCompleteHard);
    EXPECT_EQ(list[0]->ProgressNow, 0) << "mission 1 of area 1 is first in list order: it took the entry";
    EXPECT_EQ(list[2]->ProgressNow, 0);
}

TEST_F(EventTowerMissionsTest, TheCurrentMissionByMissionAndAreaHardAddingAHundred) {
    EventTowerMissions set;
    set.CreateMissionList(prepare({}));
    EXPECT_EQ(set.CurrentMission(), nullptr) << "nothing chosen yet";
    // The normal area id is passed together with the hard flag, so 1 becomes 101. Mission 1 exists
    // in both areas, so the mission id alone would not tell them apart.
    set.UpdateCurrentMission(1, 1, true);
    ASSERT_NE(set.CurrentMission(), nullptr);
    EXPECT_EQ(set.CurrentMission()->AreaId, 101);
    set.UpdateCurrentMission(2, 1, false);
    EXPECT_EQ(set.CurrentIndex, 1);
    set.CreateMissionList(prepare({}));
    EXPECT_EQ(set.CurrentIndex, 1) << "a prepare keeps the index";
    // Mission 2 exists, but not in area 2. A failed search drops the earlier choice instead of
    // keeping index 1.
    set.UpdateCurrentMission(2, 2, false);
    EXPECT_EQ(set.CurrentIndex, -1);
    EXPECT_EQ(set.CurrentMission(), nullptr) << "no match, no current mission";
}

TEST_F(EventTowerMissionsTest, NextMissionStopsAtTheLast) {
    EventTowerMissions set;
    set.CreateMissionList(prepare({}));
    // Starts at index 1 of 0 to 2, so one move succeeds and the next has nowhere to go.
    set.UpdateCurrentMission(2, 1, false);
    set.IsClear = true;
    set.MissionCount = 7;
    EXPECT_TRUE(set.NextMission());
    EXPECT_EQ(set.CurrentIndex, 2);
    EXPECT_FALSE(set.IsClear);
    EXPECT_EQ(set.MissionCount, 0);
    // The successful move has just reset the flag, so it is set again to show that a refused move
    // leaves it alone.
    set.IsClear = true;
    EXPECT_FALSE(set.NextMission()) << "the last mission";
    EXPECT_EQ(set.CurrentIndex, 2);
    EXPECT_TRUE(set.IsClear) << "unchanged";
}

TEST_F(EventTowerMissionsTest, TheEndAnswerIsKeptUntilPoppedWithClearing) {
    EventTowerMissions set;
    set.CreateMissionList(prepare({}));
    set.UpdateCurrentMission(1, 1, false);
    // Taken before the answer is applied; a later copy would already carry the clear and show no
    // change.
    const auto before = set.Clone();
    Tower answer;
    answer.missionId = 1;
    answer.stage.missionProgress = 1500;
    // A cleared step in this list marks the set as clear, with the progress of 1500 becoming its
    // count.
    answer.stage.clearStepList = std::vector<std::int32_t>{1};
    set.SetClearInfo(answer);
    EXPECT_TRUE(set.IsClear);
    EXPECT_EQ(set.MissionCount, 1500);
    EXPECT_FALSE(before->IsClear) << "the copy keeps the state before the play";
    EXPECT_EQ(&before->EventMissionList(), &set.EventMissionList()) << "and shares the missions";
    int cleared = 0;
    set.CheckClear(before.get(), [&cleared] { ++cleared; });
    // Without an earlier state there is nothing to compare, so the callback must not run and the
    // counter stays at 1.
    set.CheckClear(nullptr, [&cleared] { ++cleared; });
    EXPECT_EQ(cleared, 1);

    ASSERT_TRUE(set.PopResponse(false));
    ASSERT_TRUE(set.PopResponse(false)) << "reading does not take it";
    EXPECT_EQ(set.PopResponse(true)->stage.missionProgress, 1500);
    EXPECT_FALSE(set.HasResponse());

    // The answer still lists step 1 as cleared; the notice is the one field changed, and it
    // outweighs the step.
    answer.stage.isAreaCompleteShow = true;
    set.SetClearInfo(answer);
    EXPECT_FALSE(set.IsClear) << "an area-complete notice still to show is no step clear";
}

TEST_F(EventTowerMissionsTest, TheClearLevelAtEachBorder) {
    EventTowerMissions set;
    set.CreateMissionList(prepare({}));
    const EventTowerMission& mission = *set.EventMissionList()[0];
    struct Case {
        std::uint64_t value;
        Level level;
    };
    // Borders are inclusive: 999 is still None and 1000 is First. The last case is the largest
    // unsigned 64-bit value, which would become -1 in a signed comparison and fall back to None.
    for (const Case& border : {Case{0, Level::None}, Case{999, Level::None}, Case{1000, Level::First},
                               Case{4999, Level::First}, Case{5000, Level::Second}, Case{19999, Level::Second},
                               Case{20000, Level::Third}, Case{~0ULL, Level::Third}}) {
        EXPECT_EQ(mission.GetClearLevel(border.value), border.level) << border.value;
    }

    // Built straight from a row, without the tables. The removed steps need 0, which any value
    // would satisfy, so 999 giving None shows that the first goal still has to be reached.
    EventMissionTowerMst oneStep = towerRow(9, 2, 1);
    oneStep.actionTarget2.clear();
    oneStep.actionTarget3.clear();
    const auto single = EventTowerMission::FromMst(oneStep);
    EXPECT_EQ(single->NecessaryCount2, 0);
    EXPECT_EQ(single->GetClearLevel(1000), Level::Third) << "a single step reaches the third at once";
    EXPECT_EQ(single->GetClearLevel(999), Level::None);
    EXPECT_EQ(single->StepComment2(), "") << "no second step";
}

TEST_F(EventTowerMissionsTest, StepCommentsInTheGoalsWords) {
    struct Case {
        const char* target;
        std::int64_t value;
        const char* comment;
    };
    // The key inside "value" chooses the wording, while the number printed is the one passed in,
    // not the 1 in the target. Scores switch to grouped form at 10,000. The key "chain" has no
    // wording here, so the result is the bare number without even the row's comment around it.
    for (const Case& step : {
             Case{R"({"value":{"score":1}})", 9999, "goal 9999MissionData_0004"},
             Case{R"({"value":{"score":1}})", 10000, "goal 1MissionData_0009MissionData_0004"},
             Case{R"({"value":{"gold":1}})", 30, "goal 30Puzzle_0004"},
             Case{R"({"value":{"combo":1}})", 12, "goal 12PuzzleAction_0003"},
             Case{R"({"value":{"skill":1}})", 3, "goal 3MissionData_0006"},
             Case{R"({"value":{"bombAll":1}})", 4, "goal 4MissionData_0007"},
             Case{R"({"value":{"chain":1}})", 25, "25"},
         }) {
        EventMissionTowerMst row = towerRow(9, 2, 1);
        row.actionTarget1 = step.target;
        EXPECT_EQ(EventTowerMission::FromMst(row)->GetFormattedComment(step.value), step.comment) << step.target;
    }
}

TEST_F(EventTowerMissionsTest, LargeNumbersInFourDigitGroupsWithTheirWords) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The value is split into groups of four digits from the right. 123,456,789 becomes 1, 2345
    // and 6789, and the lowest group is left out once a higher one exists. A zero middle group is
    // printed as 0000 without its word, as for 100,000,000. The top group is not split further,
    // hence 123456 in the last case, and a negative value leaves just the closing word.
    for (const Case& number : {
             Case{123'456'789, "1MissionData_00082345MissionData_0009MissionData_0004"},
             Case{1'500'000, "150MissionData_0009MissionData_0004"},
             Case{100'000'000, "1MissionData_00080000MissionData_0004"},
             Case{0, "0MissionData_0004"},
             Case{-5, "MissionData_0004"},
             Case{12'345'678'901'234, "123456MissionData_00087890MissionData_0009MissionData_0004"},
         }) {
        EXPECT_EQ(EventTowerMission::toKansuji(number.value), number.text) << number.value;
    }
}

TEST_F(EventTowerMissionsTest, TheLastStepsRewardAndTheEventsWindow) {
    RewardMst reward;
    reward.primaryKey = 1;
    reward.rewardId = 40;
    // Matches the rewardId3 that towerRow sets; the primary key plays no part in the match.
    reward.itemMstId = 8;
    reward.num = 3;
    Fill(MasterDBManager::Instance().Get<RewardMstTable>(), std::vector<RewardMst>{reward});
    EventCycleMst cycle;
    cycle.eventCycleMstId = 1;
    cycle.eventId = 5;
    cycle.eventStartTime = hoursFromNow(-1);
    cycle.eventEndTime = hoursFromNow(3);
    Fill(EventMasterTables::Current().eventCycles, std::vector<EventCycleMst>{cycle});

    EventTowerMissions set;
    set.CreateMissionList(prepare({}));
    // The event's cycle is already filled at this point, so the minimum value comes from the
    // missing current mission and not from a missing window.
    EXPECT_EQ(set.GetEndTime(), Solvane::DateTime::MinValue()) << "no current mission";
    set.UpdateCurrentMission(1, 1, false);
    EXPECT_EQ(set.CurrentMission()->ItemMstId(), 8);
    EXPECT_EQ(set.CurrentMission()->ItemCount(), 3);
    // The window is compared with newly computed times, so this holds as long as hoursFromNow
    // gives the same value for the same offset throughout the test.
    EXPECT_EQ(set.GetStartTime(), hoursFromNow(-1));
    EXPECT_EQ(set.GetEndTime(), hoursFromNow(3));
}

}  // namespace
}  // namespace EventTowerMissionsTests
