#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "player/prefs/TowerEventOption.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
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

}  // namespace TowerPageTests
}  // namespace
