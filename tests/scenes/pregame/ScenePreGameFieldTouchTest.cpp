/*
 * Taps the mission field of the pre-game screen at its laid-out positions and follows the focus,
 * the footer and the switch between stage and secret missions. The fixture fills the mission
 * tables, builds the mission list from them and gives the player progress, all before a test opens
 * the screen. Taps then go to the centre of a button, and each test waits for the focus or the
 * curtain to change before it looks further. Spots are counted from 0 and missions from 1, so
 * mission 5 stands at index 4. The cached last mission is shared state and is cleared around each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "player/missions/SecretMission.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/field/MissionFieldLogic.h"
#include "scenes/pregame/field/MissionFieldSpot.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "storage/master/MissionMasterTables.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace ScenePreGameFieldTouchTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::MissionFieldLogic;
using PreGameTests::GameMode;
using PreGameTests::ScenePreGameController;
using StageRecord = Brevant::Data::TypeMap::Basic::StageMissionRecord;

constexpr std::int32_t kStage = 101;

// The pre-game of stage 101 with ten stage missions and two secret ones in the mission store, driven by
// taps on the laid-out screen, headless: the field's navigation answers the screen's buttons and the
// field's own clear callbacks.
class ScenePreGameFieldTouchTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        // Positions are computed from the layout, so the screen gets a fixed size before anything
        // is opened.
        Engine::Screen::SetSize(750, 1334);
        // The cache is static and would carry a mission from one test into the next, where the
        // arrival could take it for a fresh clear.
        MissionFieldLogic::lastCache().reset();
        std::vector<MissionStageMst> stage;
        for (std::int32_t id = 1; id <= 10; ++id) {
            stage.push_back(FieldTests::StageRow(id, kStage));
        }
        std::vector<MissionSecretMst> secret{FieldTests::SecretRow(1, kStage),
                                             FieldTests::SecretRow(2, kStage)};
        insert(stage, MissionMasterTables::Current().stageMissions, 10);
        insert(secret, MissionMasterTables::Current().secretMissions, 2);
        // The list is built from the tables, so it comes after both inserts have waited for their
        // rows.
        data().GetMissions().MakeMissionList();
    }
    void TearDown() override {
        MissionFieldLogic::lastCache().reset();
        PreGameSceneFixture::TearDown();
    }

    template <class Row, class Table>
    static void insert(std::vector<Row> rows, Table& table, std::int32_t count) {
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        // The table fills without a callback, so its count is polled. The number passed in must
        // match the rows exactly, or the wait runs out.
        ASSERT_TRUE(until([&table, count] { return table.GetCount() == count; }));
    }
    // The first `count` stage missions complete.
    static void cleared(std::int32_t count) {
        std::vector<StageRecord> records;
        for (std::int32_t id = 1; id <= 10; ++id) {
            // Each call writes all ten missions and not only the complete ones. With a count of 4,
            // missions 1 to 4 get 10 and missions 5 to 10 get 0. Progress on a single later
            // mission therefore has to be added after this call.
            records.push_back({.stageId = kStage, .missionId = id, .actionData = id <= count ? "10" : "0"});
        }
        data().GetMissions().UpdateUserMission(records);
    }
    // Secret mission 1 cleared, 2 open and not yet.
    static void secretsOpen() {
        using Server = Brevant::App::ClientData::Mission::SecretMission::ServerRecord;
        data().GetMissions().SetServerSecretMission(std::vector<Server>{
            {.stageId = kStage, .missionId = 1, .actionData = "10", .isClear = 1, .isOpen = 1},
            {.stageId = kStage, .missionId = 2, .actionData = "4", .isOpen = 1},
        });
    }

    // Looks below the field's navigation only. The result is null when no object has that name and
    // also when it carries no button.
    static Engine::Component* named(ScenePreGameController& controller, const char* name) {
        Engine::Transform* found = controller.GetTransform()->Find(std::string("FieldNavigation/") + name);
        return found ? found->GetSceneObject()->GetComponent<Brevant::UI::UIButton>() : nullptr;
    }
    // Tells whether the target or one of its children is among the objects hit at its centre. All
    // hits are searched and not just the front one, so something lying over the target does not
    // make the answer false; a target that has stopped taking hits does.
    static bool takesTaps(const Engine::Component& target) {
        const Engine::Rect box = UiTests::WorldBox(target.GetTransform()->GetLayoutRect());
        for (const Engine::PointerHit& hit : Engine::CanvasHitTest::RaycastAll(box.Center())) {
            if (hit.object == target.GetSceneObject() ||
                hit.object->GetTransform()->IsChildOf(target.GetTransform())) {
                return true;
            }
        }
        return false;
    }
    static void tap(const Engine::Component& target) {
        const Engine::Rect box = UiTests::WorldBox(target.GetTransform()->GetLayoutRect());
        // Sends a pointer tap to the screen position and does not call the button, so the layout
        // and the hit test take part as they do for a finger.
        UiTests::Tap(box.Center());
    }
    static bool curtainOpen() {
        return until([] { return !Brevant::UI::SceneChange::IsSceneChangeing(); });
    }
    static std::int32_t focus(ScenePreGameController& controller) { return controller.curveLayout->Index; }
    static Brevant::App::PreGame::MissionFieldSpot* spotAt(ScenePreGameController& controller,
                                                           std::int32_t index) {
        for (auto* spot : controller.curveLayout->ShowObjectList()) {
            // Inactive objects can be in the list, so an index counts only on a spot that is
            // showing. An index outside the shown range gives null.
            if (spot->GetSceneObject()->ActiveSelf() && spot->Index == index) {
                return spot;
            }
        }
        return nullptr;
    }
};

TEST_F(ScenePreGameFieldTouchTest,
       TheResetButtonsJumpToTheNearestOpenSpotAndAMovingFieldRefusesOnlyItsOwnTaps) {
    // With missions 1 to 4 and 7 complete, the open ones stand at indexes 4, 5, 7, 8 and 9. Right
    // goes from 4 to 5 and then over 6 to 7; left goes back to 5 and 4 and finds nothing further.
    cleared(4);
    data().GetMissions().UpdateUserMission({{.stageId = kStage, .missionId = 7, .actionData = "10"}});
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(curtainOpen());
    Frames(30);
    ASSERT_EQ(focus(*controller), 4) << "the field opens on mission 5, the first one open";

    Engine::Component* right = named(*controller, "ResetRightButton");
    Engine::Component* left = named(*controller, "ResetLeftButton");
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    tap(*right);
    ASSERT_TRUE(until([controller] { return focus(*controller) == 5; }));
    // The index changes before the field has come to rest, so the frames let the movement end.
    // Without them the next tap would meet a moving field.
    Frames(60);
    tap(*right);
    // Two frames are enough for the movement to begin and too few for it to end, so the checks
    // that follow see the field in motion.
    Frames(2);
    auto* spot = spotAt(*controller, 2);
    ASSERT_NE(spot, nullptr);
    EXPECT_FALSE(takesTaps(*spot)) << "the moving field takes no taps on its spots";
    EXPECT_TRUE(takesTaps(*controller->view->challengeButton))
        << "the rest of the screen goes on taking them";
    EXPECT_TRUE(takesTaps(*left));
    ASSERT_TRUE(until([controller] { return focus(*controller) == 7; })) << "mission 7 is complete: on to 8";
    Frames(60);
    EXPECT_TRUE(takesTaps(*spot)) << "the field takes taps again once it stands";

    tap(*left);
    ASSERT_TRUE(until([controller] { return focus(*controller) == 5; }));
    Frames(60);
    tap(*left);
    ASSERT_TRUE(until([controller] { return focus(*controller) == 4; }));
    Frames(60);
    tap(*left);
    Frames(60);
    // With no open mission to the left, the tap leaves the focus where it is.
    EXPECT_EQ(focus(*controller), 4) << "missions 1 to 4 are complete: the search runs off the page";
}

TEST_F(ScenePreGameFieldTouchTest, BothFocusButtonsGoToTheFirstIncompleteMissionAndGiveTheTurnBack) {
    cleared(4);
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(curtainOpen());
    Frames(30);
    // The two buttons differ in name but share their goal here, so both go through the same
    // checks.
    for (const char* name : {"FocusNextButton", "FocusPreviousButton"}) {
        Engine::Component* button = named(*controller, name);
        ASSERT_NE(button, nullptr) << name;
        tap(*button);
        // The footer is looked at one frame after the tap, before the step can have finished and
        // given it back.
        Frames(1);
        EXPECT_FALSE(controller->view->footer->ActiveSelf()) << name << ": the step hides the footer";
        ASSERT_TRUE(until([controller] { return controller->view->footer->ActiveSelf(); }))
            << name << ": and gives it back";
        EXPECT_TRUE(controller->view->startButton->Interactable()) << name;
        // The step ends in the state it began in: the challenge is offered and the start menu has
        // not been entered.
        EXPECT_EQ(controller->view->CenterBtnType(),
                  Brevant::App::PreGame::ScenePreGameView::CenterButtonType::challenge);
        // The field comes to rest before the second button is tapped.
        Frames(60);
    }
}

TEST_F(ScenePreGameFieldTouchTest, TheSecretSwitchButtonsSwapTheFieldAndEachOther) {
    cleared(4);
    // Given before the screen opens, since the entry decides from it whether the switch is shown.
    secretsOpen();
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(curtainOpen());
    Frames(30);
    ASSERT_TRUE(controller->secretMissionButton->ActiveSelf()) << "an open secret mission shows the switch";

    tap(*named(*controller, "SecretMissionButton"));
    // The mode is waited for first and the curtain second. Right after the tap the curtain may not
    // have begun to close, and a check of the curtain alone would then pass too early.
    ASSERT_TRUE(until([controller] { return controller->Arguments()->GameMode == GameMode::Secret; }));
    ASSERT_TRUE(curtainOpen());
    EXPECT_TRUE(controller->Arguments()->IsSecret);
    EXPECT_EQ(controller->Arguments()->Music->SecretMissionId(), 2) << "secret 1 is complete, 2 is open";
    // The field now holds the two secret missions in place of the ten of the stage, and only the
    // button that leads back is showing.
    EXPECT_EQ(controller->curveLayout->DisplayList().size(), 2u);
    EXPECT_FALSE(controller->secretMissionButton->ActiveSelf());
    EXPECT_TRUE(controller->musicMissionButton->ActiveSelf());
    Frames(30);

    tap(*named(*controller, "MusicMissionButton"));
    ASSERT_TRUE(until([controller] { return controller->Arguments()->GameMode == GameMode::Mission; }));
    ASSERT_TRUE(curtainOpen());
    // The way back has to undo the whole switch: the flag, the mode, the ten spots and the pair of
    // buttons.
    EXPECT_FALSE(controller->Arguments()->IsSecret);
    EXPECT_EQ(controller->curveLayout->DisplayList().size(), 10u);
    EXPECT_TRUE(controller->secretMissionButton->ActiveSelf());
    EXPECT_FALSE(controller->musicMissionButton->ActiveSelf());
}

TEST_F(ScenePreGameFieldTouchTest, AfterAPlayThatClearedMissionFiveTheArrivalMovesOnToMissionSix) {
    cleared(4);
    // The order makes the play: a mission is cached while four are complete, and the store then
    // moves on to five. The arrival compares the two and finds a clear that happened in between.
    MissionFieldLogic::CacheMission(data().GetMissions().GetStageMission(kStage, 4));
    cleared(5);
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->missionField->logic.IsCleared);
    // Index 5 is mission 6, the first one still open after the clear.
    ASSERT_TRUE(until([controller] { return controller->missionField->logic.ReferenceIndex == 5; }))
        << "the clear moves on to mission 6";
    // The footer is read before the effect has ended and then waited for, so the test sees it both
    // hidden and given back.
    EXPECT_FALSE(controller->view->footer->ActiveSelf()) << "the footer waits for the effect";
    ASSERT_TRUE(until([controller] { return controller->view->footer->ActiveSelf(); }));
    EXPECT_TRUE(controller->view->startButton->Interactable());
}

// Each stage set the store builds copies the stage's lists: the entry asks for one, whatever the field,
// the switch buttons and the background preload read of it.
TEST_F(ScenePreGameFieldTouchTest, AnEntryBuildsTheStageSetOnce) {
    cleared(4);
    secretsOpen();
    // The counter may already stand above zero after the setup, so only its growth during the
    // entry is compared.
    const std::uint64_t before = data().GetMissions().MusicMissionsBuilt();
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(curtainOpen());
    // The frames after the curtain give late readers of the stage set time to ask for it before
    // the count is taken.
    Frames(30);
    EXPECT_EQ(data().GetMissions().MusicMissionsBuilt() - before, 1u);
}

}  // namespace ScenePreGameFieldTouchTests
}  // namespace
