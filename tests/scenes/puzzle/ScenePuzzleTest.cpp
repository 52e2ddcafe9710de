#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/loop/Application.h"
#include "player/DataManager.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/UIPopupPause.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "scenes/pregame/PuzzleItem.h"
#include "player/prefs/GameOption.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace ScenePuzzleTests {

using namespace PuzzleSceneTests;
using Brevant::Scenes::Puzzle::UIGameMain;
using Brevant::Scenes::Puzzle::UIPopupPause;
using Brevant::Scenes::Puzzle::PuzzleDefine;

// Ten-second plays.
class ScenePuzzleTest : public PuzzleSceneFixture {
protected:
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
    }

    static int count(const UIGameMain& hud, const std::string& call) { return hud.Calls().Count(call); }

    static void skipSupportDirection(bool skip) {
        Brevant::App::ClientData::Prefs::GameOption option;
        option.SkipSupportDirection = skip;
        Brevant::Core::Manager::KvsManager::Instance().SetData(option);
    }
};

TEST_F(ScenePuzzleTest, TheStartVoiceComesOneSecondOrTwoAndAHalfAfterTheStartDirectionBegins) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        skipSupportDirection(skip);
        ScenePuzzle& play = open(args(Mode::ScoreAttack));
        const Engine::Ref<Brevant::Scenes::Puzzle::ScenePuzzleView> view = play.puzzleView;
        ASSERT_TRUE(stepUntil([&] { return view->Calls().Count("PlayDirectionAnimReadyGo") > 0; }));
        int frames = 0;
        while (view->Played().empty() && frames < 400) {
            step();
            ++frames;
        }
        ASSERT_FALSE(view->Played().empty());
        EXPECT_EQ(view->Played().front().cue, Sound::VoiceCuePreset::CvGameStart);
        EXPECT_NEAR(frames * kDelta, skip ? PuzzleDefine::WaitForSkipDirection : PuzzleDefine::WaitForNonSkipDirection,
                    2 * kDelta);
        ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }));
        ArrivalController::arrivals.clear();
    }
}

TEST_F(ScenePuzzleTest, AFocusLossPressesPauseOneHundredthOfASecondLater) {
    ScenePuzzle& play = open(args(Mode::ScoreAttack));
    ASSERT_TRUE(stepUntil(playing));
    const UIGameMain& hud = *play.gameMain;
    Engine::Application::NotifyFocus(false);
    EXPECT_EQ(count(hud, "OnPauseBtnPrs"), 0);
    EXPECT_FALSE(UIPopupPause::IsOpened());
    step();
    EXPECT_EQ(count(hud, "OnPauseBtnPrs"), 1);
    EXPECT_TRUE(UIPopupPause::IsOpened());
    EXPECT_FALSE(Brevant::Scenes::Puzzle::Timer::IsTimerUpdate()) << "the pause stopped the clock";

    // A second loss while the popup is up presses nothing more; the resume lets the clock run again.
    Engine::Application::NotifyFocus(true);
    Engine::Application::NotifyFocus(false);
    step();
    EXPECT_EQ(count(hud, "OnPauseBtnPrs"), 1);
    play.gameMain->OnResume();
    EXPECT_FALSE(UIPopupPause::IsOpened());
    EXPECT_TRUE(Brevant::Scenes::Puzzle::Timer::IsTimerUpdate());
}

TEST_F(ScenePuzzleTest, AnEndTheServerRefusesLeavesThePlayForHomeInBoundedFrames) {
    sample("/api/mission/result_puzzle", {{"errors", {{{"domain", "d"}, {"code", 1}, {"field", ""}, {"reason", "r"}}}}});
    open(args(Mode::Mission));
    ASSERT_TRUE(stepUntil(playing));
    ASSERT_TRUE(stepUntil([] { return scene() && scene()->IsEndRequested(); }));
    EXPECT_TRUE(stepUntil([] { return arrivedAt("Home"); }, 600));
    EXPECT_FALSE(arrivedAt("GameResult"));
}

TEST_F(ScenePuzzleTest, APlayOfEachModeReachesTheResultScene) {
    for (Mode mode : {Mode::ScoreAttack, Mode::Mission}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ArrivalController::arrivals.clear();
        open(args(mode));
        ASSERT_TRUE(stepUntil(playing)) << "the start direction never opened the play";
        ASSERT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 8000)) << "the play never reached its result";
        EXPECT_NE(ArrivalController::arrivals.back().args, nullptr);
    }
}

}  // namespace ScenePuzzleTests
}  // namespace
