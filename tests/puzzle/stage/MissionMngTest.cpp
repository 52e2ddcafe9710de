/*
 * Checks how puzzle missions take progress from play events, which level they reach and when an
 * encore is offered. Events go through the shared MissionMng by mission key to plain items or to
 * three-step tower missions. Track has to register a mission before Feed can reach it. Plain items
 * share one key here, so a test that swaps them empties the manager first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/missions/MissionItemBaseTower.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "storage/master/EventMasters.h"
#include "support/TestCatalogs.h"

namespace {
namespace MissionMngTests {

using namespace Brevant::Scenes::Puzzle;
using EActionType = MissionBase::EActionType;
using Event = MissionMng::stMissionEventParam;
using Level = MissionItemBase::ClearLevel;

class MissionMngTest : public StageTests::PlacedBoardFixture {
protected:
    // A tower mission's title is its third step's goal text, worded through the game's catalog.
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_CONTENT_DIR "/streaming/locales"};

    // Tracks the mission as the play's stage mission.
    static std::shared_ptr<MissionItemBase> Track(std::shared_ptr<MissionItemBase> mission) {
        // The mission's own key is made the stage mission's key before the mission is registered
        // under it.
        MissionMng::SetMusicMissionKey(mission->Key());
        MissionMng::Instance().RegisterMissionData(mission);
        return mission;
    }

    // Each item gets the key 11, so two of them can't be registered side by side.
    static std::shared_ptr<MissionItemBase> Item(EActionType type, uint64_t target, uint64_t current = 0,
                                                 uint64_t lower = 0) {
        return std::make_shared<MissionItemBase>(11, type, "goal", target, current, lower);
    }

    // Sends one event per value, in order, through the manager and not to the mission itself, so
    // the lookup by key is tested too.
    static void Feed(const std::shared_ptr<MissionItemBase>& mission, EActionType type,
                     const std::vector<uint64_t>& values) {
        for (const uint64_t value : values) {
            MissionMng::Instance().AddProgress(mission->Key(), Event(type, value));
        }
    }

    using TowerRow = Brevant::Data::TypeMap::MasterData::EventMissionTowerMst;

    // A score mission of three steps at 100, 200 and 300.
    static TowerRow ScoreTowerRow() {
        // The mission id 3 becomes the tower mission's key, and the third score, 300, becomes its
        // maximum.
        TowerRow row;
        row.towerMissionMstId = 8;
        row.eventId = 12;
        row.areaId = 1;
        row.missionId = 3;
        row.comment = "reach {0}";
        row.actionTarget1 = R"({"value":{"score":100}})";
        row.actionTarget2 = R"({"value":{"score":200}})";
        row.actionTarget3 = R"({"value":{"score":300}})";
        return row;
    }

    // The row read as the store reads it, standing at 150 with a team that meets its rules.
    static Brevant::App::ClientData::EventTowerMission TowerMission(int32_t step,
                                                                     const TowerRow& row = ScoreTowerRow()) {
        auto mission = Brevant::App::ClientData::EventTowerMission::FromMst(row);
        mission->Step = step;
        // 150 lies between the first step's 100 and the second's 200, so it fits a mission at step
        // 1; tests at other steps set their own count where it matters.
        mission->ProgressNow = 150;
        mission->IsSatisfyLimitation = true;
        return *mission;
    }
};

TEST_F(MissionMngTest, ProgressGrowsByTheRuleOfTheMissionType) {
    auto chains = Track(Item(EActionType::ChainCount, 10, 0, 5));
    // The lower limit is 5, so the 4 is passed over and 5, 6 and 5 add one each, whatever their
    // length.
    Feed(chains, EActionType::ChainCount, {4, 5, 6, 5});
    EXPECT_EQ(chains->CurrentProgress(), 3u);

    MissionMng::Instance().UnRegisterAllMissionData();
    auto combo = Track(Item(EActionType::Combo, 50));
    // A combo mission keeps the best value: 12 stays when 3 follows.
    Feed(combo, EActionType::Combo, {12, 3});
    EXPECT_EQ(combo->CurrentProgress(), 12u);

    MissionMng::Instance().UnRegisterAllMissionData();
    auto score = Track(Item(EActionType::Score, 5000));
    // Scores add up: 904 + 2712 = 3616.
    Feed(score, EActionType::Score, {904, 2712});
    // Events of another type are not this mission's.
    Feed(score, EActionType::Gold, {40});
    EXPECT_EQ(score->CurrentProgress(), 3616u);
}

TEST_F(MissionMngTest, AKeyIsRegisteredOnceAndUnknownKeysAreNone) {
    auto& missions = MissionMng::Instance();
    // The result tells whether the key was taken already: false for the first mission, true for
    // the second, which is turned away so that the Score mission stays.
    EXPECT_FALSE(missions.RegisterMissionData(Item(EActionType::Score, 10)));
    EXPECT_TRUE(missions.RegisterMissionData(Item(EActionType::Gold, 10)));
    EXPECT_EQ(missions.GetMissionData(11)->Type(), EActionType::Score);
    EXPECT_EQ(missions.GetMissionData(12), nullptr);
    EXPECT_EQ(&MissionMng::Instance(), &missions);
}

TEST_F(MissionMngTest, AMissionCompleteBeforeThePlayIsNoFirstClear) {
    // IsFirstClear is settled when the item is made: a count already at its target gives false,
    // one short of it gives true.
    const auto done = Item(EActionType::Score, 100, 100);
    EXPECT_TRUE(done->IsClear());
    EXPECT_FALSE(done->IsFirstClear);
    EXPECT_EQ(done->CurrentLevel(), Level::Third);
    const auto open = Item(EActionType::Score, 100, 99);
    EXPECT_TRUE(open->IsFirstClear);
    EXPECT_EQ(open->CurrentLevel(), Level::None);
    // A target of 0 is met from the start.
    EXPECT_TRUE(Item(EActionType::Score, 0)->IsClear());
}

TEST_F(MissionMngTest, AScoreMissionIsOfferedTheEncoreFromSeventyPercentToJustShort) {
    // Each row holds the count, the costume figure, the item flag and the expected offer, against
    // a target of 10,000. The offer starts at 7,000 and ends once the target is met. The last row
    // fits 5,000 at 140 percent, which is 7,000; the row before it gets there from 6,364 with the
    // item.
    const std::vector<std::tuple<uint64_t, uint64_t, bool, bool>> table{
        {6999, 100, false, false},  {7000, 100, false, true}, {9999, 100, false, true},
        {10000, 100, false, false}, {6364, 100, true, true},  {5000, 140, false, true},
    };
    for (const auto& [current, costume, item, offered] : table) {
        EXPECT_EQ(
            MissionItemBase::IsMissionEncore(EActionType::Score, 0, current, 10000, item, costume, false),
            offered)
            << current << " " << costume;
    }
    // 8,000 lies within the range, so it is the last argument alone that refuses the offer.
    EXPECT_FALSE(MissionItemBase::IsMissionEncore(EActionType::Score, 0, 8000, 10000, false, 100, true));
}

TEST_F(MissionMngTest, ABombCountsForTheMissionsThatCountItsKind) {
    using Bomb = BlockItem::E_BombType;
    const std::vector<std::tuple<EActionType, Bomb, bool>> table{
        {EActionType::BombAll, Bomb::eTime, true},  {EActionType::EraseAll, Bomb::eNormal, true},
        {EActionType::BombGold, Bomb::eCoin, true}, {EActionType::BombGold, Bomb::eTime, false},
        {EActionType::BombTime, Bomb::eTime, true}, {EActionType::BombScore, Bomb::eScore, true},
        {EActionType::Score, Bomb::eScore, false},
    };
    // CreateBomb needs a board to put the bombs on.
    NewBoard();
    for (const auto& [type, kind, counts] : table) {
        // Without this the first row's mission would keep the key 11 and the later ones would be
        // turned away.
        MissionMng::Instance().UnRegisterAllMissionData();
        Track(Item(type, 10));
        BlockItem* bomb = board_->CreateBomb(Engine::Vec2{0.0f, 0.0f}, kind, false);
        std::vector<Event> heard;
        // The callback receives the event instead of the mission, so the test sees its type and
        // value. The event carries the type of the tracked mission, not that of the bomb, with a
        // value of 1 for one bomb.
        MissionMng::NoticeBombMission(*bomb, [&heard](const Event& event) { heard.push_back(event); });
        ASSERT_EQ(heard.size(), counts ? 1u : 0u) << static_cast<int>(type);
        if (counts) {
            EXPECT_EQ(heard[0].type, type);
            EXPECT_EQ(heard[0].value, 1u);
        }
    }
}

TEST_F(MissionMngTest, ATowerMissionPassingItsThirdCountAtOnceReachesThird) {
    auto tower = std::make_shared<MissionItemBase::Tower>(TowerMission(1));
    EXPECT_EQ(tower->Key(), 3u);
    EXPECT_EQ(tower->Type(), EActionType::Score);
    EXPECT_EQ(tower->ProgressMax(), 300u);
    EXPECT_EQ(tower->MissionTitle(), tower->data.StepComment3());
    EXPECT_NE(tower->MissionTitle().find("300"), std::string::npos) << "the third step's goal";
    EXPECT_EQ(tower->CurrentProgress(), 150u);
    EXPECT_EQ(tower->CurrentLevel(), Level::First);
    EXPECT_TRUE(tower->IsFirstClear);
    Track(tower);
    // 150 + 400 = 550 passes both 200 and 300 in a single event, so the level goes from First to
    // Third without stopping at Second.
    Feed(tower, EActionType::Score, {400});
    EXPECT_EQ(tower->CurrentLevel(), Level::Third);
    EXPECT_TRUE(tower->IsClear());
    // With the third step reached there is no step left to offer an encore for.
    EXPECT_FALSE(tower->IsEncore(false, 100));
}

TEST_F(MissionMngTest, ATowerMissionCountsOnlyForATeamThatMeetsItsRules) {
    auto mission = TowerMission(0);
    mission.IsSatisfyLimitation = false;
    MissionItemBase::Tower tower(mission);
    // The mission is called directly, without the manager. The 500 are dropped, and the level
    // stays None at step 0 although the stored 150 is past the first step's 100.
    tower.AddProgress(500);
    EXPECT_EQ(tower.CurrentProgress(), 150u);
    EXPECT_EQ(tower.CurrentLevel(), Level::None);
}

TEST_F(MissionMngTest, ATowerEncoreLooksAtEveryStepNotYetReached) {
    // At 150 of step counts 100, 200, 300: 70 % of 200 is 140, so the second step is within reach.
    MissionItemBase::Tower tower(TowerMission(1));
    EXPECT_TRUE(tower.IsEncore(false, 100));
    auto far = TowerMission(0);
    // 70 % of the nearest step, 100, is 70, so a count of 10 is out of reach of every step.
    far.ProgressNow = 10;
    EXPECT_FALSE(MissionItemBase::Tower(far).IsEncore(false, 100));
    // A mission counted per play starts from nothing, a finished one from its last count.
    far.PeriodCount = static_cast<int32_t>(Brevant::App::ClientData::Mission::MissionWraper::PeriodType::Play);
    EXPECT_EQ(MissionItemBase::Tower(far).CurrentProgress(), 0u);
    // Step 3 wins over the stored 150: the mission stands at the third step's 300.
    EXPECT_EQ(MissionItemBase::Tower(TowerMission(3)).CurrentProgress(), 300u);
}

TEST_F(MissionMngTest, ATowerChainMissionCountsOnlyChainsOfItsFirstStepsLength) {
    TowerRow row = ScoreTowerRow();
    row.actionTarget1 = R"({"value":{"chainCount":{"chain":5,"count":2}}})";
    row.actionTarget2 = R"({"value":{"chainCount":{"chain":5,"count":4}}})";
    row.actionTarget3 = R"({"value":{"chainCount":{"chain":5,"count":6}}})";
    auto mission = TowerMission(0, row);
    // The helper's 150 would already be past the counts 2, 4 and 6, so the mission starts from 0.
    mission.ProgressNow = 0;
    auto tower = Track(std::make_shared<MissionItemBase::Tower>(mission));
    EXPECT_EQ(tower->Type(), EActionType::ChainCount);
    EXPECT_EQ(tower->LowerLimit, 5u);
    // The chain of 4 is too short; 5 and 7 add one each, and 2 is the first step's count.
    Feed(tower, EActionType::ChainCount, {4, 5, 7});
    EXPECT_EQ(tower->CurrentProgress(), 2u);
    EXPECT_EQ(tower->CurrentLevel(), Level::First);
}

}  // namespace MissionMngTests
}  // namespace
