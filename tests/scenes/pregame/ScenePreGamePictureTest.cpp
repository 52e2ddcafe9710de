/*
 * Draws the pre-game scene in a window on a virtual X display and compares captured frames with
 * stored reference pictures. The fixture brings up the base scene services, the display, the
 * window and a camera in that order; each test then leads the scene to one state, lets 40 frames
 * pass so that it comes to rest, and captures. Without Xvfb the tests are skipped, and two of them
 * also need the CJK font.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostView.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"

namespace {
namespace ScenePreGamePictures {

using PreGameTests::ScenePreGameController;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The pre-game scene in a window under Xvfb, over the local server.
class ScenePreGamePictureTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        // Checked before the base is set up. A skip here still runs TearDown, which tells from the
        // empty display that there is nothing to undo.
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        PreGameSceneFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // The camera is made before a test opens the scene, so it is marked persistent to outlive
        // the scene change.
        camera->GetSceneObject()->MarkPersistent();
    }
    void TearDown() override {
        // The display is created right after the base SetUp, so holding one means that the base
        // has to be torn down too.
        if (display) {
            // The order matters: the backend is detached before the base goes, and SDL's video is
            // shut down while the X server it is connected to still runs. The display goes last.
            Engine::Loop::SetBackend(nullptr);
            PreGameSceneFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(ScenePreGamePictureTest, TheStartMenuOfAStageMission) {
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->view->CenterBtnType(),
              Brevant::App::PreGame::ScenePreGameView::CenterButtonType::start);
    Frames(40);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/pregame_start_menu.png"));
}

TEST_F(ScenePreGamePictureTest, TheHeartPopupOverTheStartMenuWithThreeHeartsHeld) {
    if (!std::filesystem::exists(kFontPath)) {
        GTEST_SKIP() << "the CJK font is not installed";
    }
    data().BaseHeartBoostRate = 10;
    ScenePreGameController* controller = challengeFirstSpot();
    ASSERT_NE(controller, nullptr);
    // The popup and its heart choice are reached by calling the handlers directly; only the
    // resulting picture counts here.
    controller->OnPuzzleStart();
    Brevant::App::PreGame::UIPopupHartBoostController* popup = nullptr;
    ASSERT_TRUE(until([&popup] {
        const auto found =
            Engine::SceneObject::FindComponentsOfType<Brevant::App::PreGame::UIPopupHartBoostController>();
        popup = found.empty() ? nullptr : found.front();
        return popup != nullptr;
    }));
    popup->view->OnClickUseHeart(3);
    Frames(40);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/pregame_start_heart_popup.png"));
}

TEST_F(ScenePreGamePictureTest, TheMacaronPagesPlayGuideAtTheEventsFirstEntry) {
    if (!std::filesystem::exists(kFontPath)) {
        GTEST_SKIP() << "the CJK font is not installed";
    }
    auto event = std::make_shared<PreGameTests::DataManager::EventCycleMst>();
    event->eventId = 101;
    event->eventType = 1;
    // The period spans the present, so the event is running whenever the test is.
    event->eventStartTime = longAgo;
    event->eventEndTime = farAhead;
    data().SetEventCycleMst(event);
    // The guide's pages in the pink of the sample event's.
    guides->fill = {253, 226, 228, 255};
    ASSERT_NE(open(PreGameTests::PreGameArgs::CreateEventPage(stage(), nullptr, PreGameTests::GameMode::Macaron,
                                                               nullptr, false)),
              nullptr);
    // Opening the event page is enough to bring up the guide; nothing is pressed.
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIDialogEventPlayGuide>().empty(); }));
    Frames(40);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/pregame_event_play_guide.png"));
}

}  // namespace ScenePreGamePictures
}  // namespace
