/*
 * Draws each listed scene through an offscreen backend and compares the captured frame with a
 * stored picture. A row of the table at the end gives the scene's name, its builder and, for the
 * text scenes, a wider screen.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "support/ReferenceImage.h"

namespace {
namespace OffscreenPictures {

struct Scene {
    // Serves as both the reference's file name and the test's name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    void (*build)();
    int width = RenderTests::kScreenSize;
    int height = RenderTests::kScreenSize;
};

class OffscreenPictureTest : public RenderTests::RenderFixture,
                             public ::testing::WithParamInterface<Scene> {};

// Each scene drawn with SDL's software renderer into memory, read back at the end of the frame.
TEST_P(OffscreenPictureTest, DrawsTheSceneAsTheReferenceShowsIt) {
    // The size comes before the build because AddCamera works out its view from the screen's
    // height: 64 pixels give an orthographic size of 0.32. It also replaces the square size that
    // SetUp chose.
    Engine::Screen::SetSize(GetParam().width, GetParam().height);
    auto backend = Engine::OffscreenBackend::Create();
    ASSERT_TRUE(backend);
    Engine::Loop::SetBackend(std::move(backend));
    GetParam().build();
    auto picture = RenderTests::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(
        *picture, std::string("engine/render/references/") + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OffscreenPictureTest,
    ::testing::Values(Scene{"sorting", RenderTests::BuildSortingScene},
                      Scene{"tint_and_flip", RenderTests::BuildTintAndFlipScene},
                      Scene{"sliced", RenderTests::BuildSlicedScene},
                      Scene{"line", RenderTests::BuildLineScene},
                      Scene{"materials", RenderTests::BuildMaterialScene},
                      Scene{"cameras", RenderTests::BuildCamerasScene},
                      Scene{"rich_text", RenderTests::BuildRichTextScene, RenderTests::kTextSceneWidth,
                            RenderTests::kTextSceneHeight},
                      Scene{"japanese_wrap", RenderTests::BuildJapaneseWrapScene,
                            RenderTests::kTextSceneWidth, RenderTests::kTextSceneHeight}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace OffscreenPictures
}  // namespace
