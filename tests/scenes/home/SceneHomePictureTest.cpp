/*
 * Draws the Home scene on a virtual display and compares captured frames with stored reference
 * pictures. The fixture opens a display and a window of one fixed size and adds a camera with a
 * set background, so that a picture depends on the scene alone. A test then builds Home, runs some
 * frames, captures one and hands it to the comparison. Without the virtual display or the CJK font
 * the tests are skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "scenes/home/SceneHomeController.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/PopupFixture.h"

namespace {
namespace HomePictures {

using Brevant::Scenes::Home::SceneHomeController;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class SceneHomePictureTest : public UITests::PopupFixture {
protected:
    void SetUp() override {
        // The skip comes before the base SetUp, so nothing has been set up when it returns.
        // GoogleTest still runs TearDown after a skip, which is why that method looks at display
        // first.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PopupFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
    }
    void TearDown() override {
        // A filled display means the base SetUp has run and must be undone, even when a later
        // assertion ended SetUp early. The backend is detached first, and the virtual display goes
        // last, after SDL's video subsystem has quit.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            PopupFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(SceneHomePictureTest, ThePlayAndDrawButtonsWithTheirLabels) {
    SceneHomeController::Build();
    Frames(3);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/home_play_button.png"));
}

// Three stages repeated round the wheel: open ones of both groups, a locked one and one out of season.
TEST_F(SceneHomePictureTest, TheOpenMissionWheelWithItsCellsAndTheReadCellsTitle) {
    using Brevant::Define::GameDefine;
    using Brevant::Scenes::Home::PageMainSceneHomeMissionView;
    SceneHomeController::Build();
    auto* view = Engine::SceneObject::FindComponentOfType<PageMainSceneHomeMissionView>();
    ASSERT_NE(view, nullptr);
    std::vector<PageMainSceneHomeMissionView::Cell> cells(3);
    const GameDefine::Group groups[] = {GameDefine::Group::Orbetta, GameDefine::Group::Selvarra,
                                        GameDefine::Group::Orbetta};
    // Gives stages 101, 102 and 103 a MissionNum of 1, 2 and 3 out of 5. The first alone is new
    // and the third alone is not open; the line after the loop locks that third one too.
    for (int i = 0; i < 3; ++i) {
        cells[i].MissionId = 101 + i;
        cells[i].Title = "ステージ " + std::to_string(101 + i);
        cells[i].Limit = "12/31 23:59";
        cells[i].MissionNum = i + 1;
        cells[i].MissionMax = 5;
        cells[i].MusicGroup = groups[i];
        cells[i].isOpen = i != 2;
        cells[i].IsNew = i == 0;
    }
    cells[2].isLock = true;
    view->SetUI(cells, GameDefine::StageType::Normal);
    view->OnClickOpenMission();
    // The wheel gets 60 frames to open, against 3 for the still scene of the test above.
    Frames(60);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/home_mission_wheel.png"));
}

}  // namespace HomePictures
}  // namespace
