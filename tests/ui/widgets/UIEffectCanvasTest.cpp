/*
 * Opens effect canvases from a template registered in the "Common" asset set and checks how they
 * render, sort and go away. SetUp registers the template and adds a competing canvas before each
 * test body runs. The tests then vary one input at a time: no camera, a camera, or a cleared asset
 * set.
 */
#include "ui/widgets/UIEffectCanvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "support/EngineFixture.h"
#include "ui/common/UIEffectCanvasTemplate.h"
#include "ui/widgets/LoadingSign.h"

namespace UITests {
namespace {
namespace EffectCanvasTests {

using Brevant::UI::UIEffectCanvas;

// The "Common" set with the effect canvas's template, and a busy sign's overlay canvas up front.
class UIEffectCanvasTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        // The directory name and asset list are both filled in before Frames(1) below.
        common->DirectoryName = "Common";
        common->Assets = {
            std::make_shared<Engine::Template>("UIEffectCanvas", Brevant::UI::UIEffectCanvasTemplate::Build)};
        busy = Engine::SceneObject::Create("Busy")->AddComponent<Engine::Canvas>();
        busy->SetSortingOrder(Brevant::UI::LoadingSign::SortingOrder);
        Frames(1);
    }

    // Null until SetUp runs; the first test reads its sorting order as the value to beat.
    Engine::Canvas* busy = nullptr;
};

TEST_F(UIEffectCanvasTest, AnEffectCanvasOpensInFrontOfEveryCanvasAndGoesWithDispose) {
    Engine::Ref<UIEffectCanvas> effect = UIEffectCanvas::Open(nullptr);
    ASSERT_TRUE(effect);
    Engine::Canvas* canvas = effect->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->RenderMode(), Engine::CanvasRenderMode::ScreenOverlay);
    // The comparison is strict, so an equal sorting order fails too.
    EXPECT_GT(canvas->SortingOrder(), busy->SortingOrder()) << "in front of the busy sign too";
    effect->Dispose();
    Frames(1);
    // This tests the Ref itself, which must turn false after the frame; the raw canvas pointer is
    // not used after Dispose.
    EXPECT_FALSE(effect);
}

TEST_F(UIEffectCanvasTest, WithACameraTheEffectCanvasDrawsInFrontOfThatCamera) {
    auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    Engine::Ref<UIEffectCanvas> effect = UIEffectCanvas::Open(camera);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetCanvas()->RenderMode(), Engine::CanvasRenderMode::ScreenCamera);
    EXPECT_EQ(effect->GetCanvas()->WorldCamera(), camera);
}

TEST_F(UIEffectCanvasTest, WithoutItsTemplateNothingOpens) {
    // SetUp has already registered the template, so clearing here is the only difference from the
    // first test's Open(nullptr) call.
    Brevant::Core::PellamMC::MCSceneAssets::Clear(true);
    EXPECT_FALSE(UIEffectCanvas::Open(nullptr));
}

}  // namespace EffectCanvasTests
}  // namespace
}  // namespace UITests
