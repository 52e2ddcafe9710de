/*
 * Renders the missions page's screens at chosen moments of their animations and compares them with
 * stored pictures. SetUp opens a window on a virtual display and puts two stage missions into the
 * store; each test then opens one screen and has ShowsAfter step some frames before the capture.
 * The frame counts are part of what is tested: 60 frames make a second, so a change in an
 * animation's timing moves the picture away from its reference.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextWidget.h"
#include "scenes/result/missions/MissionsPageFixture.h"
#include "scenes/result/missions/MissionsPageTemplates.h"
#include "scenes/result/missions/PopUpSecretMissionOpenController.h"
#include "scenes/result/missions/UIMissionStarRewardController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "scenes/result/missions/UIScoreAttack.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MissionMasterTables.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefabBase.h"

namespace ResultSceneTests {
namespace MissionsPictures {

using Brevant::Data::TypeMap::GameResult::GameResultRes;
using Brevant::Scenes::GameResult::Missions::MissionsPageTemplates;
using Brevant::Scenes::GameResult::Missions::UIMissionsController;
using Brevant::Scenes::GameResult::Secret::PopUpSecretMissionOpenController;
using Brevant::Scenes::GameResult::StarReward::UIMissionStarRewardController;
using Brevant::UI::GameResult::UIScoreAttack;
namespace Master = Brevant::Data::TypeMap::MasterData;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr std::int32_t StageId = 2020101;

// The missions page's screens in a window under Xvfb, their texts in Noto Sans CJK, over a stage with
// two missions of 10 points.
class MissionsPagePictureTest : public MissionsPageFixture {
protected:
    // The skip comes before anything is built. GoogleTest runs TearDown even then, and the empty
    // display tells it that there is nothing to undo.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        MissionsPageFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // Half the window's height at 0.01 units to the pixel: 1080 * 0.01 / 2 = 5.4.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        std::vector<Master::MissionStageMst> rows;
        for (std::int32_t id = 1; id <= 2; ++id) {
            Master::MissionStageMst row;
            row.missionStageMstId = id;
            row.stageId = StageId;
            row.missionId = id;
            row.periodCount = 2;
            row.contents = "スコア10点を獲得";
            row.actionTarget = R"({"value":{"score":10}})";
            row.itemMstId = 801;
            row.itemNum = 5;
            rows.push_back(row);
        }
        fill(Master::MissionMasterTables::Current().stageMissions, rows);
        // The mission list is made from the master rows, so this has to follow fill().
        // openStagePage later takes the stage's first mission from that list.
        DataManager::Instance().GetMissions().MakeMissionList();
    }
    void TearDown() override {
        // The scene goes down while the window is still there, and SDL quits its video before the
        // X server it is connected to is stopped.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            MissionsPageFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // Opens the page on a mission that this play cleared or on one done before. The mission's
    // stored progress is the starting point: 4 when cleared, against the reply's 10 of 10, which
    // leaves 6 to fill, and 10 otherwise, which leaves nothing.
    UIMissionsController* openStagePage(bool cleared, std::vector<Parameter::TreasureResData> treasure = {}) {
        auto mission = std::dynamic_pointer_cast<Brevant::App::ClientData::Mission::MusicMission>(
            DataManager::Instance().GetMissions().GetStageMission(StageId, 0));
        mission->SetProgressCurrent(cleared ? 4 : 10);
        // Saving turns the value just set into the previous progress, so it has to come after
        // SetProgressCurrent and before the page is created.
        mission->SavePreviousProgress();
        Parameter::Mission reply;
        reply.mission.stage.missionNeed = 10;
        reply.mission.stage.missionProgress = 10;
        reply.treasureList = std::move(treasure);
        Missions missions(mission, nullptr, nullptr, false);
        missions.isMusicMissionClear = cleared;
        auto result = std::make_shared<GameResult>(reply, stage(StageId), nullptr, missions,
                                                   GameResult::MemberList{}, GameResult::MemberList{},
                                                   std::vector<std::int32_t>{}, Mode::Mission);
        auto score = std::make_shared<Score>(1200, 0, 0, 1000, result->GetSource());
        score->MissionEffectValue = 2;
        return UIMissionsController::Create(nullptr, result, score, result->Missions, {}, false,
                                            std::nullopt);
    }

    // Steps the given frames, then compares.
    ::testing::AssertionResult ShowsAfter(int frames, const std::string& reference) {
        // Frames are counted from this call, while a screen's animation begins when the screen is
        // opened. Stepping frames between the two would shift the captured moment.
        Frames(frames);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(MissionsPagePictureTest, TheStageWidgetAtItsClearWithTheCoinFlight) {
    ASSERT_TRUE(openStagePage(true));
    // Entry 0.3 s, reveal 1.8 s, then the star leaves 0.5 s into the clear and flies for 1 s.
    EXPECT_TRUE(ShowsAfter(180, "result_missions_clear.png"));
}

TEST_F(MissionsPagePictureTest, TheTreasurePanelOfAStageDoneBefore) {
    // With false there is no clear to play, so the page goes on to the two treasures from the
    // reply.
    ASSERT_TRUE(openStagePage(false, {{.itemMstId = 801, .num = 2, .itemName = "宝石"},
                                      {.itemMstId = 802, .num = 1500, .itemName = "ゴールド"}}));
    EXPECT_TRUE(ShowsAfter(90, "result_missions_treasure.png"));
}

TEST_F(MissionsPagePictureTest, TheStarRewardPage) {
    // Both lines belong to reward 77, so the single reward id in the reply gives two rows. Rows
    // open a second apart, and after 150 frames, or 2.5 s, both are open.
    fillRewards({rewardLine(1, 77, 801, 3), rewardLine(2, 77, 802, 1200)});
    Parameter::Mission reply;
    reply.result.star = 150;
    reply.result.starUpRewardItem = {77};
    auto result =
        std::make_shared<GameResult>(reply, stage(StageId), nullptr, Missions(), GameResult::MemberList{},
                                     GameResult::MemberList{}, std::vector<std::int32_t>{}, Mode::Mission);
    ASSERT_TRUE(UIMissionStarRewardController::Create(result, nullptr, nullptr));
    EXPECT_TRUE(ShowsAfter(150, "result_star_reward.png"));
}

TEST_F(MissionsPagePictureTest, TheSecretMissionPopup) {
    // The popup is given only pairs of stage and mission id, so the missions they name have to be
    // in the master table and the store before it opens.
    openSecretMissions(StageId, {3, 4});
    ASSERT_TRUE(PopUpSecretMissionOpenController::Open({{StageId, 3}, {StageId, 4}}, nullptr));
    EXPECT_TRUE(ShowsAfter(40, "result_secret_mission_popup.png"));
}

TEST_F(MissionsPagePictureTest, TheScoreAttackWidgetMidWalk) {
    std::vector<Master::WeeklyTotalScoreRewardMst> tiers;
    std::vector<RewardMst> lines;
    // Tier i asks for 100000 * (i + 1) points and pays reward 500 + i, whose only line is made in
    // the same pass: for i = 1 that is 200000 points for 20 of item 901.
    for (std::int32_t i = 0; i < 3; ++i) {
        Master::WeeklyTotalScoreRewardMst tier;
        tier.weeklyTotalScoreRewardMstId = i + 1;
        tier.totalScore = static_cast<std::uint32_t>(100000 * (i + 1));
        tier.rewardMstId = 500 + i;
        tier.startTime = Solvane::DateTime{2001, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
        tier.endTime = Solvane::DateTime{2029, 12, 31, 0, 0, 0, Solvane::DateTimeKind::Utc};
        tiers.push_back(tier);
        lines.push_back(rewardLine(i + 1, 500 + i, 900 + i, 10 * (i + 1)));
    }
    fill(master<Master::WeeklyTotalScoreRewardMstTable>(), tiers);
    fillRewards(lines);
    Engine::SceneObject* page = Engine::SceneObject::Create("Page");
    Brevant::UI::ScreenCanvas::Add(*page);
    auto* widget = MissionsPageTemplates::ScoreAttack()
                       ->Instantiate(page->GetTransform())
                       ->GetComponent<UIScoreAttack>();
    // The total of 250000 lies between the second tier and the third. Taking off the 180000 of
    // this play leaves 70000, below the first tier's 100000, so the bar's walk crosses two tiers
    // and stops inside the third.
    GameResultRes::ScoreAttackResult result;
    result.totalScore = 250000;
    result.score = 180000;
    widget->Init(result);
    // The tween starts only when the entry has ended, so the 108 frames, or 1.8 s, cover the entry
    // as well as the part of the walk before the capture.
    widget->MoveIn([widget] { widget->tweenProgress(nullptr); });
    // Halfway through the second tier's tween: the first has filled and the bar has started again.
    EXPECT_TRUE(ShowsAfter(108, "result_score_attack_walk.png"));
}

}  // namespace MissionsPictures
}  // namespace ResultSceneTests
