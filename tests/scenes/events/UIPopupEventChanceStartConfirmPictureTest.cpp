#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace ChanceStartConfirmPictures {

using Confirm = Brevant::Scenes::Events::UIPopupEventChanceStartConfirmController;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;

// The pre-game on a running macaron event whose piece is the macaron, in a window under Xvfb, over the
// local server, with two chance times of twice the pieces left.
class UIPopupEventChanceStartConfirmPictureTest : public PreGameTests::PreGameSceneFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        PreGameSceneFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        window.Open();
        macaronEvent("マカロン");
        data().EventInfo.chanceTimeData =
            Confirm::ChanceTimeData{.value = 100, .valueDefault = 200, .endTime = longAgo, .restNum = 2};
        controller = open(PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false));
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        if (window.IsOpen()) {
            Window::DetachBackend();
            catalogs.reset();
            PreGameSceneFixture::TearDown();
            window.Close();
        }
    }

    ScenePreGameController* controller = nullptr;
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    Window window;
};

TEST_F(UIPopupEventChanceStartConfirmPictureTest, TheConfirmationOverThePageWithTwoChanceTimesLeft) {
    controller->uiMacaronController->view->buttonChanceTime->Press();
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<Confirm>().empty(); }));
    Window::Expect("pregame_chance_time_confirm.png", 40);
}

// After a play that cleared mission 5 on its way to mission 6: the count-up has moved the panel on to
// mission 6, counted it to 2 of 4 and shows the next button.
TEST_F(UIPopupEventChanceStartConfirmPictureTest, ThePageAtTheEndOfAPlaysCountUp) {
    Brevant::Scenes::Events::Macaron::ClassMacaronData rows;
    rows.MissionList.push_back({5, 3, 5, 5, "マカロンを5個集めよう", 1, 0, 10, true});
    rows.MissionList.push_back({6, 0, 2, 4, "マカロンを4個集めよう", 1, 0, 20, false});
    auto& view = *controller->uiMacaronController->view;
    view.Init(std::move(rows));
    view.PlayGuageAnim();
    Engine::Loop::StepFrames(240, 1.0f / 60.0f);
    ASSERT_TRUE(view.nodeHide->ActiveSelf());
    Window::Expect("pregame_macaron_count_up.png", 40);
}

}  // namespace ChanceStartConfirmPictures
}  // namespace
