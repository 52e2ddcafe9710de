/*
 * Checks how text is broken into lines, sized, aligned and cut to a box, and where its glyphs come
 * from. Most tests make one layout and compare it with another made under a slightly different
 * style or box, so that they do not depend on a font's exact pixel counts. The last one does this
 * in bulk: it refills a single layout and scratch with very different texts and expects each
 * result to equal a fresh one. Tests that give the Latin font a fallback take it away again,
 * because the font object is shared by the styles made from it.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextFixture.h"
#include "engine/text/TextLayoutScratch.h"

namespace {
namespace TextLayoutTests {

using Engine::TextAlignment;
using Engine::TextLayout;
using Engine::TextStyle;
using TextTesting::LineTexts;

// Used for width and height where neither wrapping nor a box edge should influence the result.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
const std::string kPangram = "The quick brown fox jumps over the lazy dog";

class TextLayoutTest : public TextTesting::TextFixture {
protected:
    TextStyle BestFit(int minSize, int maxSize) {
        TextStyle style = StyleOf(latin);
        style.bestFit = true;
        style.bestFitMinSize = minSize;
        style.bestFitMaxSize = maxSize;
        return style;
    }
    // Tries one fixed size without best fit, which gives the search an independent answer to be
    // compared with.
    bool FitsAt(const std::string& text, int size, float width, float height) {
        return TextLayout::Make(text, StyleOf(latin, size), width, height).Fits();
    }
};

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const TextLayout layout = TextLayout::Make(kPangram, BestFit(8, 80), 200, 60);
    const int chosen = layout.FontSize();
    // Being strictly inside the range shows that the size was found by fitting and not by stopping
    // at a limit.
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 80);
    EXPECT_TRUE(layout.Fits());
    EXPECT_LE(layout.Width(), 200);
    EXPECT_LE(layout.Height(), 60);
    int largest = 0;
    for (int size = 8; size <= 80; ++size) {
        // Walks all sizes and keeps the last that fits, so the result is right even if some
        // smaller size happens not to fit.
        largest = FitsAt(kPangram, size, 200, 60) ? size : largest;
    }
    EXPECT_EQ(chosen, largest);
    EXPECT_EQ(layout.Glyphs().front().pixelSize, chosen);
}

TEST_F(TextLayoutTest, BestFitKeepsToItsRange) {
    // The box has room to spare, so the upper limit decides.
    EXPECT_EQ(TextLayout::Make("OK", BestFit(8, 30), 500, 500).FontSize(), 30);
    // Nothing fits: the smallest size, and the layout says it does not fit.
    const TextLayout tooLong = TextLayout::Make(kPangram, BestFit(12, 30), 40, 10);
    EXPECT_EQ(tooLong.FontSize(), 12);
    EXPECT_FALSE(tooLong.Fits());
    // A word broken between characters does not count as fitting.
    const float narrow = TextLayout::PreferredWidth("Wonderful", StyleOf(latin, 20)) - 1;
    EXPECT_LT(TextLayout::Make("Wonderful", BestFit(8, 40), narrow, 500).FontSize(), 20);
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineInTheBox) {
    constexpr float kWidth = 300;
    constexpr float kHeight = 200;
    struct Case {
        TextAlignment alignment;
        float across;  // share of the room beside a line that goes before it
        float down;
    };
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 0},          {TextAlignment::UpperCenter, 0.5f, 0},
        {TextAlignment::UpperRight, 1, 0},         {TextAlignment::MiddleLeft, 0, 0.5f},
        {TextAlignment::MiddleCenter, 0.5f, 0.5f}, {TextAlignment::MiddleRight, 1, 0.5f},
        {TextAlignment::LowerLeft, 0, 1},          {TextAlignment::LowerCenter, 0.5f, 1},
        {TextAlignment::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        TextStyle style = StyleOf(latin);
        style.alignment = c.alignment;
        // The lines differ in width on purpose: across, each is placed by its own width, while
        // down, the two move as one block.
        const TextLayout layout = TextLayout::Make("ab\nabcdefgh", style, kWidth, kHeight);
        ASSERT_EQ(layout.Lines().size(), 2u);
        const auto& lines = layout.Lines();
        ASSERT_LT(lines[0].width, lines[1].width);
        const int index = static_cast<int>(c.alignment);
        for (const Engine::TextLine& line : lines) {
            EXPECT_FLOAT_EQ(line.x, (kWidth - line.width) * c.across) << index;
            EXPECT_FLOAT_EQ(layout.GlyphsOf(line).front().x, line.x) << index;
            EXPECT_GT(line.baseline, line.top) << index;
            EXPECT_EQ(layout.GlyphsOf(line).back().baseline, line.baseline) << index;
        }
        // Only the first line's top depends on the alignment; the second follows directly below
        // it.
        EXPECT_FLOAT_EQ(lines[0].top, (kHeight - layout.Height()) * c.down) << index;
        EXPECT_FLOAT_EQ(lines[1].top, lines[0].top + lines[0].height) << index;
    }
}

// The midline row centres the glyphs' ink, which for low letters lies well below the middle of the line.
TEST_F(TextLayoutTest, TheMidlineRowCentresTheInkNotTheLineBoxes) {
    constexpr float kWidth = 300;
    constexpr float kHeight = 200;
    // Returns the vertical middle of the drawn shapes. The layout's y grows downwards while a
    // glyph's bounds grow upwards from the baseline, so maxY is subtracted to get the upper edge
    // and minY to get the lower one.
    auto inkCentre = [](const TextLayout& layout) {
        // Top starts at the bottom of the box and bottom at its top, so the first glyph inside the
        // box replaces both.
        float top = kHeight;
        float bottom = 0;
        for (const Engine::PlacedGlyph& glyph : layout.Glyphs()) {
            top = std::min(top, glyph.baseline - static_cast<float>(glyph.bounds.maxY));
            bottom = std::max(bottom, glyph.baseline - static_cast<float>(glyph.bounds.minY));
        }
        return (top + bottom) / 2;
    };
    struct Case {
        TextAlignment alignment;
        float across;
    };
    for (const Case& c : {Case{TextAlignment::MidlineLeft, 0}, Case{TextAlignment::MidlineCenter, 0.5f},
                          Case{TextAlignment::MidlineRight, 1}}) {
        TextStyle style = StyleOf(latin, 40);
        style.alignment = c.alignment;
        const TextLayout layout = TextLayout::Make("xoxo", style, kWidth, kHeight);
        ASSERT_EQ(layout.Lines().size(), 1u);
        EXPECT_NEAR(inkCentre(layout), kHeight / 2, 0.01f) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.Lines()[0].x, (kWidth - layout.Lines()[0].width) * c.across);
    }
    // The same text with the ordinary middle alignment must sit lower; without this contrast the
    // test would also pass if both alignments did the same.
    TextStyle middle = StyleOf(latin, 40);
    middle.alignment = TextAlignment::MiddleCenter;
    EXPECT_GT(inkCentre(TextLayout::Make("xoxo", middle, kWidth, kHeight)), kHeight / 2 + 1)
        << "the line's box has more room above low letters than below them";
}

TEST_F(TextLayoutTest, LinesBelowTheBoxAreLeftOutOnlyWhenTruncating) {
    TextStyle style = StyleOf(latin);
    // One line's height is measured first so that the boxes below can be given in lines, whatever
    // the font's metrics are.
    const float lineHeight = TextLayout::Make("one", style, kUnbounded, kUnbounded).Height();
    const std::string text = "one\ntwo\nthree";
    // With 2.5 lines of room the third line would end at 3, outside the box; the default style
    // still keeps it.
    EXPECT_EQ(LineTexts(TextLayout::Make(text, style, 300, lineHeight * 2.5f)).size(), 3u);
    style.verticalOverflow = Engine::VerticalOverflow::Truncate;
    const TextLayout truncated = TextLayout::Make(text, style, 300, lineHeight * 2.5f);
    EXPECT_EQ(LineTexts(truncated), (std::vector<std::string>{"one", "two"}));
    // Three letters in each of the two kept lines; the glyphs of the dropped line are gone as
    // well.
    EXPECT_EQ(truncated.Glyphs().size(), 6u);
    EXPECT_TRUE(truncated.Truncated());
    EXPECT_FALSE(truncated.Fits());
    // The height covers the kept lines only, so it is 2 line heights and not 3 or the 2.5 of the
    // box.
    EXPECT_FLOAT_EQ(truncated.Height(), lineHeight * 2);
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheDistanceBetweenLines) {
    TextStyle style = StyleOf(latin);
    const TextLayout single = TextLayout::Make("a\nb", style, 300, 300);
    style.lineSpacing = 1.5f;
    const TextLayout spaced = TextLayout::Make("a\nb", style, 300, 300);
    // The top equals the distance between the lines only while the first line starts at 0, so this
    // relies on the default alignment keeping text at the top of the box.
    EXPECT_FLOAT_EQ(spaced.Lines()[1].top, single.Lines()[1].top * 1.5f);
}

TEST_F(TextLayoutTest, PreferredSizes) {
    const TextStyle style = StyleOf(latin);
    const float unwrapped = TextLayout::PreferredWidth(kPangram, style);
    EXPECT_FLOAT_EQ(unwrapped, TextLayout::Make(kPangram, style, kUnbounded, kUnbounded).Width());
    // With several lines the widest one decides, so the short first line adds nothing.
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth("ab\nabcd", style), TextLayout::PreferredWidth("abcd", style));
    const float oneLine = TextLayout::PreferredHeight(kPangram, style, unwrapped);
    const float narrow = TextLayout::PreferredHeight(kPangram, style, unwrapped / 3);
    // A third of the width needs at least three lines, and more where words leave the ends
    // unfilled, hence no exact comparison.
    EXPECT_GE(narrow, oneLine * 3);
    // The box is only 10 high, yet the full height is reported, since lines that overflow it are
    // not dropped by default.
    EXPECT_FLOAT_EQ(narrow, TextLayout::Make(kPangram, style, unwrapped / 3, 10).Height());
}

TEST_F(TextLayoutTest, MissingGlyphsComeFromTheFallbackWhichTheLayoutKeeps) {
    const TextStyle style = StyleOf(latin);
    const TextLayout alone = TextLayout::Make("A日", style, kUnbounded, kUnbounded);
    // Glyph index 0 is a font's missing-glyph shape. Without a fallback the character keeps its
    // place and stays with the first font.
    EXPECT_EQ(alone.Glyphs()[1].glyphIndex, 0u);
    EXPECT_EQ(alone.Glyphs()[1].font, latin.get());

    latin->SetFallback(cjk);
    const TextLayout withFallback = TextLayout::Make("A日", style, kUnbounded, kUnbounded);
    // The fallback link and the fixture's own pointer are both given up before the glyphs are
    // read, so the font used below has to be kept alive by the layout. A glyph pointing to a font
    // nobody holds would dangle here.
    latin->SetFallback(nullptr);
    cjk.reset();
    const Engine::PlacedGlyph& kanji = withFallback.Glyphs()[1];
    EXPECT_EQ(withFallback.Glyphs()[0].font, latin.get());
    EXPECT_NE(kanji.glyphIndex, 0u);
    EXPECT_EQ(kanji.font->FamilyName(), "Noto Sans CJK JP");
    // Looking the character up again in the glyph's own font gives the same index, which shows
    // that font and index belong together.
    EXPECT_EQ(kanji.font->At(kanji.pixelSize)->Glyph(U'日').index, kanji.glyphIndex);
}

TEST_F(TextLayoutTest, GlyphKeysTellApartWhatAnAtlasDrawsDifferently) {
    const TextLayout layout = TextLayout::Make("aab", StyleOf(latin), kUnbounded, kUnbounded);
    const auto& g = layout.Glyphs();
    // The two letters stand at different places, so position must stay out of the key, or equal
    // letters could not share one drawing.
    EXPECT_EQ(g[0].Key(0), g[1].Key(0));
    // Equal keys must hash alike, or a hash map would miss an entry it already holds.
    EXPECT_EQ(Engine::GlyphKeyHash()(g[0].Key(0)), Engine::GlyphKeyHash()(g[1].Key(0)));
    EXPECT_NE(g[0].Key(0), g[2].Key(0));
    // The argument is part of the key as well, so one glyph yields different keys for different
    // arguments.
    EXPECT_NE(g[0].Key(0), g[0].Key(2));
    // The ink lies inside the advance for a plain letter; the quad comes from the bounds.
    EXPECT_GT(g[0].bounds.maxY, 0);
    // The extra 1 allows for bounds rounded out to whole pixels.
    EXPECT_LE(g[0].bounds.maxX, g[0].advance + 1);
}

// A text whose style names no font still shows: it is set in the default font, and its style stays
// as it was given.
TEST_F(TextLayoutTest, NoFontIsSetInTheDefaultFont) {
    const TextLayout layout = TextLayout::Make("text", TextStyle{}, 100, 100);
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    EXPECT_EQ(layout.Lines().size(), 1u);
    for (const Engine::PlacedGlyph& glyph : layout.Glyphs()) {
        EXPECT_EQ(glyph.font, Engine::Font::Default().get());
    }
    // The default font is used for setting the text but not written into the style, so the style
    // still equals what the caller passed.
    EXPECT_EQ(layout.Style().font, nullptr);
    TextStyle named;
    named.font = Engine::Font::Default();
    EXPECT_FLOAT_EQ(layout.Width(), TextLayout::Make("text", named, 100, 100).Width());
}

// Everything a drawing reads from a layout, to tell two layouts apart.
void ExpectSameLayout(const TextLayout& actual, const TextLayout& expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.Style(), expected.Style());
    EXPECT_EQ(actual.FontSize(), expected.FontSize());
    EXPECT_EQ(actual.Fits(), expected.Fits());
    EXPECT_EQ(actual.Truncated(), expected.Truncated());
    EXPECT_FLOAT_EQ(actual.Width(), expected.Width());
    EXPECT_FLOAT_EQ(actual.Height(), expected.Height());
    // A failed size check leaves this helper at once, which keeps the loop below from indexing
    // past the shorter list.
    ASSERT_EQ(actual.Lines().size(), expected.Lines().size());
    for (std::size_t i = 0; i < actual.Lines().size(); ++i) {
        const Engine::TextLine& a = actual.Lines()[i];
        const Engine::TextLine& e = expected.Lines()[i];
        EXPECT_EQ(a.firstGlyph, e.firstGlyph);
        EXPECT_EQ(a.glyphCount, e.glyphCount);
        // Comparing vectors of floats is exact, unlike the tolerant checks on the total size
        // above; reused storage must lead to the very same numbers.
        EXPECT_EQ((std::vector<float>{a.x, a.top, a.baseline, a.width, a.height}),
                  (std::vector<float>{e.x, e.top, e.baseline, e.width, e.height}));
    }
    ASSERT_EQ(actual.Glyphs().size(), expected.Glyphs().size());
    for (std::size_t i = 0; i < actual.Glyphs().size(); ++i) {
        const Engine::PlacedGlyph& a = actual.Glyphs()[i];
        const Engine::PlacedGlyph& e = expected.Glyphs()[i];
        EXPECT_EQ(a.Key(0), e.Key(0));
        EXPECT_EQ(a.codePoint, e.codePoint);
        EXPECT_EQ((std::vector<float>{a.x, a.baseline, a.advance}),
                  (std::vector<float>{e.x, e.baseline, e.advance}));
        EXPECT_EQ(a.color, e.color);
    }
}

// State left over from an earlier text is what this looks for: a flag not cleared, a list not
// shortened, a font not replaced. A fresh layout of the same input has no past and serves as the
// reference.
TEST_F(TextLayoutTest, ALayoutSetAgainInItsOwnStorageIsTheOneMadeAfresh) {
    latin->SetFallback(cjk);
    TextStyle truncating = StyleOf(latin);
    truncating.verticalOverflow = Engine::VerticalOverflow::Truncate;
    TextStyle midline = StyleOf(latin, 30);
    midline.alignment = TextAlignment::MidlineCenter;
    TextStyle unwrapped = StyleOf(latin);
    unwrapped.horizontalOverflow = Engine::HorizontalOverflow::Overflow;
    unwrapped.alignment = TextAlignment::LowerRight;
    struct Case {
        std::string text;
        TextStyle style;
        float width;
        float height;
    };
    // In this order each case follows one that left more lines, glyphs, fonts or flags behind it.
    const std::vector<Case> cases{
        {kPangram + "\n" + kPangram, truncating, 120, 50},
        {"12345", midline, 200, 60},
        {"<color=#FF0000>得点</color> <b>9</b>\n\n", StyleOf(latin), 300, 200},
        {"x", StyleOf(cjk, 12), 10, 10},
        {kPangram, BestFit(8, 40), 150, 60},
        {"99999", BestFit(8, 40), 90, 40},
        {kPangram + " 日本語のテキスト", unwrapped, 100, 100},
        {"text", TextStyle{}, 100, 100},
        {"", StyleOf(latin), 100, 100},
        {"1", BestFit(10, 60), kUnbounded, 40},
    };
    // Declared outside the loop so that both carry over from case to case; made inside it, they
    // would leave nothing to detect.
    TextLayout reused;
    Engine::TextLayoutScratch scratch;
    for (const Case& c : cases) {
        reused.Remake(c.text, c.style, c.width, c.height, scratch);
        ExpectSameLayout(reused, TextLayout::Make(c.text, c.style, c.width, c.height), c.text);
        // Measuring goes through the same scratch between two layouts, so it must neither be
        // misled by what Remake left there nor spoil the next case.
        EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(c.text, c.style, scratch),
                        TextLayout::PreferredWidth(c.text, c.style));
        EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(c.text, c.style, c.width, scratch),
                        TextLayout::PreferredHeight(c.text, c.style, c.width));
    }
    latin->SetFallback(nullptr);
}

}  // namespace TextLayoutTests
}  // namespace
