/*
 * Compares four popups of the tower event with stored pictures: the point rewards a play reached,
 * the reward list, the total reward and a mission's clear targets. SetUp opens the window, then
 * sets the card face template, the event, its rewards and the player's points, all before a test
 * opens the page. The popup is brought up by the page itself, by a click or directly, and is there
 * before the picture is taken.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/events/TowerPageFixture.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetController.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "support/TestCatalogs.h"
#include "ui/common/CardFaceTemplate.h"

namespace TowerPageTests {
namespace TowerRewardPictures {

using Brevant::Scenes::PreGame::Event::Tower::UIPopupEventPointRewardGetController;
using Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardController;
using Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerTotalRewardGetController;

// The tower pre-game of event 7 with its rewards (10 jewels at 100, a card at 200, 30 jewels at 300),
// the player at 250 points, in a window under Xvfb, over the local server.
class UIPopupEventTowerRewardPictureTest : public TowerPageFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        PreGameSceneFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        window.Open();
        // The card faces of the start-up's common set.
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->IsDontDestroyOnLoad = true;
        common->Assets = {std::make_shared<Engine::Template>("CardBasePrefab", Brevant::UI::CardFaceTemplate::Build)};
        // The event comes first, as the rewards and the mission list used below belong to it.
        towerEvent();
        rewards();
        // Every mission of the list gets the same total. At 250 the rewards at 100 and 200 are got
        // and the one at 300 is next.
        for (const auto& mission : tower().EventMissionList()) {
            mission->SetTotalEventPoint(250);
        }
    }
    void TearDown() override {
        if (window.IsOpen()) {
            // The backend and catalogs go first and the window last; after a skip the window was
            // never opened and none of this runs.
            Window::DetachBackend();
            catalogs.reset();
            PreGameSceneFixture::TearDown();
            window.Close();
        }
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    Window window;
};

TEST_F(UIPopupEventTowerRewardPictureTest, ThePointRewardsAPlayReachedWithTheCardsFace) {
    // Going from 150 to 250 passes only the card at 200: the reward at 100 was reached before, and
    // 300 is still ahead. These values and the flag are set before the page opens, since the page
    // shows the popup without a click.
    data().BeforeTotalEventPoint = 150;
    data().TotalEventPoint = 250;
    data().IsTowerRewardShow = true;
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<UIPopupEventPointRewardGetController>().empty(); }));
    Window::Expect("pregame_tower_point_reward_get.png", 40);
}

TEST_F(UIPopupEventTowerRewardPictureTest, TheRewardListWithTwoGotAndTheNextToReach) {
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    tower->OnClickRewardList();
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<UIPopupEventTowerRewardController>().empty(); }));
    Window::Expect("pregame_tower_reward_list.png", 40);
}

TEST_F(UIPopupEventTowerRewardPictureTest, TheTotalRewardWithEachAreasSteps) {
    ASSERT_NE(page(), nullptr);
    // This popup is opened directly with made-up figures, so neither the rewards from SetUp nor
    // the 250 points enter into it.
    Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerTotalRewardGetView::ClassData paid;
    paid.itemMst.itemMstId = 2;
    paid.itemMst.itemName = "ジュエル";
    paid.itemNum = 100;
    paid.totalStepNum = 1234;
    // The three area figures add up to 300 and are given separately from the total of 1234, which
    // is not worked out from them here.
    paid.areaStepNum = {150, 120, 30};
    paid.KomaName = "タワーの星";
    ASSERT_NE(UIPopupEventTowerTotalRewardGetController::Open(nullptr, paid), nullptr);
    Window::Expect("pregame_tower_total_reward_get.png", 40);
}

TEST_F(UIPopupEventTowerRewardPictureTest, AMissionsClearTargetsWithTwoStepsCleared) {
    ASSERT_NE(openClearTargets(72), nullptr);
    Window::Expect("pregame_tower_clear_target.png", 40);
}

}  // namespace TowerRewardPictures
}  // namespace TowerPageTests
