#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/backend/Backend.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "framework/navigation/MCSceneAssets.h"
#include "support/EngineFixture.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/common/UIEffectCanvasTemplate.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UICoinPortal.h"

namespace {
namespace MotionPictures {

constexpr int kSize = 64;
constexpr float kMiddle = kSize / 2.0f;

// Over a dark camera, a touch canvas of one unit per pixel on a window of 64 pixels square.
class UiMotionPictureTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        EngineFixture::SetUp();
        display.emplace(kSize * 2, kSize * 2);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kSize, kSize));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.1f, 0.1f, 0.1f, 1.0f});
        camera->SetOrthographicSize(kSize * 0.01f / 2.0f);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    }
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            EngineFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    Engine::ImageWidget* AddImage(Engine::Transform* parent, Engine::Vec2 size, Engine::Color color) {
        auto* image = Engine::SceneObject::Create("Image", parent)->AddComponent<Engine::ImageWidget>();
        image->GetTransform()->GetLayoutRect()->SetSizeDelta(size);
        image->SetColor(color);
        return image;
    }

    std::optional<TestSupport::VirtualDisplay> display;
    Engine::Canvas* canvas = nullptr;
};

// A white button of 40 x 20 pressed for half of its 0.1 s dip to 50 %: the frame shows it at 75 %.
TEST_F(UiMotionPictureTest, AButtonMidPressIsDrawnShrunkAboutItsMiddle) {
    auto* button = AddImage(canvas->GetTransform(), {40, 20}, {1, 1, 1, 1})
                       ->GetSceneObject()
                       ->AddComponent<Brevant::UI::UIButton>();
    button->AnimData.Press = {{0.5f, 0.5f}, 0.1f, Engine::Ease::Linear};
    Engine::Loop::StepFrames(1, TestSupport::kFrame);
    Engine::Input::InjectTouchDown(1, kMiddle, kMiddle);
    Engine::Loop::StepFrames(3, TestSupport::kFrame);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "ui/references/button_mid_press.png"));
    EXPECT_EQ(picture->GetPixel(static_cast<int>(kMiddle) - 19, static_cast<int>(kMiddle)),
              picture->GetPixel(0, 0))
        << "the unpressed edge is no longer covered";
    EXPECT_GT(picture->GetPixel(static_cast<int>(kMiddle), static_cast<int>(kMiddle)).r, 150);
    Engine::Input::InjectTouchUp(1, kMiddle, kMiddle);
}

// A blue panel of 48 x 32 rising from 32 pixels below while it fades in over 0.2 s, caught after half of
// it: 16 pixels low at half alpha.
TEST_F(UiMotionPictureTest, APanelMidEntryIsDrawnHalfWayUpAndHalfFaded) {
    Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvas->GetTransform());
    Engine::LayoutRect::Ensure(panel);
    auto* group = panel->AddComponent<Engine::OpacityGroup>();
    AddImage(panel->GetTransform(), {48, 32}, {0.2f, 0.4f, 1.0f, 1.0f});
    auto* animator = panel->AddComponent<Brevant::UI::PopUpAnimeParameter>();
    animator->targetCanvasGroup = group;
    Brevant::Common::PopUp::PopUpAnimData::Tween::Postion rise;
    rise.Duration = 0.2f;
    rise.EaseType = Engine::Ease::Linear;
    rise.From = {0, -32};
    rise.To = {0, 0};
    animator->AnimData.EntryPosition.push_back(rise);
    Brevant::Common::PopUp::PopUpAnimData::Tween::Alpha fade;
    fade.Duration = 0.2f;
    fade.EaseType = Engine::Ease::Linear;
    fade.From = 0.0f;
    fade.To = 1.0f;
    animator->AnimData.EntryAlpha.push_back(fade);
    ASSERT_TRUE(animator->StartAnim(Brevant::UI::PopUpAnimeParameter::AnimType::In, 0));
    Engine::Loop::StepFrames(5, TestSupport::kFrame);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "ui/references/panel_mid_entry.png"));
    EXPECT_TRUE(Brevant::UI::PopUpAnimeParameter::IsProgress());
}

// Three yellow coins sent from the lower left to a blue receiver at the upper right, half a second each,
// a tenth apart, on a path bowed to the left, caught after a quarter of a second: the first half way, the
// others behind it, each shrinking toward the receiver's half scale. The screen is laid out for the
// reference screen, as the effect canvas the coins fly on is.
TEST_F(UiMotionPictureTest, CoinsMidFlightAreDrawnAlongTheirPathInFrontOfTheScreen) {
    auto* common =
        Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    common->DirectoryName = "Common";
    common->Assets = {
        std::make_shared<Engine::Template>("UIEffectCanvas", Brevant::UI::UIEffectCanvasTemplate::Build)};
    Engine::SceneObject* screen = Engine::SceneObject::Create("Screen");
    Brevant::UI::ScreenCanvas::Add(*screen);
    auto* from = AddImage(screen->GetTransform(), {80, 80}, {1.0f, 0.85f, 0.1f, 1.0f});
    from->GetTransform()->GetLayoutRect()->SetAnchoredPosition({-200, -200});
    auto* emitter = from->GetSceneObject()->AddComponent<Brevant::UI::UICoinPortal>();
    emitter->IsEmit = true;
    emitter->parameter.Duration = 0.5f;
    emitter->parameter.Delay = 0.1f;
    emitter->parameter.MoveEaseType = Engine::Ease::Linear;
    emitter->parameter.ScaleEaseType = Engine::Ease::Linear;
    emitter->parameter.Curve = {-8.0f, 0.0f};
    auto* to = AddImage(screen->GetTransform(), {160, 160}, {0.2f, 0.4f, 1.0f, 1.0f});
    to->GetTransform()->GetLayoutRect()->SetAnchoredPosition({200, 200});
    to->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    to->GetSceneObject()->AddComponent<Brevant::UI::UICoinPortal>();
    Engine::Loop::StepFrames(1, TestSupport::kFrame);
    bool ended = false;
    emitter->Emit(3, [&] { ended = true; });
    Engine::Loop::StepFrames(15, TestSupport::kFrame);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "ui/references/coins_mid_flight.png"));
    EXPECT_FALSE(ended);
}

}  // namespace MotionPictures
}  // namespace
