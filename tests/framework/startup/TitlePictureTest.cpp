#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkFixture.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/StartupScenes.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace FrameworkTests {
namespace {
namespace TitlePictures {

using Brevant::Core::Scene::PageMainSceneTitleController;
using Brevant::Core::Scene::SceneTitleController;
using Brevant::Core::Scene::StartupScenes;

// Half the game's reference screen keeps the picture small and the layout the client's.
constexpr int kWidth = 375;
constexpr int kHeight = 667;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The client's own title scene, built from the shipped content as the client registers it, in a window
// on a virtual display, after the test's boot.
class TitlePictureTest : public FrameworkFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        FrameworkFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        // The test's boot, keeping the client's own catalogs that the start-up binds: the title's texts
        // are the shipped ones.
        Engine::SceneManager::LoadSceneAsync("SceneBoot");
        ASSERT_TRUE(FramesUntil([] { return !RecordingController::inits.empty(); }));
        StartupScenes::Register(std::string(BREVANT_CONTENT_DIR) + "/streaming");
    }
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            FrameworkFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(TitlePictureTest, TheTitleOnceItsTopAnimationHasPlayed) {
    ScreenTransitionManager::ReturnTitleScene();
    ASSERT_TRUE(FramesUntil([] {
        return SceneTitleController::Instance() &&
               Engine::SceneObject::FindComponentOfType<PageMainSceneTitleController>() &&
               !ScreenTransitionManager::IsSwitching();
    }));
    // The top animation starts half a second in; three seconds see it and the curtain through.
    Frames(FramesFor(3.0));
    auto picture = TestSupport::CaptureFrame();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "framework/startup/references/title.png"));
}

}  // namespace TitlePictures
}  // namespace
}  // namespace FrameworkTests
