/*
 * Builds the mission panel without loading the real scene and gives tests short helpers to put
 * player progress into it. SetUp fills the mission tables for one stage, has the mission store
 * build its list from them, then creates the canvas, the mission field, the scene view and the
 * panel, and joins them by hand. The progress helpers write to the mission store in the
 * DataManager singleton, and the reward helper writes to the master tables. Neither refreshes the
 * panel, so a test sets its state first and then calls the panel method it wants to see.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/stages/Music.h"
#include "player/teams/Units.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/MissionFieldLogic.h"
#include "scenes/pregame/field/MissionFieldTemplate.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "scenes/pregame/field/FieldMissions.h"
#include "storage/master/MissionMasterTables.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/UIButton.h"

namespace PanelTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::MissionChallengeUnits;
using Brevant::App::PreGame::MissionFieldController;
using Brevant::App::PreGame::MissionFieldLogic;
using Brevant::App::PreGame::MissionFieldTemplate;
using Brevant::App::PreGame::ScenePreGameView;
using Brevant::App::PreGame::UIPreGameController;
using Brevant::App::PreGame::UIPreGameView;
using Brevant::Core::Manager::DataManager;
using Mode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;
using StageRecord = Brevant::Data::TypeMap::Basic::StageMissionRecord;

// Stage rows, server records and the stage's music all use this id, so they refer to the same
// stage.
inline constexpr std::int32_t kStage = 20001001;

// Stage 20001001 with 45 stage missions, 10 extra missions and 3 secret ones in the mission store, and
// the mission panel with its view, the challenge team stage, the field and the centre buttons.
class PanelFixture : public PlayerTests::UserFixture {
protected:
    // The order matters: base fixture, tables, mission store, then the scene objects, which may
    // read the data as they are created.
    void SetUp() override {
        UserFixture::SetUp();
        // The cache is static and outlives a test, so it is emptied here as well as in TearDown;
        // otherwise the field could start from the state of an earlier test.
        MissionFieldLogic::lastCache().reset();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto& tables = MissionMasterTables::Current();
        const FieldTests::StoreRows rows = FieldTests::StoreRowsOf(kStage);
        Fill(tables.stageMissions, rows.stage);
        Fill(tables.extraMissions, rows.extra);
        Fill(tables.secretMissions, rows.secret);
        // The store builds its list from the three tables just filled, so this has to follow the
        // Fill calls.
        store().MakeMissionList();
        DataManager::Instance().Units = Brevant::App::ClientData::Units(Brevant::App::ClientData::Unit());

        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
        // The field comes from its own template, unlike the panel below, so its controller arrives
        // with a view already attached. That view is shared with the panel further down.
        field = MissionFieldTemplate::Make()
                    ->Instantiate(canvas->GetTransform())
                    ->GetComponent<MissionFieldController>();
        // Replaces the sound hook with one that does nothing, so actions on the field play no
        // sound in a test.
        field->view->playSound = [](auto) {};
        Engine::SceneObject* screen = Engine::SceneObject::Create("Screen", canvas->GetTransform());
        view = screen->AddComponent<ScenePreGameView>();
        view->challengeButton = part("Challenge")->AddComponent<Brevant::UI::UIButton>();
        view->startButton = part("Start")->AddComponent<Brevant::UI::UIButton>();
        Engine::SceneObject* top = Engine::SceneObject::Create("TopUI", canvas->GetTransform());
        // Panel and panel view sit on the same object. The panel needs three links: its own view,
        // the field's view and the scene view. The scene view in turn points back to the panel, so
        // calls can go either way.
        panel = top->AddComponent<UIPreGameController>();
        panelView = top->AddComponent<UIPreGameView>();
        panel->view = panelView;
        panel->missionFieldView = field->view;
        panel->scenePreGameView = view;
        view->topUI = panel;
        // The parts are bare objects, created without a parent and so outside the canvas. That is
        // enough for checks on active flags and texts, but their place on the screen means
        // nothing.
        panelView->missionInfoGroup = part("MissionInfo");
        panelView->secretLockedMission = part("Lock");
        panelView->objPresenBoxIcon = part("PresentBox");
        panelView->objPresenBoxBadge = part("Badge");
        panelView->objPresenBoxCountText = part("Count")->AddComponent<Engine::TextWidget>();
        panelView->rewardButton = part("RewardButton");
        panelView->objAreaRewardButton = part("AreaRewardButton");
        units = part("ChallengeUnits")->AddComponent<MissionChallengeUnits>();
        units->objRequirmentButton = part("Requirement");
        units->objEditRequriement = part("EditRequirement");
        units->objEventMemberButton = part("EventMembers");
        panelView->missionChallengeUnits = units;
        // The music is made from a stage row directly, with no stage table involved; fields not
        // set here keep their defaults.
        StageMst row;
        row.stageMstId = kStage;
        row.stageName = "Stage One";
        music = std::make_shared<Brevant::App::ClientData::Music>(row);
    }
    void TearDown() override {
        catalogs.reset();
        // The cache goes before the base fixture ends, so that nothing it holds from this test
        // outlives the player data.
        MissionFieldLogic::lastCache().reset();
        UserFixture::TearDown();
    }

    static Engine::SceneObject* part(const std::string& name) { return Engine::SceneObject::Create(name); }
    static Brevant::App::ClientData::Missions& store() { return DataManager::Instance().GetMissions(); }
    // The first `count` stage missions complete.
    static void stageCleared(std::int32_t count) {
        // Sends a record for each of the 45 missions, not just the cleared ones. With count 20,
        // missions 1 to 20 carry "10" and 21 to 45 carry "0"; a count of 0 clears none, and
        // anything above 45 acts like 45. The progress is text, as in the server's records.
        std::vector<StageRecord> records;
        for (std::int32_t id = 1; id <= 45; ++id) {
            records.push_back({.stageId = kStage, .missionId = id, .actionData = id <= count ? "10" : "0"});
        }
        store().UpdateUserMission(records);
    }
    static void extraCleared(std::int32_t count) {
        std::vector<StageRecord> records;
        // Works like the stage version over the 10 extra missions, but goes through the store's
        // separate update for extra missions; their ids start from 1 again.
        for (std::int32_t id = 1; id <= 10; ++id) {
            records.push_back({.stageId = kStage, .missionId = id, .actionData = id <= count ? "10" : "0"});
        }
        store().UpdateUserExMission(records);
    }
    // Secret missions as the server reports them: (progress text, complete flag, open flag) each.
    struct SecretState {
        const char* progress;
        std::int32_t complete;
        std::int32_t open;
    };
    // The mission id is the position in the list, counted from 1, so to set the second mission a
    // caller must also give a state for the first. The stage has three secret missions, so a
    // fourth state would name one without a row.
    static void secrets(const std::vector<SecretState>& states) {
        using Secret = Brevant::App::ClientData::Mission::SecretMission::ServerRecord;
        std::vector<Secret> records;
        std::int32_t id = 1;
        for (const SecretState& s : states) {
            records.push_back(Secret{kStage, id++, s.progress, 0, s.complete, s.open});
        }
        store().SetServerSecretMission(records);
    }
    template <class Table>
    static Table& master() {
        return Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
    }
    // The table type must be named by the caller while the row type is deduced, as in
    // FillMaster<ItemMstTable>(items). The rows are taken by value and moved on.
    template <class Table, class Row>
    void FillMaster(std::vector<Row> rows) {
        Fill(master<Table>(), std::move(rows));
    }
    // Reward `rewardId` of item `itemId` ("Item <id>"), `num` of it.
    void rewards(const std::vector<std::array<std::int32_t, 3>>& lines) {
        std::vector<RewardMst> rows;
        std::vector<ItemMst> items;
        std::int32_t key = 1;
        for (const auto& [rewardId, itemId, num] : lines) {
            RewardMst line;
            line.primaryKey = key++;
            line.rewardId = rewardId;
            line.itemMstId = itemId;
            line.num = num;
            rows.push_back(line);
            ItemMst item;
            item.itemMstId = itemId;
            item.itemName = "Item " + std::to_string(itemId);
            items.push_back(item);
        }
        FillMaster<RewardMstTable>(rows);
        FillMaster<ItemMstTable>(items);
    }

    // Held in an optional so that the catalogs can start and end at chosen points inside SetUp and
    // TearDown rather than with the fixture object.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    // Plain pointers to components on scene objects; the fixture does not delete them, and they
    // are valid only between SetUp and TearDown. Note that view is the scene's view, while
    // panelView belongs to the panel.
    MissionFieldController* field = nullptr;
    ScenePreGameView* view = nullptr;
    UIPreGameController* panel = nullptr;
    UIPreGameView* panelView = nullptr;
    MissionChallengeUnits* units = nullptr;
    std::shared_ptr<Brevant::App::ClientData::Music> music;
};

}  // namespace PanelTests
