/*
 * Compares the curtain, the busy sign and a picture slot with stored reference images. The fixture
 * brings up an X server, a window and a camera, each test builds its part from a template or by
 * hand, and one helper captures a frame and matches it. Without Xvfb the tests are skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "assets/loaders/LoaderFixture.h"
#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureFolder.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/base/CoroutineManager.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/common/SceneChangeTemplate.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace CommonPartsPictures {

using Brevant::UI::LoadingSign;
using Brevant::UI::SceneChange;

// A fifth of the reference portrait screen.
constexpr int kWidth = 150;
constexpr int kHeight = 267;

// The app-wide parts as the start-up builds them, with their built-in pictures, drawn over a dark camera
// in a window on an X server of its own; the asset manager reads the built packages.
class CommonPartsPictureTest : public AssetsTests::LoaderFixture {
protected:
    void SetUp() override {
        // Skipping comes before anything is made, so display stays empty and tells TearDown() that
        // there is nothing to undo.
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        LoaderFixture::SetUp();
        // The X screen is twice the window's size each way, so the window fits on it with room to
        // spare.
        display.emplace(kWidth * 2, kHeight * 2);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.1f, 0.1f, 0.1f, 1.0f});
        Engine::PictureFolder::Register(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures" /
                                            Brevant::UI::CommonPictures::Directory,
                                        Brevant::UI::CommonPictures::Folder);
    }
    void TearDown() override {
        // googletest calls TearDown() after a skipped SetUp() as well. The order below runs from
        // user to provider: the loop lets go of the window, then the fixture and SDL's video end,
        // and the X server goes last, since SDL still holds a connection to it until then.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            LoaderFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // A capture that fails gets a message of its own, so it is not mistaken for a picture that
    // differs.
    static ::testing::AssertionResult framesLike(const char* reference) {
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no frame was captured";
        }
        return TestSupport::MatchesReference(*picture, std::string("ui/references/") + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(CommonPartsPictureTest, TheCurtainClosesOverTheTeamsIcons) {
    Engine::Template("SceneChange", Brevant::UI::SceneChangeTemplate::Build).Instantiate();
    Engine::Ref<SceneChange> curtain = SceneChange::Instance();
    curtain->ImageChange({{{102, 1}, {205, 2}, {302, 3}}});
    SceneChange::SetEnable(true, nullptr);
    // Five steps of 0.1 catch the curtain on its way. The six below add to them, eleven in all, so
    // the second picture depends on the first steps having run.
    Frames(5, 0.1f);
    EXPECT_TRUE(framesLike("curtain_half_closed.png"));
    Frames(6, 0.1f);
    EXPECT_TRUE(framesLike("curtain_closed.png"));
}

TEST_F(CommonPartsPictureTest, TheBusySignSitsInTheCornerOrInTheCentre) {
    Engine::Template("LoadingSign", Brevant::UI::LoadingSignTemplate::Build).Instantiate();
    // The instance is there only once the template above has been instantiated.
    LoadingSign::Instance()->Init();
    LoadingSign::SetEnable(true);
    // Taken before any mode is set, so this also checks that the sign starts out in the corner.
    EXPECT_TRUE(framesLike("busy_sign_corner.png"));
    LoadingSign::SetMode(LoadingSign::DisplayMode::Center);
    EXPECT_TRUE(framesLike("busy_sign_centre.png"));
}

TEST_F(CommonPartsPictureTest, APictureSlotShowsAPackagesPicture) {
    // The package has to be in place before the slot asks for picture 2 below.
    installed("item", "item00000002");
    Engine::SceneObject::Create("Tasks")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
    Engine::SceneObject* screen = Engine::SceneObject::Create("Screen");
    Brevant::UI::ScreenCanvas::Add(*screen);
    Engine::SceneObject* slotObject = Engine::SceneObject::Create("Slot", screen->GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(slotObject);
    rect->SetSize(400.0f, 400.0f);
    auto* slot = slotObject->AddComponent<Brevant::UI::UIImageRootObject>();
    slot->ReplaceTexture(Brevant::UI::TextureType::ItemIcon, 2);
    // The picture is not there at once, so the test waits for it. This is an ASSERT because the
    // checks below would say nothing about a slot that is still empty.
    ASSERT_TRUE(until([&] { return slot->IsCached(2); }));
    EXPECT_TRUE(framesLike("picture_slot_item.png"));
    // Measured on the image and not on the slot, whose own 400 x 400 was set above.
    const Engine::Vec2 size = slot->Image()->GetTransform()->GetLayoutRect()->Size();
    EXPECT_FLOAT_EQ(size.x, 400.0f) << "the image the slot made fills it";
    EXPECT_FLOAT_EQ(size.y, 400.0f);
}

}  // namespace CommonPartsPictures
}  // namespace
