/*
 * Prepares the running tower event for page tests: it fills master tables, builds the player's
 * mission list from them, opens the page and hands back its controller. A test calls towerEvent
 * first, since steps and openClearTargets write into the mission list it creates. Steps and
 * rewards come before page, so that the page opens on finished data. The data lives in shared
 * managers, and the fixture has no fields of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetController.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "storage/master/CardMasters.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace TowerPageTests {

using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;
using AreaComp = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerAreaCompController;

// The pre-game on the running tower event 7: normal area 1 holds missions 1 to 3, area 2 missions 51
// and 52, hard area 1 missions 151 and 152; steps as each test sets them.
class TowerPageFixture : public PreGameTests::PreGameSceneFixture {
protected:
    // The event's cycle and its missions as the tower prepare left them.
    static void towerEvent() {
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
        // The rows need not be there when Expand returns, so the count is polled;
        // CreateMissionList below builds from them. ASSERT_TRUE compiles only in a function
        // returning void, as this one does.
        ASSERT_TRUE(until([&table] { return table.GetCount() == 7; }));
        // Assigning an empty Parameter first makes the holding event exist, so that its eventId
        // can be set through it.
        Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes prepared;
        (*(prepared.getHoldingEventTower =
               Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes::Parameter{}))
            .eventId = 7;
        tower().CreateMissionList(prepared);
        ASSERT_EQ(tower().EventMissionList().size(), 7u);
    }
    static Brevant::App::ClientData::EventTowerMissions& tower() { return data().GetMissions().EventTower(); }
    // Goes by position in the mission list, not by mission id: the fourth value belongs to the
    // fourth entry, not to mission 4. Missions beyond the values keep their step, and there must
    // be no more values than missions.
    static void steps(const std::vector<std::int32_t>& each) {
        for (std::size_t i = 0; i < each.size(); ++i) {
            tower().EventMissionList()[i]->Step = each[i];
        }
    }
    // EXPECT is used since ASSERT cannot stand in a function that returns a value. When no
    // controller opens, the failure is recorded and null comes back, so callers have to check the
    // pointer.
    static Brevant::Scenes::PreGame::Event::Tower::SceneEventTowerController* page() {
        ScenePreGameController* controller =
            open(PreGameArgs::CreateTowerEventPage(stage(), nullptr, GameMode::Tower, nullptr, false));
        // A page whose view still loads would take up the next test step's record as its own.
        EXPECT_TRUE(controller && until([controller] {
            return controller->eventTowerController && controller->eventTowerController->IsViewReady();
        }));
        return controller ? controller->eventTowerController.Get() : nullptr;
    }
    static std::vector<AreaComp*> areaCompPopups() {
        return Engine::SceneObject::FindComponentsOfType<AreaComp>();
    }
    // The caller names Table, and Row follows from the argument. The wait ends when the table's
    // count equals the number of rows given, so hand over a table's whole content in one call.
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
        // The columns are key, threshold, item and card, with 0 for the kind not paid. The
        // std::int64_t values give the four tuples one type, which a braced list in a range-for
        // needs.
        for (const auto& [key, countStart, itemMstId, cardMstId] :
             {std::tuple{1, 100, 2, std::int64_t{0}}, std::tuple{2, 200, 0, std::int64_t{4001}},
              std::tuple{3, 300, 2, std::int64_t{0}}, std::tuple{4, 0, 0, std::int64_t{4002}}}) {
            // Key 4 has no threshold, so reward 74 becomes a reward line alone, for a mission to
            // pay.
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
            // A tenth of the threshold: 100 gives 10 and 300 gives 30. Without a threshold the
            // number is 1.
            line.num = countStart > 0 ? countStart / 10 : 1;
            paid.push_back(line);
        }
        fill<TowerRewardMstTable>(thresholds);
        fill<RewardMstTable>(paid);
        ItemMst jewel;
        jewel.itemMstId = 2;
        jewel.itemName = "ジュエル";
        fill<ItemMstTable>(std::vector<ItemMst>{jewel});
        // Card 4001 gets a named master row; 4002, paid by reward 74, gets none here.
        CardMst card;
        card.cardMstId = 4001;
        card.cardName = "星の歌い手";
        fill<CardMstTable>(std::vector<CardMst>{card});
    }
    // Mission 2 with score goals of 5,000, 20,000 and 100,000, two steps cleared, paying rewards 71, 73
    // and the one given, in its clear-target popup over the page.
    static Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetController* openClearTargets(
        std::int32_t thirdReward) {
        // Position 1 in the list is mission 2, so towerEvent must have run.
        auto& mission = *tower().EventMissionList()[1];
        mission.ActionType = Brevant::App::ClientData::EventTowerMission::ActionTarget::Type::Score;
        mission.Comment = "スコア{0}を獲得しよう";
        mission.Mst.actionTarget1 = mission.Mst.actionTarget2 = mission.Mst.actionTarget3 = "score";
        mission.NecessaryCount1 = 5000;
        mission.NecessaryCount2 = 20000;
        mission.NecessaryCount3 = 100000;
        mission.Step = 2;
        mission.RewardId1 = 71;
        mission.RewardId2 = 73;
        mission.RewardId3 = thirdReward;
        // The mission is changed before the page opens, so the page finds these values. A null
        // page is recorded as a failure, and the popup is still opened.
        EXPECT_NE(page(), nullptr);
        Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetController::ClassData chosen;
        chosen.MissionNo = 2;
        chosen.MissionId = 2;
        return Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetController::Open(chosen);
    }
    // The member pointer picks which text widget of a row is read, so one helper serves different
    // row types. Rows inactive in the hierarchy, or with that widget unset, are left out.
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

}  // namespace TowerPageTests
