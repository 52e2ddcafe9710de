/*
 * Checks the geometry an image widget emits for each way of drawing it, and the size it takes from
 * its sprite. The mesh cases share one sprite but get a canvas of their own, and the draw list is
 * filled by calling the widget directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/layout/UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImageWidget.h"

namespace {
namespace ImageWidgetTests {

class ImageWidgetTest : public UiTests::UiFixture {};

// The widget's settings, followed by the vertex and index counts they must produce.
struct MeshCase {
    const char* name;
    Engine::ImageType type;
    Engine::FillMethod method;
    float amount;
    int origin;
    uint32_t vertices;
    uint32_t indices;
};

// A 10 x 10 sprite over a 25 x 25 rectangle, drawn in each way.
TEST_F(ImageWidgetTest, EachImageTypeMakesItsTriangles) {
    // Tiling cuts 25 into 10, 10 and 5 on each axis: 9 tiles of 4 vertices and 6 indices give 36
    // and 54. A radial fill is a fan about the centre. A quarter turn has the centre, start,
    // corner and end, so two triangles; a whole turn has the centre, start, four corners and end,
    // so 7 vertices and five triangles.
    const MeshCase cases[] = {
        {"simple", Engine::ImageType::Simple, Engine::FillMethod::Horizontal, 1, 0, 4, 6},
        {"tiled three by three, the last cut", Engine::ImageType::Tiled, Engine::FillMethod::Horizontal, 1, 0,
         36, 54},
        {"half filled from the left", Engine::ImageType::Filled, Engine::FillMethod::Horizontal, 0.5f, 0, 4,
         6},
        {"nothing filled", Engine::ImageType::Filled, Engine::FillMethod::Vertical, 0, 1, 0, 0},
        {"a quarter turn from the bottom past one corner", Engine::ImageType::Filled,
         Engine::FillMethod::Radial360, 0.25f, 0, 4, 6},
        {"a whole turn past four corners", Engine::ImageType::Filled, Engine::FillMethod::Radial360, 1, 2, 7,
         15},
    };
    auto sprite =
        Engine::Sprite::Whole(std::make_shared<Engine::Texture>(10, 10, Engine::Color32{255, 255, 255, 255}));
    for (const MeshCase& c : cases) {
        Engine::ImageWidget* image = UiTests::AddImage(UiTests::AddOverlayCanvas(), {0, 0}, {25, 25});
        image->SetSprite(sprite);
        image->SetType(c.type);
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        image->SetFillOrigin(c.origin);
        Engine::DrawList list;
        image->Emit(list, {});
        // Even an image with nothing filled adds an item, with zero counts. The assertion stops
        // the test before an empty list is indexed.
        ASSERT_EQ(list.Items().size(), 1u) << c.name;
        EXPECT_EQ(list.Items()[0].vertexCount, c.vertices) << c.name;
        EXPECT_EQ(list.Items()[0].indexCount, c.indices) << c.name;
        EXPECT_EQ(list.Items()[0].texture, sprite->GetTexture().get());
        // Destroying the root removes the case's whole canvas before the next one is made.
        Engine::Destroy(image->GetTransform()->Root()->GetSceneObject());
        Frames(1);
    }
}

TEST_F(ImageWidgetTest, NativeSizeAndPreferredSizeAreTheSpritesPixels) {
    auto texture = std::make_shared<Engine::Texture>(64, 32);
    // The sprite covers 40 x 20 of a 64 x 32 texture, and its size follows that part, not the
    // texture.
    auto sprite = std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 40, 20},
                                                   Engine::Vec2{0.5f, 0.5f}, 50.0f);
    Engine::ImageWidget* image = UiTests::AddImage(UiTests::AddOverlayCanvas(), {0, 0}, {5, 5});
    image->SetSprite(sprite);
    EXPECT_EQ(image->NativeSize(), (Engine::Vec2{80, 40})) << "at 50 pixels a unit, twice its pixels";
    EXPECT_EQ(image->LayoutSizesAlong(0).preferred, 80);
    image->SetNativeSize();
    EXPECT_EQ(image->GetTransform()->GetLayoutRect()->Size(), (Engine::Vec2{80, 40}));
    // A value that is not a number is not stored, so the amount remains at 1.
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

}  // namespace ImageWidgetTests
}  // namespace
