#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "assets/loaders/PackageFixture.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace RoadPictures {

using namespace PuzzleSceneTests;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The content build's packages put on the device as a download would leave them.
struct Packages : AssetsTests::PackageFixture {
    using PackageFixture::install;
};

// The puzzle scene of a seeded ten-second play in a window on an X server of the test's own. The team
// is the sample content's two members with face and small-character pictures on the device, so the pieces
// and the corner show them.
class RoadPictureTest : public PuzzleSceneFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        PuzzleSceneFixture::SetUp();
        teamMemberIds = {1, 2, 0};
        for (const char* face : {"puzzlecharafaces00000001", "puzzlecharafaces00000002"}) {
            Packages::install("puzzlecharafaces", face);
        }
        Packages::install("puzzlecharaoutline", "puzzlecharaoutline00000001");
        // And their small characters, for the corner of the screen.
        for (const char* corner : {"puzzlesdchara00000001", "puzzlesdchara00000002"}) {
            Packages::install("puzzlesdchara", corner);
        }
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
    }
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            PuzzleSceneFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    static ::testing::AssertionResult shows(const std::string& reference) {
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

// The board as the play opens, after its first chain, and in its showtime: the members' pieces under
// the heads-up display, the time bar, the gauges and the chain's effects.
TEST_F(RoadPictureTest, TheBoardAtTheStartAfterAChainAndInShowtime) {
    ScenePuzzle& play = open(args(Mode::Mission));
    ASSERT_TRUE(stepUntil(playing));
    step();
    for (const auto* piece : play.Board()->Blocks()) {
        ASSERT_GE(piece->Face().ShownIndex(), 0) << "a piece of member " << piece->MemberID() << " shows no face";
    }
    EXPECT_TRUE(shows("road_board_start.png"));

    ASSERT_TRUE(stepUntil(
        [&] {
            scriptedTaps(play);
            return !play.Model().GetChainCounts().empty();
        },
        1200))
        << "no chain in the play's first 20 s";
    for (int i = 0; i < 10; ++i) {
        step();
    }
    EXPECT_TRUE(shows("road_board_chain.png"));

    // A full showtime meter, as a run of chains would fill it.
    play.Model().Scoring().AddFeverCounter(1000);
    ASSERT_TRUE(stepUntil([&] { return play.Model().IsFeverMode(); }, 600)) << "the showtime never began";
    for (int i = 0; i < 30; ++i) {
        step();
    }
    EXPECT_TRUE(shows("road_board_showtime.png"));
}

}  // namespace RoadPictures
}  // namespace
