/*
 * Fills small master tables, builds daily missions from server records and checks the targets,
 * progress, texts and day-level state that come out. A mission's target is joined from two tables,
 * a standard value and a factor for its position, so nearly every expected number here depends on
 * the rows the fixture fills before each test. Single missions are built through a helper, while
 * the set tests hand three records to DailyMissions and follow which one is current as rewards are
 * taken and results arrive. The last test pins down what a copy keeps and what it drops.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TestCatalogs.h"
#include "player/UserFixture.h"
#include "player/missions/DailyMission.h"
#include "player/missions/DailyMissions.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"

namespace DailyMissionTests {
namespace {

using namespace Brevant::App::ClientData::Mission;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::MasterDBManager;
using Record = DailyMission::DailyRecord;

// One number serves as both the row key and the mission id. The empty default for contents is
// itself a case, since a row without contents takes its description from the catalog.
MissionDailyMst dailyRow(std::int32_t missionId, std::string counter, std::string contents = "") {
    MissionDailyMst row;
    row.missionDailyMstId = missionId;
    row.missionId = missionId;
    row.actionTarget = std::move(counter);
    row.contents = std::move(contents);
    return row;
}

// Positions count from 1 while a mission's index counts from 0, so index 0 reads the row named
// "dailyMission1". The factor is stored as text, as configData is a string.
BrevantConfigMst factorRow(std::int32_t position, std::int32_t factor) {
    BrevantConfigMst row;
    row.brevantConfigMstId = position;
    row.configName = "dailyMission" + std::to_string(position);
    row.configData = std::to_string(factor);
    return row;
}

std::shared_ptr<DailyMission> daily(Record record, std::int32_t index) {
    return std::make_shared<DailyMission>(std::make_shared<Record>(std::move(record)), index);
}

// Daily missions 1 (gold), 2 (score) and 3 (combo); the standard values of stars 0 to 9 are 100 gold and
// 5,000 points, the band's second row (a change campaign's pick 1) 1,000 gold. The positions' factors are
// 1, 2 and 3.
class DailyMissionTest : public PlayerTests::UserFixture {
protected:
    // The base fixture goes first, then the rows, then the catalogs; TearDown undoes this in
    // reverse.
    void SetUp() override {
        UserFixture::SetUp();
        auto& tables = MissionMasterTables::Current();
        Fill(tables.dailyMissions, std::vector<MissionDailyMst>{dailyRow(1, "gold", "Collect %s gold, %s!"),
                                                                dailyRow(2, "score"), dailyRow(3, "combo")});
        MissionDailyStandardValueMst standard;
        standard.missionDailyStandardValueMstId = 1;
        standard.starMax = 9;
        standard.gold = 100;
        standard.score = 5000;
        // Copying the first row keeps the star band and the score identical, so key and gold are
        // the only differences and a target of 1,000 can come from nowhere but this row.
        MissionDailyStandardValueMst picked = standard;
        picked.missionDailyStandardValueMstId = 2;
        picked.gold = 1000;
        Fill(tables.dailyStandardValues, std::vector<MissionDailyStandardValueMst>{standard, picked});
        // factors() is virtual and is called from SetUp, not from a constructor, so a derived
        // fixture's override is already in effect and can change the configuration without
        // repeating this setup.
        Fill(MasterDBManager::Instance().Get<BrevantConfigMstTable>(), factors());
        catalogs.emplace(BREVANT_TEST_PLAYER_LOCALES_DIR);
    }
    void TearDown() override {
        catalogs.reset();
        UserFixture::TearDown();
    }

    virtual std::vector<BrevantConfigMst> factors() const { return {factorRow(1, 1), factorRow(2, 2), factorRow(3, 3)}; }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

// The configuration lacks the third position's factor.
class DailyMissionWithoutThirdFactorTest : public DailyMissionTest {
protected:
    std::vector<BrevantConfigMst> factors() const override { return {factorRow(1, 1), factorRow(2, 2)}; }
};

TEST_F(DailyMissionTest, TheTargetIsTheStandardTimesThePositionsFactor) {
    // With 100 gold as the standard, indexes 0, 1 and 2 give 100, 200 and 300.
    for (std::int32_t index : {0, 1, 2}) {
        EXPECT_EQ(daily({.missionId = 1}, index)->ProgressMax(), 100 * (index + 1)) << index;
    }
    const Record changed{.missionId = 1, .dailyCampaign = {.type = 3, .value = 1}};
    EXPECT_EQ(daily(changed, 0)->ProgressMax(), 1000) << "a change campaign picks the band's row";
    // Both placeholders in the contents receive the same target, 100.
    EXPECT_EQ(daily({.missionId = 1}, 0)->Description(), "Collect 100 gold, 100!");
    EXPECT_EQ(daily({.missionId = 2}, 0)->Description(), "MissionData_0001") << "no contents";
}

TEST_F(DailyMissionWithoutThirdFactorTest, AMissingFactorRowGivesATargetOfZeroAndAComplete) {
    // Index 2 looks for position 3, which has no row here, so the target is 0 and a progress of 0
    // already reaches it.
    const auto third = daily({.missionId = 1, .actionData = "0"}, 2);
    EXPECT_EQ(third->ProgressMax(), 0);
    EXPECT_TRUE(third->IsComplete());
    EXPECT_EQ(third->PreviousProgressRate(), 1.0F) << "no division by zero";
    // The gap stays local to its position: index 1 still finds factor 2 and gives 100 x 2 = 200.
    EXPECT_EQ(daily({.missionId = 1}, 1)->ProgressMax(), 200);
}

TEST_F(DailyMissionTest, ProgressIsTheFirstDigitRunAtMostTheTarget) {
    struct Case {
        const char* text;
        std::int64_t progress;
    };
    // Reading stops at the first character that is not a digit, so "12,345" gives 12 and "99/100"
    // gives 99. Text without digits gives 0, and 250 is cut to the target of 100 at index 0.
    for (const Case& text : {Case{"12,345", 12}, Case{"none", 0}, Case{"", 0}, Case{"99/100", 99}, Case{"250", 100}}) {
        EXPECT_EQ(daily({.missionId = 1, .actionData = text.text}, 0)->ProgressCurrent(), text.progress) << text.text;
    }
}

TEST_F(DailyMissionTest, ProgressTextsInTheKindsUnits) {
    const auto score = daily({.missionId = 2}, 0);
    // The unit changes exactly at 10,000. From there the value is divided by 10,000 and the rest
    // dropped, so 25,000 shows as 2.
    EXPECT_EQ(score->GetTextProgress(9999), "9999MissionData_0004");
    EXPECT_EQ(score->GetTextProgress(10000), "1MissionData_0003");
    EXPECT_EQ(score->GetTextProgress(25000), "2MissionData_0003");
    EXPECT_EQ(daily({.missionId = 1}, 0)->GetTextProgress(30), "30MissionData_0005");
    EXPECT_EQ(daily({.missionId = 3}, 0)->GetTextProgress(7), "7") << "no goal's kind, no unit";

    EXPECT_EQ(daily({.missionId = 2, .actionData = "2500"}, 0)->GetTextProgress(), "2500MissionData_0004 / 5000点")
        << "a target below 10,000";
    // Each side picks its unit by its own size: 2,500 stays in single points although the target
    // beside it is shown in ten thousands.
    EXPECT_EQ(daily({.missionId = 2, .actionData = "2500"}, 1)->GetTextProgress(), "2500MissionData_0004 / 1万点")
        << "a target of 10,000 (5,000 x 2) in ten thousands";
    // The target is 5,000 x 3 = 15,000, so the progress of 25,000 is first cut to 15,000 and then
    // shown as a whole 1. The target keeps its decimal and shows as 1.5.
    EXPECT_EQ(daily({.missionId = 2, .actionData = "25000"}, 2)->GetTextProgress(), "1MissionData_0003 / 1.5万点");
    EXPECT_EQ(daily({.missionId = 1, .actionData = "8"}, 0)->GetTextProgress(), "8MissionData_0005 / 100G");
}

TEST_F(DailyMissionTest, AServerClearIsCompleteAndTakenAndNeverCurrent) {
    // The same mission at three positions has targets 100, 200 and 300. The first is 3 of 100 but
    // cleared by the server, the second is exactly at 200, and the third is 5 of 300, which makes
    // two clears.
    DailyMissions day(std::vector<Record>{{.missionId = 1, .actionData = "3", .isClear = true},
                                          {.missionId = 1, .actionData = "200"},
                                          {.missionId = 1, .actionData = "5"}});
    const auto first = day.GetMission(0);
    EXPECT_TRUE(first->IsComplete()) << "below its target";
    EXPECT_TRUE(first->IsReceivedReward());
    EXPECT_EQ(day.ClearCount, 2);
    EXPECT_EQ(day.CurrentDailyMission(), day.GetMission(1)) << "complete, its reward not taken";
    // Taking the reward, not reaching the target, is what moves the current mission on; the third
    // becomes current while still incomplete.
    day.GetMission(1)->SetReceivedReward(true);
    EXPECT_EQ(day.CurrentDailyMission(), day.GetMission(2));
    EXPECT_EQ(day.GetMission(3), nullptr);
    EXPECT_EQ(day.GetMission(-1), nullptr);
}

TEST_F(DailyMissionTest, AllCompleteAndTakenLeavesNoCurrentMission) {
    DailyMissions day(std::vector<Record>{{.missionId = 1, .isClear = true},
                                          {.missionId = 1, .isClear = true},
                                          {.missionId = 1, .isClear = true}});
    EXPECT_TRUE(day.IsCompleteAll());
    EXPECT_EQ(day.CurrentDailyMission(), nullptr);
    EXPECT_EQ(day.ProgressCurrent(), 0);
    // With no current mission there is nowhere to write the 9, so the call must leave the missions
    // alone instead of failing.
    day.SetProgressCurrent(9);
    EXPECT_EQ(day.GetMission(0)->ProgressCurrent(), 0) << "nothing written";

    DailyMissions missing(std::nullopt);
    EXPECT_EQ(missing.missions.size(), 3u) << "three empty missions without records";
}

TEST_F(DailyMissionTest, AResultUpdatesOnlyTheFirstUntakenMissionItNames) {
    DailyMissions day(std::vector<Record>{{.missionId = 1, .isClear = true},
                                          {.missionId = 1, .actionData = "10"},
                                          {.missionId = 1, .actionData = "20"}});
    // Mission 1 is named by all three, so the taken one is skipped and the next gets the result.
    // The value 150 fits under the second position's target of 200; a target of 100 would have cut
    // it.
    day.UpdateResult({{.actionData = "150", .missionId = 1}});
    EXPECT_EQ(day.GetMission(0)->ProgressCurrent(), 0) << "its reward was taken";
    EXPECT_EQ(day.GetMission(1)->ProgressCurrent(), 150);
    EXPECT_EQ(day.GetMission(2)->ProgressCurrent(), 20) << "one mission per call";
    // Mission 3 is not in this day's set. Had the result been applied anyway, the 150 would have
    // dropped to 1.
    day.UpdateResult({{.actionData = "1", .missionId = 3}});
    EXPECT_EQ(day.GetMission(1)->ProgressCurrent(), 150) << "no mission of that id";
}

TEST_F(DailyMissionTest, ACopyReadsItsProgressFromTheServerRecord) {
    // Index 1 gives a target of 200, so neither 40 nor 90 is cut and the two sources of progress
    // can be told apart.
    const auto mission = daily({.missionId = 1, .actionData = "40"}, 1);
    mission->UpdateGameResult({.actionData = "90", .missionId = 1});
    mission->SavePreviousProgress();
    // The cast has no runtime check; it relies on Clone giving back a DailyMission.
    const auto copy = std::static_pointer_cast<DailyMission>(mission->Clone());
    EXPECT_EQ(copy->ProgressCurrent(), 40) << "the server's record, not the result";
    EXPECT_EQ(copy->PreviousProgress(), 0);
    EXPECT_EQ(copy->Index(), 1);
    EXPECT_EQ(copy->ProgressMax(), 200);

    // A mission can also start from a play result. It then takes its progress from that result and
    // carries no server clear.
    const DailyMission fromResult(DailyMission::ResultDaily{.actionData = "70", .missionId = 1}, 0);
    EXPECT_EQ(fromResult.ProgressCurrent(), 70);
    EXPECT_FALSE(fromResult.IsServerClear());
}

}  // namespace
}  // namespace DailyMissionTests
