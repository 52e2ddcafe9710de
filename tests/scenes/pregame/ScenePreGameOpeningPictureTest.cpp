#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Loop.h"
#include "scenes/pregame/PreGameOpeningFixture.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/pregame/ScenePreGameBuilder.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/team/ScenePreGameTeamListController.h"

namespace {
namespace ScenePreGameOpeningPictures {

using Brevant::App::PreGame::ScenePreGameBuilder;
using PreGameTests::ScenePreGameController;

// The pre-game reached from Home's play button, in a window under Xvfb, over the local server: the
// first twenty missions of stage 101 are cleared and the teams are named.
class ScenePreGameOpeningPictureTest : public PreGameTests::PreGameOpeningFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        PreGameOpeningFixture::SetUp();
        window.Open();
        (*data().Units.Contents)[0].Name = "はじめのチーム";
        (*data().Units.Contents)[1].Name = "ふたつめのチーム";
        cleared(20);
        controller = openFromHome();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        if (window.IsOpen()) {
            Window::DetachBackend();
            PreGameOpeningFixture::TearDown();
            window.Close();
        }
    }

    ScenePreGameController* controller = nullptr;
    Window window;
};

TEST_F(ScenePreGameOpeningPictureTest, ThePanelOfAPreGameOpenedFromHomeShowsMissionTwentyOne) {
    ASSERT_EQ(cardText(*controller), "Goal 21");
    Window::Expect("pregame_opened_from_home.png", 40);
}

TEST_F(ScenePreGameOpeningPictureTest, TheTeamSwitcherHalfwayThroughItsSlideOut) {
    tap(*controller->view->challengeButton->GetSceneObject());
    Engine::Loop::StepFrames(90, PreGameTests::kOpeningFrame);
    controller->teamListController->OnClickArrowRight();
    // Half of the slide out: the stage stands squeezed to half its width, the team not yet changed.
    const int half = static_cast<int>(ScenePreGameBuilder::TeamSlideSeconds / 2 / PreGameTests::kOpeningFrame);
    Window::Expect("pregame_team_switcher_mid_slide.png", half);
    EXPECT_EQ(controller->missionChallengeUnits->unit->Id, 2);
}

}  // namespace ScenePreGameOpeningPictures
}  // namespace
