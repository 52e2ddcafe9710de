/*
 * Checks how a text widget takes part in layout and how its glyphs reach the draw list. The first
 * test lets a frame of layout run and compares the resulting rectangles with what TextLayout
 * computes for the same text and style. The second replaces the quad source with a counting lambda
 * and calls Emit directly, so it can tell a rebuild from a reuse.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/TextFixture.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextQuads.h"
#include "engine/ui/TextWidget.h"

namespace {
namespace TextWidgetTests {

class TextWidgetTest : public TextTesting::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
    }
};

const char* const kLongText = "The quick brown fox jumps over the lazy dog again and again";

TEST_F(TextWidgetTest, ATextAsksForItsUnwrappedWidthAndItsHeightAtTheWidthItIsGiven) {
    Engine::TextStyle style = StyleOf(latin, 20);
    Engine::LayoutRect* column = UiTests::AddRect(UiTests::AddOverlayCanvas(), "Column");
    column->SetSize(120, 10);
    // Expanding in width but not in height makes the child 120 wide while its height stays the one
    // the text asks for.
    column->GetSceneObject()->AddComponent<Engine::ColumnLayout>()->SetForcesChildExpand(true, false);
    // The preferred vertical fit replaces the starting height of 10, so the column ends as high as
    // its only child.
    column->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                           Engine::FitMode::PreferredSize);
    auto* text =
        Engine::SceneObject::Create("Text", column->GetTransform())->AddComponent<Engine::TextWidget>();
    text->SetStyle(style);
    text->SetText(kLongText);
    Engine::LayoutRect* rect = text->GetTransform()->GetLayoutRect();
    // The rectangles are read only after a frame has run, since the sizes come from the layout
    // components and not from the calls above.
    Frames(1);
    EXPECT_EQ(rect->Width(), 120);
    EXPECT_FLOAT_EQ(rect->Height(), Engine::TextLayout::PreferredHeight(kLongText, style, 120));
    EXPECT_GT(text->Layout().Lines().size(), 2u) << "wrapped at the width the column gave";
    EXPECT_FLOAT_EQ(column->Height(), rect->Height());

    // Without a column above it, the width comes from the object's own fit, so the text stays
    // unwrapped.
    auto* alone = UiTests::AddRect(UiTests::AddOverlayCanvas("Other"))->GetSceneObject();
    auto* label = alone->AddComponent<Engine::TextWidget>();
    label->SetStyle(style);
    label->SetText("<b>Bold</b> move");
    alone->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::PreferredSize,
                                                        Engine::FitMode::Unconstrained);
    Frames(1);
    EXPECT_FLOAT_EQ(alone->GetTransform()->GetLayoutRect()->Width(),
                    Engine::TextLayout::PreferredWidth("<b>Bold</b> move", style));
    // "Bold move" has nine characters, so the blank counts as a placed glyph while the characters
    // of the tags do not.
    EXPECT_EQ(label->Layout().Glyphs().size(), 9u) << "rich text tags are not drawn";
}

// A stand-in for the text drawing: one quad per glyph from one page.
TEST_F(TextWidgetTest, GlyphsAreDrawnThroughTheTextDrawingsQuadsAndMadeAgainOnlyAfterAChange) {
    auto page = std::make_shared<Engine::Texture>(8, 8);
    int builds = 0;
    Engine::TextQuads::SetSource(
        [&](const Engine::TextLayout& layout, std::vector<Engine::GlyphQuad>& quads) {
            ++builds;
            for (const Engine::PlacedGlyph& glyph : layout.Glyphs()) {
                Engine::GlyphQuad quad;
                // The quad holds a plain pointer, so the shared page must stay alive for as long
                // as the quads are used.
                quad.page = page.get();
                for (Engine::Vertex& corner : quad.corners) {
                    corner = {{glyph.x, glyph.baseline}, {255, 255, 255, 255}, {0, 0}};
                }
                quads.push_back(quad);
            }
        });
    Engine::SceneObject* text =
        Engine::SceneObject::Create("Text", UiTests::AddOverlayCanvas()->GetTransform());
    auto* widget = text->AddComponent<Engine::TextWidget>();
    widget->SetStyle(StyleOf(latin));
    widget->SetText("Hello");
    text->GetTransform()->GetLayoutRect()->SetSize(300, 40);
    Engine::DrawList list;
    widget->Emit(list, {});
    // The second Emit adds its own item to the list but reuses the quads: two items, one build.
    widget->Emit(list, {});
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].texture, page.get());
    // "Hello" gives 5 glyphs with 4 corners each, hence 20; "Hi" below gives 2 x 4 = 8.
    EXPECT_EQ(list.Items()[0].vertexCount, 20u) << "four corners a glyph";
    EXPECT_EQ(builds, 1) << "an unchanged text is not built again";
    widget->SetText("Hi");
    // Emit appends, so without clearing, item 0 would still be the one drawn for "Hello".
    list.Clear();
    widget->Emit(list, {});
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(list.Items()[0].vertexCount, 8u);
}

}  // namespace TextWidgetTests
}  // namespace
