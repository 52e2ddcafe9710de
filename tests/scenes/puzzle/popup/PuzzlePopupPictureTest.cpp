/*
 * Draws the puzzle's display with its popups in a virtual window and compares the captured frames
 * with stored reference pictures. SetUp starts the display, then the window, camera and play
 * display, and TearDown undoes this in reverse. Each test opens one popup, lets Shows run frames
 * until it has settled and then compares. Where no virtual display or font is installed, the tests
 * are skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirm.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "scenes/puzzle/popup/PuzzlePopupFixture.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace PuzzlePopupPictures {

using namespace Brevant::Scenes::Puzzle;
using Mode = Brevant::Define::GameDefine::GameMode;
using Pattern = UIPopupEncoreConfirm::EDispPattern;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The puzzle's heads-up display in a window with its popups over it, their texts in Noto Sans CJK.
class PuzzlePopupPictureTest : public PuzzlePopupTests::PuzzlePopupFixture {
protected:
    void SetUp() override {
        // Leaves before anything is created. GoogleTest still calls TearDown after a skip, and the
        // empty display tells it that there is nothing to undo.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PuzzlePopupFixture::SetUp();
        // The texts the player reads: the game's own catalog.
        catalogs.emplace(BREVANT_CONTENT_DIR "/streaming/locales");
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.1f, 0.08f, 0.18f, 1.0f});
        // An orthographic size is half the visible height. At 100 pixels to a unit, 1280 pixels
        // are 12.8 units, so the size is 6.4 and one unit of layout falls on one pixel.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        hud = UIGameMainTemplate::Make()->Instantiate()->GetComponent<UIGameMain>();
        hud->Init(Brevant::Define::GameDefine::StageType::Normal);
        hud->UpdateScoreCounter(120705, 3);
    }
    void TearDown() override {
        if (display) {
            // The pause popup can stop the time, so the scale is restored before the scene goes.
            Engine::Time::SetTimeScale(1.0f);
            MissionMng::Instance().UnRegisterAllMissionData();
            // The order matters: the loop lets go of its backend, the scene is taken down, SDL
            // closes its video, and only then does the display that SDL was connected to end.
            Engine::Loop::SetBackend(nullptr);
            PuzzlePopupFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    ::testing::AssertionResult Shows(Engine::Component& popup, const std::string& reference) {
        // Gives the opening animation time to end, so the picture does not depend on a moment
        // within it.
        Frames(40);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    void setBalances(uint64_t free, uint64_t paid) {
        data().User().SetJewelFree(free);
        data().User().SetJewel(paid);
    }

    UIGameMain* hud = nullptr;
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(PuzzlePopupPictureTest, TheDisplayWithThePausePopupAndItsMission) {
    auto mission = std::make_shared<MissionItemBase>(3, MissionItemBase::EActionType::Score, "スコアを達成", 50000,
                                                     12345, 0);
    // Registration and key are both needed for the list to have a row. Its slider stands at 12345
    // / 50000, about a quarter.
    MissionMng::Instance().RegisterMissionData(mission);
    MissionMng::SetMusicMissionKey(mission->Key());
    UIPopupPause* popup = UIPopupPause::Create(mission.get(), Mode::Mission, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shows(*popup, "puzzle_pause_popup.png"));
}

TEST_F(PuzzlePopupPictureTest, TheStopConfirmationOverThePausePopup) {
    UIPopupPause* popup = UIPopupPause::Create(nullptr, Mode::Mission, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    Frames(20);
    // On the pause popup, no does not close it but opens the stop confirmation on top, so both are
    // in the picture. The frames before the press let the first popup finish opening.
    popup->Frame()->ButtonNo().Press();
    Frames(20);
    ASSERT_NE(popup->StopConfirmation(), nullptr);
    EXPECT_TRUE(Shows(*popup, "puzzle_pause_stop_confirmation.png"));
}

TEST_F(PuzzlePopupPictureTest, TheEncoreOfferForJewelsAgainstTheWeeklyHighScore) {
    // The same balances go to the account and into Create, so both sources agree. 300 + 4500
    // covers the price of 1000, so the picture shows an offer that can be paid.
    setBalances(300, 4500);
    UIPopupEncoreConfirm* popup =
        UIPopupEncoreConfirm::Create(Pattern::eWeeklyHighScore, true, 120705, 98000, 1000, 300, 4500, 0, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shows(*popup, "puzzle_encore_offer.png"));
}

TEST_F(PuzzlePopupPictureTest, TheJewelUseConfirmationWithBothRows) {
    // The 300 free jewels do not cover 1000, so 700 more come from the paid ones. Both balances
    // change, and both rows appear.
    setBalances(300, 4500);
    UIPopupJewelUseConfirm* popup = UIPopupJewelUseConfirm::Create(1000, 0, 0, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shows(*popup, "puzzle_jewel_use_confirmation.png"));
}

}  // namespace PuzzlePopupPictures
}  // namespace
