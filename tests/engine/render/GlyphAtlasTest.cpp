#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextFixture.h"

namespace {
namespace GlyphAtlasTests {

using Engine::AtlasGlyph;
using Engine::GlyphAtlas;
using Engine::PlacedGlyph;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

class GlyphAtlasTest : public TextTesting::TextFixture {
protected:
    Engine::TextLayout Set(const std::string& text, std::shared_ptr<Engine::Font> font, int size = 20) {
        return Engine::TextLayout::Make(text, StyleOf(std::move(font), size), kUnbounded, kUnbounded);
    }
};

// An entry's place on its page in pixels, its padding included.
struct PageRect {
    int x0, y0, x1, y1;
};

PageRect padded(const AtlasGlyph& glyph) {
    const int x = static_cast<int>(std::lround(glyph.uvMin.x * static_cast<float>(glyph.page->Width())));
    const int y = static_cast<int>(std::lround(glyph.uvMin.y * static_cast<float>(glyph.page->Height())));
    return {x - GlyphAtlas::kPadding, y - GlyphAtlas::kPadding, x + glyph.width + GlyphAtlas::kPadding,
            y + glyph.height + GlyphAtlas::kPadding};
}

// Every entry lies inside its page with its padding, no two overlap, and the padding is left clear.
void expectPackedApart(const std::vector<AtlasGlyph>& glyphs) {
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PageRect r = padded(glyphs[i]);
        EXPECT_GE(r.x0, 0);
        EXPECT_GE(r.y0, 0);
        EXPECT_LE(r.x1, glyphs[i].page->Width());
        EXPECT_LE(r.y1, glyphs[i].page->Height());
        for (int x = r.x0; x < r.x1; ++x) {
            EXPECT_EQ(glyphs[i].page->GetPixel(x, r.y0).a, 0);
            EXPECT_EQ(glyphs[i].page->GetPixel(x, r.y1 - 1).a, 0);
        }
        for (size_t j = 0; j < i; ++j) {
            const PageRect o = padded(glyphs[j]);
            const bool apart = glyphs[i].page != glyphs[j].page || r.x1 <= o.x0 || o.x1 <= r.x0 ||
                               r.y1 <= o.y0 || o.y1 <= r.y0;
            EXPECT_TRUE(apart) << "entries " << j << " and " << i << " overlap";
        }
    }
}

// The pictures sit around the pen where the font's metrics say the ink is (so the pen was found in
// what the library drew), and an outline widens the glyph on every side by about its width.
TEST_F(GlyphAtlasTest, PicturesLieWhereTheMetricsPutTheInkAndOutlinesWidenThem) {
    const struct {
        const char* what;
        std::string text;
        bool japanese;
    } cases[] = {
        {"plain Latin with a descender and a left overhang", "Agj,", false},
        {"bold", "<b>Wg</b>", false},
        {"italic", "<i>fl</i>", false},
        {"Japanese with a full stop", "漢。", true},
    };
    constexpr int kOutline = 2;
    GlyphAtlas atlas;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::TextLayout layout = Set(c.text, c.japanese ? cjk : latin);
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            const AtlasGlyph face = atlas.Find(glyph, 0);
            const AtlasGlyph outline = atlas.Find(glyph, kOutline);
            ASSERT_TRUE(face.page && outline.page);
            EXPECT_GE(face.left, glyph.bounds.minX);
            EXPECT_LE(face.left + face.width, glyph.bounds.maxX);
            EXPECT_GE(face.top, -glyph.bounds.maxY);
            EXPECT_LE(face.top + face.height, -glyph.bounds.minY);
            EXPECT_GT(face.width * face.height, 4) << "some ink";

            EXPECT_LE(outline.left, face.left - 1);
            EXPECT_GE(outline.left, face.left - kOutline - 1);
            EXPECT_LE(outline.top, face.top - 1);
            EXPECT_GE(outline.top, face.top - kOutline - 1);
            EXPECT_GE(outline.left + outline.width, face.left + face.width + 1);
            EXPECT_LE(outline.left + outline.width, face.left + face.width + kOutline + 1);
            EXPECT_GE(outline.top + outline.height, face.top + face.height + 1);
            EXPECT_LE(outline.top + outline.height, face.top + face.height + kOutline + 1);
        }
    }
}

// The outline's picture is solid: the glyph's own fill lies under the library's stroke, so a shadow
// cast from it has no hole where a thick stem is wider than the stroke.
TEST_F(GlyphAtlasTest, AnOutlineIsSolidInsideTheGlyph) {
    GlyphAtlas atlas;
    const Engine::TextLayout layout = Set("<b>I</b>", latin, 120);
    const PlacedGlyph& stem = layout.Glyphs().front();
    const AtlasGlyph outline = atlas.Find(stem, 1);
    const PageRect r = padded(outline);
    const int middleX = (r.x0 + r.x1) / 2;
    const int middleY = (r.y0 + r.y1) / 2;
    EXPECT_EQ(outline.page->GetPixel(middleX, middleY), (Engine::Color32{255, 255, 255, 255}));
}

// The same glyph is drawn once; an outline of another width, or the plain glyph, is another entry.
TEST_F(GlyphAtlasTest, AGlyphIsDrawnOnceForEachOutlineWidth) {
    GlyphAtlas atlas;
    const Engine::TextLayout layout = Set("aa", latin);
    const AtlasGlyph first = atlas.Find(layout.Glyphs()[0], 0);
    const uint64_t revision = first.page->Revision();
    const AtlasGlyph again = atlas.Find(layout.Glyphs()[1], 0);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(again.uvMin, first.uvMin);
    EXPECT_EQ(first.page->Revision(), revision) << "nothing written again";

    atlas.Find(layout.Glyphs()[0], 1);
    atlas.Find(layout.Glyphs()[0], 3);
    EXPECT_EQ(atlas.GlyphCount(), 3u);
    EXPECT_GT(first.page->Revision(), revision);

    const Engine::TextLayout space = Set(" ", latin);
    EXPECT_EQ(atlas.Find(space.Glyphs()[0], 0).page, nullptr) << "nothing to draw";
}

// Rows fill a page before the next opens; a glyph larger than a page gets one of its own, and the
// page being filled goes on being filled after it.
TEST_F(GlyphAtlasTest, AFullPageOpensTheNextAndAGlyphLargerThanAPageGetsItsOwn) {
    constexpr int kPage = 40;
    GlyphAtlas atlas(kPage);
    const Engine::TextLayout letters = Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ", latin);
    std::vector<AtlasGlyph> placed;
    for (const PlacedGlyph& glyph : letters.Glyphs()) {
        placed.push_back(atlas.Find(glyph, 0));
    }
    const size_t smallPages = atlas.Pages().size();
    EXPECT_GT(smallPages, 2u);
    EXPECT_EQ(placed.front().page, atlas.Pages().front().get());
    EXPECT_EQ(placed.back().page, atlas.Pages().back().get());

    const Engine::TextLayout big = Set("W", latin, 80);
    const AtlasGlyph large = atlas.Find(big.Glyphs()[0], 0);
    ASSERT_EQ(atlas.Pages().size(), smallPages + 1);
    EXPECT_EQ(large.page, atlas.Pages().back().get());
    EXPECT_EQ(large.page->Width(), large.width + 2 * GlyphAtlas::kPadding);
    EXPECT_GT(large.page->Width(), kPage);
    placed.push_back(large);

    const Engine::TextLayout dot = Set(".", latin, 8);
    placed.push_back(atlas.Find(dot.Glyphs()[0], 0));
    EXPECT_EQ(placed.back().page, placed[placed.size() - 3].page) << "back on the page being filled";
    for (const auto& page : atlas.Pages()) {
        EXPECT_LE(page->Width(), std::max(kPage, large.page->Width()));
    }
    expectPackedApart(placed);
}

// Keys name fonts by address: a font that ends may leave its address to a new one, whose glyphs must
// not be the old pictures. (Where the new font lands elsewhere, the test shows the plain case.)
TEST_F(GlyphAtlasTest, ANewFontWhereAnEndedOneWasGetsItsOwnPictures) {
    GlyphAtlas atlas;
    {
        auto serif = Engine::Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
        ASSERT_TRUE(serif);
        const Engine::TextLayout layout = Set("M", serif, 40);
        atlas.Find(layout.Glyphs()[0], 0);
    }
    auto sans = Engine::Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(sans);
    const Engine::TextLayout layout = Set("M", sans, 40);
    const AtlasGlyph found = atlas.Find(layout.Glyphs()[0], 0);
    GlyphAtlas fresh;
    const AtlasGlyph expected = fresh.Find(layout.Glyphs()[0], 0);
    EXPECT_EQ(found.width, expected.width);
    EXPECT_EQ(found.height, expected.height);
    EXPECT_EQ(found.left, expected.left);
    EXPECT_EQ(found.top, expected.top);
}

}  // namespace GlyphAtlasTests
}  // namespace
