#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/text/Font.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPopupScoreRewardController.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace PreGamePanelPictures {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::UIPopupScoreRewardController;
using PreGameTests::GameMode;
using PreGameTests::ScenePreGameController;
using StageType = Brevant::Define::GameDefine::StageType;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The pre-game scene's panel in a window under Xvfb, over the local server, with the week's two
// ladders in force.
class PreGamePanelPictureTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        if (!std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "the CJK font is not installed";
        }
        PreGameSceneFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        camera->GetSceneObject()->MarkPersistent();
        ladders();
        controller = open(missionArgs());
        ASSERT_NE(controller, nullptr);
        Frames(10);
    }
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            PreGameSceneFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }
    template <class Table, class Row>
    static void fill(std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
    void ladders() {
        std::vector<WeeklyTotalScoreRewardMst> weekly;
        std::vector<HighScoreRewardMst> high;
        std::vector<RewardMst> lines;
        std::vector<ItemMst> items;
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
        data().User().TotalWeekHighScore = 120000;
        data().User().WeekHighScore = 25000;
    }
    // Every text on screen in the CJK font, so that the picture does not hang on the default one.
    static void fonts() {
        Engine::TextStyle font;
        font.font = Engine::Font::Open(kFontPath);
        for (auto* text : Engine::SceneObject::FindComponentsOfType<Engine::TextWidget>()) {
            Engine::TextStyle style = text->Style();
            style.font = font.font;
            text->SetStyle(style);
        }
    }
    void expectPicture(const std::string& name) {
        fonts();
        Frames(40);
        auto picture = TestSupport::CaptureFrame();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/" + name));
    }

    ScenePreGameController* controller = nullptr;
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(PreGamePanelPictureTest, TheMissionPanelOverTheFieldWithTheLimitationWarning) {
    controller->view->DispayTop(controller->Arguments()->Music, false, GameMode::Mission, StageType::Normal);
    auto* panel = controller->preGameController->view.Get();
    panel->UpdatePresentBoxCount(100);
    panel->missionChallengeUnits->SetActiveRequirement(true);
    panel->missionChallengeUnits->SetTeam(&data().Units.Current());
    expectPicture("pregame_mission_panel.png");
}

TEST_F(PreGamePanelPictureTest, TheScoreAttackPanelOnTheWayToTheNextTier) {
    controller->view->DispayTop(controller->Arguments()->Music, false, GameMode::ScoreAttack,
                                StageType::Normal);
    controller->view->DisplaySocreAttackView();
    expectPicture("pregame_score_attack_panel.png");
}

TEST_F(PreGamePanelPictureTest, TheScoreRewardPopupInBothSections) {
    auto* popup = UIPopupScoreRewardController::Open(nullptr);
    ASSERT_NE(popup, nullptr);
    Frames(5);
    expectPicture("pregame_score_reward_weekly.png");
    popup->view->SetActiveHiscore(true);
    expectPicture("pregame_score_reward_high_score.png");
}

}  // namespace PreGamePanelPictures
}  // namespace
