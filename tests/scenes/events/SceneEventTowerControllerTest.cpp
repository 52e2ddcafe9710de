#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "player/prefs/TowerEventOption.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ItemMasters.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace TowerPageTests {

using AreaComp = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerAreaCompController;
using Brevant::App::ClientData::Prefs::TowerEventOption;
using Brevant::Core::Manager::KvsManager;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;
using Tower = Brevant::Data::TypeMap::GameResult::EventData::Tower;

// The pre-game on the running tower event 7: normal area 1 holds missions 1 to 3, area 2 missions 51
// and 52, hard area 1 missions 151 and 152; steps as each test sets them.
class SceneEventTowerControllerTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        macaronEvent("タワーの星");
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<EventMissionTowerMst> rows;
        for (const auto& [areaId, missionId] : {std::tuple{1, 1}, std::tuple{1, 2}, std::tuple{1, 3},
                                                std::tuple{2, 51}, std::tuple{2, 52}, std::tuple{101, 151},
                                                std::tuple{101, 152}}) {
            EventMissionTowerMst row;
            row.towerMissionMstId = missionId;
            row.eventId = 7;
            row.areaId = areaId;
            row.missionId = missionId;
            rows.push_back(row);
        }
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<EventMissionTowerMstTable>();
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table] { return table.GetCount() == 7; }));
        Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes prepared;
        (*(prepared.getHoldingEventTower =
               Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes::Parameter{}))
            .eventId = 7;
        tower().CreateMissionList(prepared);
        ASSERT_EQ(tower().EventMissionList().size(), 7u);
    }
    static Brevant::App::ClientData::EventTowerMissions& tower() { return data().GetMissions().EventTower(); }
    static void steps(const std::vector<std::int32_t>& each) {
        for (std::size_t i = 0; i < each.size(); ++i) {
            tower().EventMissionList()[i]->Step = each[i];
        }
    }
    static Brevant::Scenes::PreGame::Event::Tower::SceneEventTowerController* page() {
        ScenePreGameController* controller =
            open(PreGameArgs::CreateTowerEventPage(stage(), nullptr, GameMode::Tower, nullptr, false));
        EXPECT_TRUE(controller && until([controller] { return bool(controller->eventTowerController); }));
        return controller ? controller->eventTowerController.Get() : nullptr;
    }
    static std::vector<AreaComp*> areaCompPopups() {
        return Engine::SceneObject::FindComponentsOfType<AreaComp>();
    }
    template <class Table, class Row>
    static void fill(std::vector<Row> rows) {
        const auto count = rows.size();
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, count] { return table.GetCount() == static_cast<int>(count); }));
    }
    // Event 7 pays 10 jewels at 100, the card 4001 at 200 and 30 jewels at 300, each row shown from long
    // ago; the reward 74 is the card 4002, paid by mission 2's third step.
    static void rewards() {
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<TowerRewardMst> thresholds;
        std::vector<RewardMst> paid;
        for (const auto& [key, countStart, itemMstId, cardMstId] :
             {std::tuple{1, 100, 2, std::int64_t{0}}, std::tuple{2, 200, 0, std::int64_t{4001}},
              std::tuple{3, 300, 2, std::int64_t{0}}, std::tuple{4, 0, 0, std::int64_t{4002}}}) {
            if (countStart > 0) {
                TowerRewardMst row;
                row.towerRewardMstId = key;
                row.eventId = 7;
                row.countStart = countStart;
                row.rewardId = 70 + key;
                row.startTime = longAgo;
                row.endTime = farAhead;
                thresholds.push_back(row);
            }
            RewardMst line;
            line.primaryKey = key;
            line.rewardId = 70 + key;
            line.itemMstId = itemMstId;
            line.cardMstId = cardMstId;
            line.num = countStart > 0 ? countStart / 10 : 1;
            paid.push_back(line);
        }
        fill<TowerRewardMstTable>(thresholds);
        fill<RewardMstTable>(paid);
        ItemMst jewel;
        jewel.itemMstId = 2;
        jewel.itemName = "ジュエル";
        fill<ItemMstTable>(std::vector<ItemMst>{jewel});
        CardMst card;
        card.cardMstId = 4001;
        card.cardName = "星の歌い手";
        fill<CardMstTable>(std::vector<CardMst>{card});
    }
    template <class Row>
    static std::vector<std::string> shown(Engine::Ref<Engine::TextWidget> Row::*text) {
        std::vector<std::string> texts;
        for (Row* row : Engine::SceneObject::FindComponentsOfType<Row>()) {
            if (row->GetSceneObject()->ActiveInHierarchy() && (row->*text)) {
                texts.push_back((row->*text)->Text());
            }
        }
        return texts;
    }
};

TEST_F(SceneEventTowerControllerTest, AnOlderEventsChoiceIsClearedAndTheFirstAreaPressSavesTheNewOne) {
    TowerEventOption older;
    older.EventId = 6;
    older.LastPlayedAreaId = 2;
    older.LastPlayedMissionId = 52;
    older.LastPlayedMissionIdArea2 = 52;
    older.IsInit = true;
    KvsManager::Instance().SetData(older);
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->GetSelectMissionId(), 1) << "area 1, normal, mission 1";
    EXPECT_EQ(tower->PageData().towerViewAreaData.AreaNo, 1);
    EXPECT_FALSE(tower->PageData().towerViewAreaData.isHard);
    EXPECT_FALSE(KvsManager::Instance().GetDataSync<TowerEventOption>()) << "nothing saved before a press";

    bool risen = false;
    tower->OnClickAreaButton(2, false, [&risen] { risen = true; });
    EXPECT_TRUE(risen);
    EXPECT_EQ(tower->GetSelectMissionId(), 51) << "the older event's 52 is gone";
    const auto saved = KvsManager::Instance().GetDataSync<TowerEventOption>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EventId, 7);
    EXPECT_EQ(saved->LastPlayedAreaId, 2);
    EXPECT_EQ(saved->LastPlayedMissionId, 51);

    tower->OnSelectMission(2, false, 52);
    EXPECT_EQ(tower->GetSelectMissionId(), 52);
    EXPECT_EQ(tower->GetTowerEventOption().LastPlayedMissionId, 52);
    tower->OnClickHardMode(true, 1, nullptr);
    EXPECT_EQ(tower->GetSelectMissionId(), 151);
    EXPECT_TRUE(tower->GetTowerEventOption().IsHard);
}

TEST_F(SceneEventTowerControllerTest, AnAreaCompletedShowsItsPopupOnceWithTheNoteOnlyAfterANormalArea) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "normal");
        TowerEventOption chosen;
        chosen.EventId = 7;
        chosen.SetTowerEventOption(1, hard ? 151 : 1, hard);
        Tower played;
        played.stage.isAreaComplete = true;
        played.stage.completeItemMstId = 3;
        played.stage.completeItemNum = 50;
        played.stage.completeItemName = "ジュエル";
        tower().SetClearInfo(played);
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(until([] { return !areaCompPopups().empty(); }));
        AreaComp* popup = areaCompPopups().front();
        EXPECT_EQ(popup->view->textItemName->Text(), "ジュエル ×50");
        EXPECT_EQ(popup->view->textAddMission->Enabled(), !hard);
        EXPECT_FALSE(tower().PopResponse(false)->stage.isAreaComplete) << "consumed";
        EXPECT_TRUE(tower().PopResponse(false)->stage.isAreaCompleteShow);
        popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
        ASSERT_TRUE(until([] { return areaCompPopups().empty(); }));

        ASSERT_NE(page(), nullptr);
        Engine::Loop::StepFrames(5, 1.0f / 60.0f);
        EXPECT_TRUE(areaCompPopups().empty()) << "a page opened again does not show it twice";
    }
}

TEST_F(SceneEventTowerControllerTest, OnlyAThirdStepClearedMovesTheMarkerOn) {
    steps({3, 3, 1, 0, 0, 0, 0});
    for (const auto& [cleared, shown] : {std::tuple{2, 1}, std::tuple{3, 3}}) {
        SCOPED_TRACE(cleared);
        TowerEventOption chosen;
        chosen.EventId = 7;
        chosen.SetTowerEventOption(1, 1, false);
        Tower played;
        played.stage.clearStepList = std::vector<std::int32_t>{1, cleared};
        tower().SetClearInfo(played);
        auto* tower = page();
        ASSERT_NE(tower, nullptr);
        ASSERT_TRUE(until([tower, expected = shown] { return tower->GetSelectMissionId() == expected; }));
        Engine::Loop::StepFrames(3, 1.0f / 60.0f);
        EXPECT_EQ(tower->GetSelectMissionId(), shown) << "past the complete mission 2";
        EXPECT_TRUE(SceneEventTowerControllerTest::tower().PopResponse(false)->stage.clearStepList->empty());
    }
}

using PointRewardGet = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventPointRewardGetController;
using RewardList = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardController;
using ClearTarget = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetController;

TEST_F(SceneEventTowerControllerTest, ThePointRewardsAPlayReachedShowOnceWithTheCardsName) {
    rewards();
    for (const auto& mission : tower().EventMissionList()) {
        mission->SetTotalEventPoint(300);
    }
    data().BeforeTotalEventPoint = 150;
    data().TotalEventPoint = 300;
    data().IsTowerRewardShow = true;
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<PointRewardGet>().empty(); }));
    EXPECT_FALSE(data().IsTowerRewardShow) << "lowered as it opens";
    using Row = PointRewardGet::Row;
    ASSERT_TRUE(until([] { return shown(&Row::textPointNum).size() == 2; }));
    EXPECT_EQ(shown(&Row::textPointNum), (std::vector<std::string>{"200pt", "300pt"}));
    EXPECT_EQ(shown(&Row::textItemName), (std::vector<std::string>{"星の歌い手", "ジュエル"}));
    EXPECT_EQ(shown(&Row::textItemNum), (std::vector<std::string>{"×20", "×30"}));
    PointRewardGet* popup = Engine::SceneObject::FindComponentsOfType<PointRewardGet>().front();
    EXPECT_EQ(popup->view->textEventNum->Text(), "300");
    popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<PointRewardGet>().empty(); }));

    ASSERT_NE(page(), nullptr);
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<PointRewardGet>().empty()) << "shown once";
}

TEST_F(SceneEventTowerControllerTest, TheRewardListMarksWhatTheTotalReachedAndTheNextToReach) {
    rewards();
    for (const auto& mission : tower().EventMissionList()) {
        mission->SetTotalEventPoint(250);
    }
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    tower->OnClickRewardList();
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<RewardList>().empty(); }));
    using Row = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardListPrefab;
    ASSERT_TRUE(until([] { return shown(&Row::textStarNum).size() == 3; }));
    EXPECT_EQ(shown(&Row::textStarNum), (std::vector<std::string>{"100pt", "200pt", "300pt"}));
    std::vector<bool> got;
    std::vector<bool> next;
    for (Row* row : Engine::SceneObject::FindComponentsOfType<Row>()) {
        if (row->GetSceneObject()->ActiveInHierarchy()) {
            got.push_back(row->imageGetIcon->GetSceneObject()->ActiveSelf());
            next.push_back(row->imageNowIcon->GetSceneObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(got, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(next, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<RewardList>().front()->Logic().Index(), 2);
}

TEST_F(SceneEventTowerControllerTest, AMissionsClearTargetsMarkTheStepsClearedAndShowTheirRewards) {
    rewards();
    auto& mission = *tower().EventMissionList()[1];
    mission.Step = 2;
    mission.RewardId1 = 71;
    mission.RewardId2 = 73;
    mission.RewardId3 = 74;
    ASSERT_NE(page(), nullptr);
    ClearTarget::ClassData chosen;
    chosen.MissionNo = 2;
    chosen.MissionId = 2;
    ClearTarget* popup = ClearTarget::Open(chosen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->view->textMissionName->Text(), "- ミッション2 -");
    using Row = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetListPrefab;
    const auto rows = Engine::SceneObject::FindComponentsOfType<Row>();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<bool> got;
    std::vector<std::string> signs;
    std::vector<std::string> counts;
    for (Row* row : rows) {
        got.push_back(row->imageGetIcon->GetSceneObject()->ActiveSelf());
        signs.push_back(row->textSign->Text());
        counts.push_back(row->textItemNum->Text());
    }
    EXPECT_EQ(got, (std::vector<bool>{true, true, false})) << "two steps cleared";
    EXPECT_EQ(signs, (std::vector<std::string>{"目標1", "目標2", "目標3"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"10", "30", "1"})) << "plain counts";
    EXPECT_TRUE(rows[0]->imageItem->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(rows[2]->imageItem->GetSceneObject()->ActiveSelf()) << "a card step shows its face";

    chosen.MissionId = 999;
    EXPECT_EQ(ClearTarget::Open(chosen), nullptr) << "no such tower mission";
}

}  // namespace TowerPageTests
}  // namespace
