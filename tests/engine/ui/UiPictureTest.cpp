#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextFixture.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PictureMask.h"
#include "engine/ui/ShadowEffect.h"
#include "engine/ui/TextWidget.h"
#include "support/ReferenceImage.h"

namespace {
namespace UiPictures {

using Engine::Color32;
using Engine::Vec2;

std::shared_ptr<Engine::Sprite> whole(std::shared_ptr<Engine::Texture> texture) {
    return Engine::Sprite::Whole(std::move(texture));
}

// 12 pixels square, opaque inside a circle of radius 6 about its middle.
std::shared_ptr<Engine::Texture> roundPicture() {
    auto texture = RenderTests::SolidPicture({255, 255, 255, 0}, 12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            float dx = static_cast<float>(x) + 0.5f - 6.0f;
            float dy = static_cast<float>(y) + 0.5f - 6.0f;
            if (dx * dx + dy * dy <= 36.0f) {
                texture->SetPixel(x, y, {255, 255, 255, 255});
            }
        }
    }
    return texture;
}

// Over a camera's grey: at the top, the framed picture sliced to 40 x 20 (its 4-pixel corners kept, twice
// the size at 100 pixels per unit in layout units of one pixel); at the lower left, the four-coloured
// picture seen through a round mask whose own picture is clear; at the lower right, a red and a green
// square in a group at half alpha, each faded on its own, over a white one outside the group that casts a
// black shadow 2 pixels down and to the right.
void buildScene() {
    RenderTests::AddCamera();
    Engine::Canvas* canvas = UiTests::AddOverlayCanvas();

    auto framed =
        std::make_shared<Engine::Sprite>(RenderTests::FramedPicture(), Engine::Rect{0, 0, 12, 12},
                                         Vec2{0.5f, 0.5f}, 100.0f, Engine::SpriteBorder{4, 4, 4, 4});
    Engine::ImageWidget* sliced = UiTests::AddImage(canvas, {0, 18}, {40, 20}, "Sliced");
    sliced->SetSprite(framed);
    sliced->SetType(Engine::ImageType::Sliced);

    Engine::ImageWidget* maskImage = UiTests::AddImage(canvas, {-16, -14}, {24, 24}, "Mask");
    maskImage->SetSprite(whole(roundPicture()));
    maskImage->SetColor({1, 1, 1, 0});
    maskImage->GetSceneObject()->AddComponent<Engine::PictureMask>();
    UiTests::AddImage(maskImage, {0, 0}, {24, 24}, "Masked")
        ->SetSprite(whole(RenderTests::QuadrantPicture(24)));

    auto* shadow = UiTests::AddImage(canvas, {16, -14}, {24, 24}, "White")
                       ->GetSceneObject()
                       ->AddComponent<Engine::ShadowEffect>();
    shadow->SetDistance({2, -2});
    shadow->SetEffectColor({0, 0, 0, 1});
    Engine::LayoutRect* group = UiTests::AddRect(canvas, "Group");
    group->SetAnchoredPosition({16, -14});
    group->GetSceneObject()->AddComponent<Engine::OpacityGroup>()->SetAlpha(0.5f);
    UiTests::AddImage(group, {-4, 3}, {14, 14}, "Red")->SetColor({1, 0, 0, 1});
    UiTests::AddImage(group, {4, -4}, {14, 14}, "Green")->SetColor({0, 1, 0, 1});
}

class UiPictureTest : public RenderTests::RenderFixture {};

TEST_F(UiPictureTest, ASlicedImageAMaskAShadowAndAFadedGroupDrawAsTheReferenceShows) {
    auto backend = Engine::OffscreenBackend::Create();
    ASSERT_TRUE(backend);
    Engine::Loop::SetBackend(std::move(backend));
    buildScene();
    Frames(1);
    auto picture = RenderTests::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "engine/ui/references/ui.png"));
    // A few pixels read by hand, so that a wrong reference cannot pass unnoticed.
    EXPECT_EQ(picture->GetPixel(14, 6), (Color32{255, 0, 0, 255})) << "the sliced picture's red corner";
    EXPECT_EQ(picture->GetPixel(5, 46).a, 255);
    EXPECT_EQ(picture->GetPixel(4, 34), picture->GetPixel(0, 0))
        << "outside the round mask: the camera's grey";
    Color32 faded = picture->GetPixel(40, 40);
    EXPECT_NEAR(faded.r, 255, 2) << "red at half over white";
    EXPECT_NEAR(faded.g, 128, 2);
    EXPECT_EQ(picture->GetPixel(53, 59), (Color32{0, 0, 0, 255}))
        << "the shadow below the white square's corner";
}

// Outlined text on a canvas, as a text widget draws it from the glyph atlas: DejaVu Sans at 15 pixels,
// white with a black outline and a gold part, over the camera's grey; the lower line in a group at half
// alpha, outline and all.
void buildTextScene() {
    RenderTests::AddCamera();
    Engine::Canvas* canvas = UiTests::AddOverlayCanvas();
    Engine::TextStyle style;
    style.font = Engine::Font::Open(TextTesting::kLatinFontPath);
    style.size = 15;
    style.alignment = Engine::TextAlignment::MiddleCenter;
    style.outlineWidth = 1;
    style.outlineColor = {0, 0, 0, 1};
    const auto addText = [&](Engine::Transform* parent, Vec2 at, const char* text) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Text", parent);
        auto* widget = object->AddComponent<Engine::TextWidget>();
        widget->SetStyle(style);
        widget->SetText(text);
        Engine::LayoutRect* rect = object->GetTransform()->GetLayoutRect();
        rect->SetSizeDelta({static_cast<float>(RenderTests::kTextSceneWidth), 24.0f});
        rect->SetAnchoredPosition(at);
    };
    addText(canvas->GetTransform(), {0, 12}, "Outlined <color=#ffcc00>gold</color>");
    Engine::LayoutRect* group = UiTests::AddRect(canvas, "Group");
    group->GetSceneObject()->AddComponent<Engine::OpacityGroup>()->SetAlpha(0.5f);
    addText(group->GetTransform(), {0, -12}, "and faded");
}

TEST_F(UiPictureTest, AnOutlinedTextDrawsFromTheGlyphAtlasAndFadesWithItsGroup) {
    Engine::Screen::SetSize(RenderTests::kTextSceneWidth, RenderTests::kTextSceneHeight);
    auto backend = Engine::OffscreenBackend::Create();
    ASSERT_TRUE(backend);
    Engine::Loop::SetBackend(std::move(backend));
    buildTextScene();
    Frames(1);
    auto picture = RenderTests::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "engine/ui/references/ui_text.png"));
}

}  // namespace UiPictures
}  // namespace
