#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/loop/Application.h"
#include "player/DataManager.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/UIPopupPause.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "scenes/pregame/PuzzleItem.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"

namespace {
namespace ScenePuzzleTests {

using namespace PuzzleSceneTests;
using Brevant::Scenes::Puzzle::UIGameMain;
using Brevant::Scenes::Puzzle::UIPopupPause;
using Brevant::Scenes::Puzzle::PuzzleDefine;

class ScenePuzzleTest : public PuzzleSceneFixture {
protected:
    static int count(const UIGameMain& hud, const std::string& call) {
        return static_cast<int>(hud.Calls().Count(call));
    }
};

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
