#include "engine/render/WorldText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderFixture.h"
#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/loop/Loop.h"
#include "engine/render/DrawDevice.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/TextFixture.h"
#include "support/RecordingDrawDevice.h"

namespace {
namespace WorldTextTests {

using Engine::Color32;
using Engine::Vec2;
using Engine::WorldText;

using RecordingDevice = TestSupport::RecordingDrawDevice;

class WorldTextTest : public RenderTests::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        style.font = Engine::Font::Open(TextTesting::kLatinFontPath);
        ASSERT_TRUE(style.font);
        style.size = 20;
    }

    WorldText* AddText(const std::string& text) {
        auto* renderer = Engine::SceneObject::Create("text")->AddComponent<WorldText>();
        renderer->SetStyle(style);
        renderer->SetText(text);
        return renderer;
    }

    // The text's batches as one camera would draw them.
    static std::vector<RecordingDevice::Batch> Draw(WorldText& text) {
        Engine::DrawList list;
        text.Emit(list, text.CurrentDrawOrder());
        list.Sort();
        RecordingDevice device;
        list.Draw(device, Engine::Affine2D::Identity());
        return device.batches;
    }

    Engine::TextStyle style;
};

// Headless, the label is laid out all the same, but nothing draws a glyph, so no atlas is made; the
// first frame drawn on a device makes it.
TEST_F(WorldTextTest, HeadlessTheLabelIsLaidOutButNoAtlasIsMade) {
    WorldText* text = AddText("Headless");
    Frames(3);
    EXPECT_EQ(text->Label().LayoutCount(), 1);
    EXPECT_EQ(text->Layout().Glyphs().size(), 8u);
    EXPECT_EQ(Engine::GlyphAtlas::SharedIfMade(), nullptr);

    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    RenderTests::AddCamera();
    Frames(1);
    ASSERT_NE(Engine::GlyphAtlas::SharedIfMade(), nullptr);
    EXPECT_EQ(Engine::GlyphAtlas::SharedIfMade()->GlyphCount(), 6u) << "H e a d l s";
    EXPECT_EQ(text->Label().LayoutCount(), 1);
}

// Shadows, then outlines, then faces, all on one page here, so in one batch; the face takes the
// glyph's colour (the tag's red for the B), the outline and the shadow the style's with the glyph's
// alpha along.
TEST_F(WorldTextTest, DrawsShadowsThenOutlinesThenFacesTintedByStyleAndTags) {
    style.color = {1.0f, 1.0f, 1.0f, 0.5f};
    style.outlineWidth = 1;
    style.outlineColor = {0.0f, 0.0f, 1.0f, 1.0f};
    style.shadow = true;
    style.shadowOffset = {3.0f, 2.0f};
    style.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    WorldText* text = AddText("A<color=#ff0000>B</color>");
    const std::vector<RecordingDevice::Batch> batches = Draw(*text);
    ASSERT_EQ(batches.size(), 1u);
    const std::vector<Engine::Vertex>& vertices = batches[0].vertices;
    ASSERT_EQ(vertices.size(), 24u) << "two glyphs, three quads each";
    const Engine::Vertex* shadow = &vertices[0];
    const Engine::Vertex* outline = &vertices[8];
    const Engine::Vertex* face = &vertices[16];
    EXPECT_EQ(face[0].color, (Color32{255, 255, 255, 128}));
    EXPECT_EQ(face[4].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(outline[0].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(outline[4].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shadow[0].color, (Color32{0, 0, 0, 64}));
    EXPECT_EQ(shadow[4].color, (Color32{0, 0, 0, 128}));
    // The shadow is the outline's picture moved right and down.
    for (size_t v = 0; v < 8; ++v) {
        EXPECT_FLOAT_EQ(shadow[v].position.x, outline[v].position.x + 0.03f);
        EXPECT_FLOAT_EQ(shadow[v].position.y, outline[v].position.y - 0.02f);
        EXPECT_EQ(shadow[v].uv, outline[v].uv);
    }
}

// A text that stays as it is is neither laid out nor drawn into the atlas again; moving its pivot
// moves its quads without a layout, and a new text or box lays it out again.
TEST_F(WorldTextTest, OnlyAChangeLaysOutAgainAndAPivotMovesTheQuadsAlone) {
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    RenderTests::AddCamera();
    WorldText* text = AddText("Steady");
    Frames(2);
    const std::vector<RecordingDevice::Batch> first = Draw(*text);
    const size_t glyphs = Engine::GlyphAtlas::SharedIfMade()->GlyphCount();
    Frames(5);
    const std::vector<RecordingDevice::Batch> later = Draw(*text);
    EXPECT_EQ(text->Label().LayoutCount(), 1);
    EXPECT_EQ(Engine::GlyphAtlas::SharedIfMade()->GlyphCount(), glyphs);
    ASSERT_EQ(later.size(), first.size());
    EXPECT_EQ(later[0].vertices[0].position, first[0].vertices[0].position);

    text->SetPivot({0.0f, 0.5f});
    const std::vector<RecordingDevice::Batch> moved = Draw(*text);
    EXPECT_EQ(text->Label().LayoutCount(), 1);
    EXPECT_GT(moved[0].vertices[0].position.x, first[0].vertices[0].position.x);

    text->SetText("Steady!");
    Frames(1);
    EXPECT_EQ(text->Label().LayoutCount(), 2);
    EXPECT_EQ(Engine::GlyphAtlas::SharedIfMade()->GlyphCount(), glyphs + 1);
    text->SetSize({0.4f, 1.0f});
    Frames(1);
    EXPECT_EQ(text->Label().LayoutCount(), 3);
    EXPECT_GT(text->Layout().Lines().size(), 1u) << "wrapped in 40 pixels";
}

// Without a box the text is as large as it is set; the pivot puts that box's point on the object, and
// the pixels per unit scale it into the world.
TEST_F(WorldTextTest, ThePivotAndThePixelsPerUnitPlaceTheBoxOnTheObject) {
    const struct {
        Vec2 pivot;
        float pixelsPerUnit;
    } cases[] = {
        {{0.0f, 0.0f}, 100.0f}, {{1.0f, 1.0f}, 100.0f}, {{0.5f, 0.5f}, 50.0f}, {{0.0f, 1.0f}, 200.0f}};
    WorldText* text = AddText("Hello");
    text->GetTransform()->SetPosition({1.0f, 2.0f, 0.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pivot.x << ", " << c.pivot.y << " at " << c.pixelsPerUnit);
        text->SetPivot(c.pivot);
        text->SetPixelsPerUnit(c.pixelsPerUnit);
        const float width = text->Layout().Width() / c.pixelsPerUnit;
        const float height = text->Layout().Height() / c.pixelsPerUnit;
        const float pixel = 1.0f / c.pixelsPerUnit;
        const std::vector<RecordingDevice::Batch> batches = Draw(*text);
        ASSERT_EQ(batches.size(), 1u);
        const auto& vertices = batches[0].vertices;
        const auto [minX, maxX] = std::minmax_element(
            vertices.begin(), vertices.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; });
        const auto [minY, maxY] = std::minmax_element(
            vertices.begin(), vertices.end(), [](auto& a, auto& b) { return a.position.y < b.position.y; });
        const float left = 1.0f - c.pivot.x * width;
        const float bottom = 2.0f - c.pivot.y * height;
        EXPECT_NEAR(minX->position.x, left, 3 * pixel) << "the H stands at the box's left";
        EXPECT_LE(maxX->position.x, left + width + pixel);
        EXPECT_GE(minY->position.y, bottom - pixel);
        EXPECT_LE(maxY->position.y, bottom + height + pixel);
        EXPECT_GT(maxY->position.y - minY->position.y, height / 2) << "the H's height at this scale";
    }
}

}  // namespace WorldTextTests
}  // namespace
