/*
 * Plays the pre-game scene by finger: a target's laid-out box gives a screen point and the tap is
 * sent to that point, so whatever is on top there receives it. One test goes through the buttons
 * that open popups and the team editor; the other follows a play from the prepare request through
 * challenge, start and hearts to the puzzle scene. Clicks, requests and field moves hold up input
 * for a while, so the code waits for them to finish before it taps again.
 */
#include <gtest/gtest.h>

#include "engine/events/CanvasHitTest.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/NetworkManager.h"
#include "player/stages/Music.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostView.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "scenes/pregame/shared/MissionPreparer.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace ScenePreGameTouchTests {

using Brevant::App::PreGame::MissionPreparer;
using Brevant::App::PreGame::UIPopupHartBoostController;
using PreGameTests::ArrivalController;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;

// Fingers on the laid-out screen, headless: the pre-game opened as home opens it after the stage's
// prepare chain, then the challenge, the start and the hearts, each by a tap where it is shown.
class ScenePreGameTouchTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        // Set before the scene opens, as the laid-out boxes that the taps aim at depend on the
        // screen's size.
        Engine::Screen::SetSize(750, 1334);
        sample("/api/mission/prepare_puzzle", {{"server_time", nullptr}});
    }

    // The field turns the screen's hit test off while it moves to a spot.
    static bool takesTaps(const Engine::Component& target) {
        // The hit test is off for the whole screen while the field moves, so any hit at the
        // target's centre shows that it is on again.
        const Engine::Rect box = UiTests::WorldBox(target.GetTransform()->GetLayoutRect());
        return !Engine::CanvasHitTest::RaycastAll(box.Center()).empty();
    }
    static void tap(const Engine::Component& target) {
        const Engine::Rect box = UiTests::WorldBox(target.GetTransform()->GetLayoutRect());
        UiTests::Tap(box.Center());
    }
    // Taps the shown button of that name once the clicks and requests before it, which hold the
    // buttons, are through.
    static void tapButton(const std::string& name) {
        Engine::SceneObject* shown = Engine::SceneObject::Find(name);
        ASSERT_NE(shown, nullptr) << name;
        ASSERT_TRUE(until([] {
            return !Brevant::UI::UIButton::IsProcessing() && !Brevant::Core::Manager::NetworkManager::IsConnecting();
        }));
        tap(*shown->GetComponent<Brevant::UI::UIButton>());
    }
    // Searches below one popup only. The helper list and the filter over it each have a button
    // named Filter, so a search of the whole scene by name could return the wrong one.
    static Brevant::UI::UIButton* buttonNamed(const Engine::Component& popup, const std::string& name) {
        for (auto* button : popup.GetSceneObject()->GetComponentsInChildren<Brevant::UI::UIButton>()) {
            if (button->GetSceneObject()->Name() == name) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // Waits for at least one component of the type. It proves an opening only if none was there
    // before the tap.
    template <class T>
    static bool opened() {
        return until([] { return !Engine::SceneObject::FindComponentsOfType<T>().empty(); });
    }
};

// Every handler of the screen has its button: each tap opens what the handler opens.
TEST_F(ScenePreGameTouchTest, TheScreensButtonsOpenTheHelpTheNoticeTheTeamEditorAndTheHelpers) {
    using Brevant::Scenes::TeamEdit::PageTeamEditController;
    using Brevant::UI::UIPopupHelp;
    helpTemplate();
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    openSpots(*controller, FieldTests::StageMissions(3, 0, controller->Arguments()->Music->Id()));
    Frames(10);

    tapButton("MissionHelpButton");
    ASSERT_TRUE(until([] { return !UIPopupHelp::Shown().empty(); })) << "the chosen mission's help";
    // Closed through its handler, and its end awaited, because a popup still on screen could take
    // the tap meant for the next button.
    UIPopupHelp::Shown().back()->onClickClose();
    ASSERT_TRUE(until([] { return UIPopupHelp::Shown().empty(); }));

    tapButton("SwitchMissionButton");
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_EQ(DialogTexts().back(), Brevant::Localizer::LocalizeUtil::GetString("PreGame_0002"));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    // From the panel and from the team stage; with no challenge taken yet the editing leads back to the
    // field.
    for (const char* edit : {"ArrangeUnitsButton", "EditButton"}) {
        // Both buttons lead to the same editor. The editor hides the field, and a round ends only
        // when the field is shown again, so the next one starts from the same state.
        SCOPED_TRACE(edit);
        tapButton(edit);
        ASSERT_TRUE(opened<PageTeamEditController>()) << "the team editor";
        EXPECT_FALSE(controller->missionField->IsShown());
        tapButton("TeamEditBackButton");
        ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<PageTeamEditController>().empty(); }))
            << "its done ends the editing";
        ASSERT_TRUE(until([controller] { return controller->missionField->IsShown(); }));
    }

    // Comes after the editing rounds, which count on no challenge having been taken. The centre
    // button turning to start shows that the challenge went through.
    tapButton("ChallengeButton");
    ASSERT_TRUE(until([controller] {
        return controller->view->CenterBtnType() == Brevant::App::PreGame::ScenePreGameView::CenterButtonType::start;
    }));
    Frames(30);
    tapButton("HelperSlot");
    ASSERT_TRUE(opened<Brevant::App::PreGame::UIPopupHelperListController>()) << "the helper list";

    // The filter opens over the list's popup frame, and its own buttons take the taps there.
    using Brevant::App::PreGame::UIPopupHelperFilterController;
    Frames(30);
    auto* list = Engine::SceneObject::FindComponentOfType<Brevant::App::PreGame::UIPopupHelperListController>();
    tap(*buttonNamed(*list, "Filter"));
    ASSERT_TRUE(opened<UIPopupHelperFilterController>()) << "the filter";
    Frames(30);
    auto* filter = Engine::SceneObject::FindComponentOfType<UIPopupHelperFilterController>();
    // Inside the filter, the button of the same name confirms the choice. Only the filter may
    // close; the list under it has to stay, as the last check makes sure.
    tap(*buttonNamed(*filter, "Filter"));
    EXPECT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<UIPopupHelperFilterController>().empty(); }))
        << "its decision closes it";
    EXPECT_FALSE(Engine::SceneObject::FindComponentsOfType<Brevant::App::PreGame::UIPopupHelperListController>().empty());
}

TEST_F(ScenePreGameTouchTest, TapsCarryAPreparedStageThroughChallengeStartAndHeartsToThePuzzle) {
    // Filled by the callback at the end of the prepare chain and captured by reference, so it must
    // outlive the chain. The scene is then opened with the stage and boost count that the chain
    // handed over.
    std::shared_ptr<PreGameArgs> args;
    MissionPreparer::TransmitGamePrepare(stage(), 1,
                                         [&args](std::shared_ptr<MissionPreparer::BoostCount> boost,
                                                 std::shared_ptr<Brevant::App::ClientData::Music> music) {
                                             args = PreGameArgs::CreatePreGame(
                                                 std::move(music), std::move(boost), GameMode::Mission, 1,
                                                 nullptr, false, false, false);
                                         });
    ASSERT_TRUE(until([&args] { return args != nullptr; })) << "the prepare chain never handed over";
    ScenePreGameController* controller = open(args);
    ASSERT_NE(controller, nullptr);
    openSpots(*controller, FieldTests::StageMissions(3, 0, controller->Arguments()->Music->Id()));
    Frames(10);

    tap(*controller->view->challengeButton);
    ASSERT_TRUE(until([controller] {
        return controller->view->CenterBtnType() ==
               Brevant::App::PreGame::ScenePreGameView::CenterButtonType::start;
    }));
    // The centre button can turn to start while the field is still moving, and a tap in that time
    // would hit nothing, so both conditions are awaited.
    ASSERT_TRUE(until([controller] { return takesTaps(*controller->view->startButton); }))
        << "the start button never took taps";
    tap(*controller->view->startButton);
    UIPopupHartBoostController* popup = nullptr;
    ASSERT_TRUE(until([&popup] {
        const auto found = Engine::SceneObject::FindComponentsOfType<UIPopupHartBoostController>();
        popup = found.empty() ? nullptr : found.front();
        return popup != nullptr;
    }));
    Frames(60);
    // The heart buttons count from zero: index 1 is the button for two hearts. It brings
    // HeartCount to 2, and the start request must later carry heart 2.
    tap(*popup->view->buttonHeart[1].button);
    ASSERT_TRUE(until([] { return data().HeartCount == 2; }));
    tap(*popup->GetTransform()->Find("Start")->GetComponent<Brevant::UI::UIButton>());

    ASSERT_TRUE(arrivedAt("Puzzle"));
    // The cast gives null if the scene was entered with another type of arguments, which the
    // assertion after it catches.
    const auto puzzle = std::dynamic_pointer_cast<Brevant::Scenes::Puzzle::ScenePuzzleArgs>(
        ArrivalController::arrivals.back().args);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->Music->Id(), 101);
    EXPECT_EQ(puzzle->GameMode, GameMode::Mission);
    EXPECT_EQ(sentPayload("/api/mission/push_start_button")["heart"], 2);
    // Compares the full list in order, so an extra, missing or repeated request fails the test.
    // The prepare request has to come first and the start request last, after the hearts are
    // confirmed.
    EXPECT_EQ(sentPaths(),
              (std::vector<std::string>{"/api/mission/prepare_puzzle",
                                        "/api/cheering_boost/select_cheering_boost_count",
                                        "/api/global/get_maintenance_countdown",
                                        "/api/stage_play/add_stage_id", "/api/mission/push_start_button"}));
}

}  // namespace ScenePreGameTouchTests
}  // namespace
