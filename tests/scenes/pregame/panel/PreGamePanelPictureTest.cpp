/*
 * Opens the pre-game scene in a real window and compares what it draws with stored pictures. SetUp
 * skips the test when no window can be had; otherwise it starts the scene fixture, opens the
 * window, fills the reward tables and only then opens the scene. Each test puts the panel or the
 * score reward popup into one state through the view and compares by file name. The scores and
 * tiers are fixed, so the drawn progress is the same on each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"

namespace {
namespace PreGamePanelPictures {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::UIPopupScoreRewardController;
using PreGameTests::GameMode;
using PreGameTests::ScenePreGameController;
using StageType = Brevant::Define::GameDefine::StageType;

// The pre-game scene's panel in a window under Xvfb, over the local server, with the week's two
// ladders in force.
class PreGamePanelPictureTest : public PreGameTests::PreGameSceneFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        // The check stands before the base SetUp, so a skipped test starts neither the server
        // fixture nor the window.
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        PreGameSceneFixture::SetUp();
        window.Open();
        // The ladders are in the tables before the scene opens, so whatever the panel reads on
        // opening is already there.
        ladders();
        controller = open(missionArgs());
        ASSERT_NE(controller, nullptr);
        Frames(10);
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skip too. The window was never opened then, and the
        // base fixture was not set up, so both are left alone.
        if (window.IsOpen()) {
            // The drawing backend is detached first and the window closed last, so the scene is
            // taken down while the window still exists.
            Window::DetachBackend();
            PreGameSceneFixture::TearDown();
            window.Close();
        }
    }
    template <class Table, class Row>
    static void fill(std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
        // The rows are written to the local database and the table then loads them from there.
        // Loading takes a while, so the wait ends once the table's count equals the number of
        // rows; it must therefore hold these rows and no others.
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
    void ladders() {
        std::vector<WeeklyTotalScoreRewardMst> weekly;
        std::vector<HighScoreRewardMst> high;
        std::vector<RewardMst> lines;
        std::vector<ItemMst> items;
        // Tier i pays reward 500 + i, which is item 900 + i in the amount i + 1. The weekly totals
        // rise by 50000, from 50000 to 250000. The high scores use a whole-number division, so
        // neighbours share a score: 10000, 10000, 20000, 20000, 30000.
        for (std::int32_t i = 0; i < 5; ++i) {
            WeeklyTotalScoreRewardMst tier;
            tier.weeklyTotalScoreRewardMstId = i + 1;
            tier.totalScore = static_cast<std::uint32_t>(50000 * (i + 1));
            tier.rewardMstId = 500 + i;
            tier.startTime = longAgo;
            tier.endTime = farAhead;
            weekly.push_back(tier);
            HighScoreRewardMst best;
            best.highScoreRewardMstId = i + 1;
            best.score = static_cast<std::uint32_t>(10000 * (i / 2 + 1));
            best.rewardId = 500 + i;
            best.startTime = longAgo;
            best.endTime = farAhead;
            high.push_back(best);
            RewardMst line;
            line.primaryKey = i + 1;
            line.rewardId = 500 + i;
            line.itemMstId = 900 + i;
            line.num = i + 1;
            lines.push_back(line);
            ItemMst item;
            item.itemMstId = 900 + i;
            item.itemName = "チケット" + std::to_string(i + 1);
            items.push_back(item);
        }
        fill<WeeklyTotalScoreRewardMstTable>(weekly);
        fill<HighScoreRewardMstTable>(high);
        fill<RewardMstTable>(lines);
        fill<ItemMstTable>(items);
        // Both scores lie between tiers: 120000 is past the second weekly tier at 100000 and short
        // of the third at 150000, and 25000 is past the 20000 rows and short of the one at 30000.
        // Reached and open tiers thus both appear.
        data().User().TotalWeekHighScore = 120000;
        data().User().WeekHighScore = 25000;
    }
    static void expectPicture(const std::string& name) { Window::Expect(name, 40); }

    ScenePreGameController* controller = nullptr;
    Window window;
};

TEST_F(PreGamePanelPictureTest, TheMissionPanelOverTheFieldWithTheLimitationWarning) {
    controller->view->DispayTop(controller->Arguments()->Music, false, GameMode::Mission, StageType::Normal);
    auto* panel = controller->preGameController->view.Get();
    // These calls come after DispayTop, so the state set here is what the picture shows and not
    // what the display call left.
    panel->UpdatePresentBoxCount(100);
    panel->missionChallengeUnits->SetActiveRequirement(true);
    panel->missionChallengeUnits->SetTeam(&data().Units.Current());
    expectPicture("pregame_mission_panel.png");
}

TEST_F(PreGamePanelPictureTest, TheScoreAttackPanelOnTheWayToTheNextTier) {
    controller->view->DispayTop(controller->Arguments()->Music, false, GameMode::ScoreAttack,
                                StageType::Normal);
    // The mode alone is not relied on: the score attack view is displayed by a call of its own
    // once the top part is set for that mode.
    controller->view->DisplaySocreAttackView();
    expectPicture("pregame_score_attack_panel.png");
}

TEST_F(PreGamePanelPictureTest, TheScoreRewardPopupInBothSections) {
    auto* popup = UIPopupScoreRewardController::Open(nullptr);
    ASSERT_NE(popup, nullptr);
    Frames(5);
    expectPicture("pregame_score_reward_weekly.png");
    // The same popup is switched to its other section, so the second picture also shows that
    // nothing of the weekly section is left over.
    popup->view->SetActiveHiscore(true);
    expectPicture("pregame_score_reward_high_score.png");
}

}  // namespace PreGamePanelPictures
}  // namespace
