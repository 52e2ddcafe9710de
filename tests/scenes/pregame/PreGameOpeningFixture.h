/*
 * Takes a test to the pre-game by way of a click on Home's play button instead of switching
 * straight to the scene. SetUp fills the stage mission table and builds the mission list from it,
 * cleared sets the player's progress, and openFromHome plays both transitions and returns the live
 * controller, which panel, cardText and spotOf then read. The player's data sits in the
 * DataManager singleton and the last field cache is static, so both outlive a single fixture
 * object and are set anew here.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneManager.h"
#include "player/stages/Musics.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/FieldMissions.h"
#include "scenes/pregame/field/MissionFieldLogic.h"
#include "scenes/pregame/field/MissionFieldSpot.h"
#include "scenes/pregame/field/UIMissionView.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "storage/master/MissionMasterTables.h"
#include "support/TestCatalogs.h"
#include "ui/widgets/SceneChange.h"

namespace PreGameTests {

inline constexpr std::int32_t kOpeningStage = 101;
inline constexpr std::int32_t kOpeningMissions = 25;
inline constexpr float kOpeningFrame = 1.0f / 60.0f;

// The pre-game as the player reaches it: Home's play button opens stage 101, which has 25 stage
// missions, in mission mode, against the local server, headless; the screen is 750 by 1334.
class PreGameOpeningFixture : public PreGameSceneFixture {
protected:
    using StageRecord = Brevant::Data::TypeMap::Basic::StageMissionRecord;
    using UIPreGameController = Brevant::App::PreGame::UIPreGameController;
    using SceneHomeController = Brevant::Scenes::Home::SceneHomeController;

    void SetUp() override {
        // The base goes first because it registers an arrival-noting scene for Home, which the
        // registration below has to come after.
        PreGameSceneFixture::SetUp();
        Engine::Screen::SetSize(750, 1334);
        // Home runs the stage's prepare chain before it opens the pre-game.
        sample("/api/mission/prepare_puzzle", {{"server_time", nullptr}});
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        // Reset here and again in TearDown, so that a field cached by one test neither reaches the
        // next nor survives the fixture.
        Brevant::App::PreGame::MissionFieldLogic::lastCache().reset();
        // openFromHome looks for a real SceneHomeController and clicks its playButton, which the
        // base's arrival-noting Home does not have.
        Engine::SceneManager::Register(SceneHomeController::SceneName, SceneHomeController::Build);
        freshStages();
        std::vector<Brevant::Data::TypeMap::MasterData::MissionStageMst> rows;
        for (std::int32_t id = 1; id <= kOpeningMissions; ++id) {
            rows.push_back(FieldTests::StageRow(id, kOpeningStage));
            // Texts run from "Goal 1" to "Goal 25", so the text on a card tells which mission it
            // shows.
            rows.back().contents = "Goal " + std::to_string(id);
        }
        // The rows go in before MakeMissionList, so that the list is made when the table already
        // counts 25.
        insert(rows, Brevant::Data::TypeMap::MasterData::MissionMasterTables::Current().stageMissions);
        data().GetMissions().MakeMissionList();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, with the base last.
        Brevant::App::PreGame::MissionFieldLogic::lastCache().reset();
        catalogs.reset();
        PreGameSceneFixture::TearDown();
    }

    // Home's stage list afresh: a stage keeps the mission last chosen on it.
    static void freshStages() {
        // A whole new Musics with a new stage object replaces the old one, so no choice kept on
        // the earlier object carries over.
        auto musics = std::make_shared<Brevant::App::ClientData::Musics>();
        musics->SetList({stage(kOpeningStage)});
        data().Musics = std::move(musics);
    }
    template <class Row, class Table>
    static void insert(std::vector<Row> rows, Table& table) {
        // Counted up front for the wait below, which needs an exact match: the table must end up
        // with these rows and no others. Two rows sharing a key would replace one another and
        // leave the count short, so the wait would fail.
        const auto count = static_cast<int>(rows.size());
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, count] { return table.GetCount() == count; }));
    }
    // The first `count` stage missions complete.
    static void cleared(std::int32_t count) {
        // Each of the 25 missions gets a record, not just the complete ones. With a count of 3,
        // missions 1 to 3 get "10" and 4 to 25 get "0"; a count of 0 gives "0" throughout, and 25
        // or more gives "10" throughout.
        std::vector<StageRecord> records;
        for (std::int32_t id = 1; id <= kOpeningMissions; ++id) {
            records.push_back({.stageId = kOpeningStage, .missionId = id, .actionData = id <= count ? "10" : "0"});
        }
        data().GetMissions().UpdateUserMission(records);
    }

    // Home, then its play button; the pre-game once its curtain has opened.
    static ScenePreGameController* openFromHome() {
        Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(Level::Home, 0);
        SceneHomeController* home = nullptr;
        // The pointer is captured by reference, so the component found by the last poll is still
        // at hand afterwards. Finding it is not enough: it must be initialized and the switch
        // finished before the button is clicked.
        EXPECT_TRUE(until([&home] {
            home = Engine::SceneObject::FindComponentOfType<SceneHomeController>();
            return home && home->IsInitialized() && !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
        }));
        // EXPECT_TRUE records a failure but lets the function go on, so the null case has to leave
        // here, and callers must be ready for a null result.
        if (!home) {
            return nullptr;
        }
        home->playButton->Click();
        ScenePreGameController* preGame = nullptr;
        // Arguments are checked along with the component, because the controller can be found
        // before it has them. The scene change is waited for as well as the switch.
        EXPECT_TRUE(until([&preGame] {
            preGame = Engine::SceneObject::FindComponentOfType<ScenePreGameController>();
            return preGame && preGame->Arguments() && !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching() &&
                   !Brevant::UI::SceneChange::IsSceneChangeing();
        }));
        // Another 30 frames at a sixtieth of a second, half a second in all, pass before the test
        // gets the controller.
        Engine::Loop::StepFrames(30, kOpeningFrame);
        return preGame;
    }

    static UIPreGameController& panel(ScenePreGameController& controller) { return *controller.preGameController; }
    static std::string cardText(ScenePreGameController& controller) {
        return panel(controller).missionView->description->Text();
    }
    // Works by position: the centre of the target's layout rectangle in world space is tapped, and
    // no handler of the target is called directly.
    static void tap(const Engine::SceneObject& target) {
        UiTests::Tap(UiTests::WorldBox(target.GetTransform()->GetLayoutRect()).Center());
    }
    static Brevant::App::PreGame::MissionFieldSpot* spotOf(ScenePreGameController& controller,
                                                           std::int32_t missionId) {
        // Inactive spots and spots without mission data are passed over, the latter before their
        // id is read. The result is null when no active spot carries the mission.
        for (auto* spot : controller.curveLayout->ShowObjectList()) {
            if (spot->GetSceneObject()->ActiveSelf() && spot->MissionData() &&
                spot->MissionData()->MissionId() == missionId) {
                return spot;
            }
        }
        return nullptr;
    }

    // Optional so that the catalogs are loaded inside SetUp, after the base's, and released in
    // TearDown before the base's.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace PreGameTests
