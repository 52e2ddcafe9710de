#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace ChanceStartConfirmPictures
}  // namespace
