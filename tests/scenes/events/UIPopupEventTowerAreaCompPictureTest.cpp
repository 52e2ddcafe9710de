/*
 * Compares the tower pre-game, with the popup for a completed area over it, against a stored
 * picture. The result of the play is handed to the tower missions before the page opens, because
 * the page brings the popup up by itself, and the picture is taken only once the popup's
 * controller exists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace TowerAreaCompPictures {

using AreaComp = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerAreaCompController;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using Tower = Brevant::Data::TypeMap::GameResult::EventData::Tower;

// The tower pre-game after a play that completed normal area 1 and paid 50 jewels, in a window under
// Xvfb, over the local server.
class UIPopupEventTowerAreaCompPictureTest : public PreGameTests::PreGameSceneFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        // A skip leaves before the base fixture is set up, and TearDown still runs after it. It
        // goes by whether the window is open, so nothing is taken down that was never set up.
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        PreGameSceneFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        window.Open();
        macaronEvent("タワーの星");
    }
    void TearDown() override {
        if (window.IsOpen()) {
            // The backend is detached while the window still exists, and the window closes last,
            // after the scene is gone.
            Window::DetachBackend();
            catalogs.reset();
            PreGameSceneFixture::TearDown();
            window.Close();
        }
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    Window window;
};

TEST_F(UIPopupEventTowerAreaCompPictureTest, ANormalAreaCompletedWithItsPaidItemAndTheAddedHardMissions) {
    Tower played;
    played.stage.isAreaComplete = true;
    played.stage.completeItemMstId = 2;
    played.stage.completeItemNum = 50;
    played.stage.completeItemName = "ジュエル";
    data().GetMissions().EventTower().SetClearInfo(played);
    ASSERT_NE(open(PreGameArgs::CreateTowerEventPage(stage(), nullptr, GameMode::Tower, nullptr, false)), nullptr);
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<AreaComp>().empty(); }));
    Window::Expect("pregame_tower_area_complete.png", 40);
}

}  // namespace TowerAreaCompPictures
}  // namespace
