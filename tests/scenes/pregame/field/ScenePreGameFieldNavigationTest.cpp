/*
 * Runs the pre-game navigation against a real field and mission store, with the surrounding screen
 * replaced by callbacks that log their calls. Tests set progress through the store, fill the field
 * with presetMissions, then trigger a navigation step and compare the log, the page and the focus.
 * The fixture and the navigation share one argument object, so a test switches the game mode by
 * writing to it. Missions are numbered from 1 but spots and search results from 0, so mission 28
 * is result 27.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/stages/Music.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/field/MissionFieldTemplate.h"
#include "scenes/pregame/field/ScenePreGameFieldNavigation.h"
#include "scenes/pregame/field/FieldMissions.h"
#include "storage/master/MissionMasterTables.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace ScenePreGameFieldNavigationTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::MissionFieldController;
using Brevant::App::PreGame::MissionFieldLogic;
using Brevant::App::PreGame::MissionFieldTemplate;
using Brevant::App::PreGame::ScenePreGameArgs;
using Brevant::App::PreGame::ScenePreGameFieldNavigation;
using Brevant::Core::Manager::DataManager;
using Mode = Brevant::Define::GameDefine::GameMode;
using StageRecord = Brevant::Data::TypeMap::Basic::StageMissionRecord;

// The store rows, the progress records and the music must all carry this stage id, or they would
// not belong together.
constexpr std::int32_t kStage = 20001001;

// Stage 20001001 with 45 stage missions, 10 extra missions and 3 secret ones in the mission store, the
// field on a touch canvas, and a screen that writes down what the navigation asks of it.
class ScenePreGameFieldNavigationTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        // A mission cached by an earlier test would be taken for the one just played.
        MissionFieldLogic::lastCache().reset();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto& tables = MissionMasterTables::Current();
        const FieldTests::StoreRows rows = FieldTests::StoreRowsOf(kStage);
        Fill(tables.stageMissions, rows.stage);
        Fill(tables.extraMissions, rows.extra);
        Fill(tables.secretMissions, rows.secret);
        // The tables must be filled before this call, which makes the store's missions from them.
        store().MakeMissionList();

        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
        field = MissionFieldTemplate::Make()->Instantiate(canvas->GetTransform())->GetComponent<MissionFieldController>();
        // Sounds are dropped here, as the tests follow the screen calls instead.
        field->view->playSound = [](auto) {};
        StageMst row;
        row.stageMstId = kStage;
        music = std::make_shared<Brevant::App::ClientData::Music>(row);
        args = ScenePreGameArgs::CreatePreGame(music, nullptr, Mode::Mission, 1, nullptr, false, false,
                                                           false);
        navigation.emplace(args, field, screen());
    }
    void TearDown() override {
        // The navigation goes first: its callbacks write into this fixture and it works on the
        // field, so it must not outlive either.
        navigation.reset();
        catalogs.reset();
        MissionFieldLogic::lastCache().reset();
        UserFixture::TearDown();
    }

    static Brevant::App::ClientData::Missions& store() { return DataManager::Instance().GetMissions(); }
    // The first `count` stage missions complete.
    static void stageCleared(std::int32_t count) {
        // All 45 missions get a record, so a call replaces the whole progress: those past `count`
        // go back to "0". The goal is a score of 10, so "10" completes a mission.
        std::vector<StageRecord> records;
        for (std::int32_t id = 1; id <= 45; ++id) {
            records.push_back({.stageId = kStage, .missionId = id, .actionData = id <= count ? "10" : "0"});
        }
        store().UpdateUserMission(records);
    }
    // Only the given ids get a record, unlike stageCleared, which writes the full list.
    static void extraCleared(std::vector<std::int32_t> ids) {
        std::vector<StageRecord> records;
        for (std::int32_t id : ids) {
            records.push_back({.stageId = kStage, .missionId = id, .actionData = "10"});
        }
        store().UpdateUserExMission(records);
    }
    // Secret mission 1 cleared, 2 open, 3 closed.
    static void secretsPrepared() {
        using Secret = Brevant::App::ClientData::Mission::SecretMission::ServerRecord;
        store().SetServerSecretMission({Secret{kStage, 1, "10", 0, 1, 1}, Secret{kStage, 2, "0", 0, 0, 1},
                                        Secret{kStage, 3, "", 1, 0, 0}});
    }

    // Builds the logging screen. The titles popup and the curtain call their continuation at once,
    // so a sequence that would wait for them runs on within the same call.
    ScenePreGameFieldNavigation::Screen screen() {
        ScenePreGameFieldNavigation::Screen parts;
        parts.setStartEnabled = [this](bool on) { calls.push_back(on ? "start on" : "start off"); };
        parts.setFooterShown = [this](bool on) { calls.push_back(on ? "footer on" : "footer off"); };
        parts.openGetUserTitlesPopup = [this](std::function<void()> onEnd) {
            calls.push_back("titles");
            onEnd();
        };
        parts.setTapCover = [this](bool on) { calls.push_back(on ? "cover on" : "cover off"); };
        parts.onBack = [this] { calls.push_back("back"); };
        parts.closeCurtain = [this](std::function<void()> onClosed) {
            calls.push_back("curtain closed");
            onClosed();
        };
        parts.openCurtain = [this] { calls.push_back("curtain open"); };
        // The button state is overwritten and kept out of `calls`, so it shows the last request
        // only and does not disturb the order checks.
        parts.showChangeButtons = [this](bool secret, bool normal) {
            buttons = std::string(secret ? "secret" : "-") + "/" + (normal ? "normal" : "-");
        };
        parts.setAreaCompleteReward = [this](const auto&) { calls.push_back("area reward"); };
        return parts;
    }
    // Compares just the tail of the log, for sequences whose earlier calls do not matter. The size
    // is checked first, because otherwise the start of the range could lie before the log's
    // beginning.
    bool ends(const std::vector<std::string>& last) const {
        return calls.size() >= last.size() && std::equal(last.begin(), last.end(), calls.end() - last.size());
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    MissionFieldController* field = nullptr;
    std::shared_ptr<Brevant::App::ClientData::Music> music;
    std::shared_ptr<ScenePreGameArgs> args;
    std::optional<ScenePreGameFieldNavigation> navigation;
    std::vector<std::string> calls;
    std::string buttons;
};

TEST_F(ScenePreGameFieldNavigationTest, BothFocusButtonsAimAtTheFirstIncompleteMissionAndGiveTheTurnBack) {
    stageCleared(5);
    navigation->presetMissions(false);
    Frames(5);
    // With 1 to 5 cleared the result is 5, the place of mission 6 counted from 0. With nothing
    // left to clear it is -1.
    EXPECT_EQ(navigation->GetClearId(), 5);
    for (bool next : {true, false}) {
        calls.clear();
        navigation->focusMoveMission(next);
        Frames(5);
        // The start button and footer go off before the step and come back after the titles popup,
        // in both directions.
        EXPECT_EQ(calls, (std::vector<std::string>{"start off", "footer off", "titles", "start on", "footer on"}));
    }
    stageCleared(45);
    EXPECT_EQ(navigation->GetClearId(), -1);
}

TEST_F(ScenePreGameFieldNavigationTest, ABusyFieldStillEndsTheFocusStep) {
    stageCleared(5);
    navigation->presetMissions(false);
    Frames(5);
    // The effect locks the field until later frames. None are run before the next call, so the
    // focus step is sure to meet a busy field.
    ASSERT_TRUE(field->PlaySecretClearEffect(nullptr));
    navigation->OnFocusNextMission();
    EXPECT_EQ(calls, (std::vector<std::string>{"start off", "footer off", "start on", "footer on"}))
        << "the refusal never calls back, so the step gives the start button and footer back itself";
}

TEST_F(ScenePreGameFieldNavigationTest, TheAllClearSequenceWalksTheMarkerOrLeadsHomeInTheTutorial) {
    stageCleared(20);
    // The music names mission 20, so the field opens on the last spot of page 0, although the
    // first incomplete mission, 21, is on page 1.
    music->SetMusicMissionId(20);
    navigation->presetMissions(false);
    Frames(5);
    ASSERT_EQ(field->view->curveLayout->Page, 0) << "on mission 20, whose play completed area 1";
    navigation->OnAllMissionClear();
    EXPECT_FALSE(field->view->curveLayout->Units()->GetSceneObject()->ActiveSelf()) << "marker hidden";
    // The end of the area clear animation is signalled by hand, so the rest of the sequence runs
    // without waiting for it to play.
    field->view->areaClearView->OnAnimEnd();
    // These frames give the marker time to walk to the next page before the log and the page are
    // checked.
    Frames(60);
    EXPECT_TRUE(ends({"titles", "cover on", "cover off", "area reward", "start on", "footer on"}));
    EXPECT_EQ(field->view->curveLayout->Page, 1) << "walked on to mission 21";

    calls.clear();
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = true;
    navigation->OnAllMissionClear();
    field->view->areaClearView->OnAnimEnd();
    // In the tutorial the sequence ends with the way back: the cover stays on, and neither the
    // start button nor the footer returns.
    EXPECT_TRUE(ends({"cover on", "back"}));
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = false;

    calls.clear();
    stageCleared(45);
    navigation->OnAllMissionClear();
    field->view->areaClearView->OnAnimEnd();
    // With all 45 cleared there is no mission to walk to, so no area reward stands between the
    // cover going off and the start button coming back.
    EXPECT_TRUE(ends({"cover off", "start on", "footer on"})) << "nothing left: the marker stays";
}

TEST_F(ScenePreGameFieldNavigationTest, TheAllClearSequenceOfAnotherModeDoesNotLeaveTheCoverUp) {
    stageCleared(5);
    navigation->presetMissions(false);
    Frames(5);
    // The navigation reads the mode from the shared arguments. In this mode the sequence reaches
    // its end without the signal from the area clear animation.
    args->GameMode = Mode::Macaron;
    navigation->OnAllMissionClear();
    EXPECT_TRUE(ends({"titles", "cover on", "cover off", "start on", "footer on"}));
}

TEST_F(ScenePreGameFieldNavigationTest, TheNearestSpotSearchStaysOnThePageAndSkipsClearedMissions) {
    stageCleared(23);
    // Together with 1 to 23 this leaves 24, 25 and everything from 28 on open, so the search to
    // the right has a gap to jump.
    std::vector<StageRecord> records{{.stageId = kStage, .missionId = 26, .actionData = "10"},
                                     {.stageId = kStage, .missionId = 27, .actionData = "10"}};
    store().UpdateUserMission(records);
    music->SetMusicMissionId(25);
    navigation->presetMissions(false);
    Frames(10);
    ASSERT_EQ(field->view->curveLayout->Page, 1);
    // Index counts within the page: 4 on page 1 is mission 25, as 20 missions lie on page 0. The
    // result counts over the whole stage, so 27 is mission 28.
    field->view->curveLayout->Index = 4;
    EXPECT_EQ(navigation->NearestSpot(false), std::optional<std::int32_t>(27)) << "mission 28, past 26 and 27";
    EXPECT_EQ(navigation->NearestSpot(true), std::optional<std::int32_t>(23)) << "mission 24";
    field->view->curveLayout->Index = 3;
    EXPECT_EQ(navigation->NearestSpot(true), std::nullopt) << "21 to 23 are cleared; page 0 is never searched";

    // The focus is still on index 3, mission 24. To its right mission 25 is open, so the field
    // moves a single spot.
    navigation->OnResetSpot(false);
    Frames(20);
    EXPECT_EQ(field->view->curveLayout->Index, 4) << "from spot 3 the nearest open one on the right";
}

TEST_F(ScenePreGameFieldNavigationTest, TheSecretSwitchShowsOnlyWithAnOpenSecretMissionAndSwapsTheField) {
    // The secret missions have no server records yet, so neither button is offered.
    navigation->showMissionChangeBtn();
    EXPECT_EQ(buttons, "-/-") << "no secret mission prepared";
    secretsPrepared();
    navigation->showMissionChangeBtn();
    EXPECT_EQ(buttons, "secret/normal");
    args->GameMode = Mode::Extra;
    navigation->showMissionChangeBtn();
    EXPECT_EQ(buttons, "-/-") << "never for extra missions";
    args->GameMode = Mode::Mission;

    navigation->presetMissions(false);
    Frames(5);
    // The swap happens between closing and opening the curtain, which are the only two calls
    // logged.
    navigation->OnSecretMission();
    Frames(5);
    EXPECT_TRUE(args->IsSecret);
    EXPECT_EQ(args->GameMode, Mode::Secret);
    EXPECT_EQ(buttons, "-/normal");
    EXPECT_EQ(calls, (std::vector<std::string>{"curtain closed", "curtain open"}));
    EXPECT_TRUE(field->view->curveLayout->isSecretMode);
    EXPECT_FALSE(field->view->rewardInfo->ActiveSelf());
    // Secret mission 1 is cleared and 2 is open, so the focus starts on index 1.
    EXPECT_EQ(field->view->curveLayout->Index, 1) << "the first open secret mission not cleared";
    EXPECT_EQ(navigation->NearestSpot(true), std::optional<std::int32_t>(0)) << "extra mission 1 is open";
    // Clearing the extra missions changes the leftward result from spot 0 to none, so their
    // progress counts in this search as well as that of the secret ones.
    extraCleared({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(navigation->NearestSpot(true), std::nullopt) << "secret 1 is cleared";
    EXPECT_EQ(navigation->NearestSpot(false), std::nullopt) << "secret 3 is not open";

    // The way back undoes each part of the switch: the mode, the secret flag, the layout and the
    // reward info, with the secret button on offer again.
    navigation->OnMusicMission();
    Frames(5);
    EXPECT_FALSE(args->IsSecret);
    EXPECT_EQ(args->GameMode, Mode::Mission);
    EXPECT_EQ(buttons, "secret/-");
    EXPECT_FALSE(field->view->curveLayout->isSecretMode);
    EXPECT_TRUE(field->view->rewardInfo->ActiveSelf());
}

TEST_F(ScenePreGameFieldNavigationTest, ExtraMissionsCountInTheClearIdOfEveryModeButTheMissionMode) {
    stageCleared(5);
    extraCleared({1, 2});
    EXPECT_EQ(navigation->GetClearId(), 5);
    args->GameMode = Mode::Secret;
    // The same store gives 5 in the mission mode and 2 here: extra missions 1 and 2 are cleared,
    // so the first open one is number 3, at place 2.
    EXPECT_EQ(navigation->GetClearId(), 2);
}

}  // namespace ScenePreGameFieldNavigationTests
}  // namespace
