/*
 * Checks how marked-up text becomes styled characters and then placed glyphs. The plain tests send
 * text through RichText::Parse and look at size, colour, bold and italic per character, which
 * needs no font. The fixture tests pass the same kind of markup to TextLayout::Make with the Latin
 * font and compare the glyphs with those of unmarked text or of their neighbours.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextFixture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {
namespace RichTextTests {

using Engine::Color;
using Engine::RichText;
using Engine::StyledChar;

// An infinite box keeps each text on one line, so glyph positions depend on the text alone.
constexpr float kWide = std::numeric_limits<float>::infinity();
const Color kBase = Color::White();

// Size 20 and kBase are what a character has outside any tag, and the expected values below count
// on both.
std::vector<StyledChar> parse(const std::string& text, bool rich = true) {
    return RichText::Parse(Engine::DecodeUtf8(text), 20, kBase, rich);
}

std::string shown(const std::vector<StyledChar>& chars) {
    std::string text;
    for (const StyledChar& c : chars) {
        Engine::AppendUtf8(text, c.codePoint);
    }
    return text;
}

// Sizes behave as a stack: 30 opens, 10 opens inside it, the first closing tag returns to 30 at e
// and the second to 20 at g. Colour is tracked apart, so e is still red after a size tag has
// closed.
TEST(RichTextTest, TagsNestAndEachClosingTagEndsTheLatestOfItsKind) {
    const auto chars = parse("a<size=30>b<color=red>c<size=10>d</size>e</color>f</size>g");
    ASSERT_EQ(shown(chars), "abcdefg");
    const std::vector<int> sizes{20, 30, 30, 10, 30, 30, 20};
    const Color red{1, 0, 0, 1};
    const std::vector<Color> colors{kBase, kBase, red, red, red, kBase, kBase};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].size, sizes[i]) << i;
        EXPECT_EQ(chars[i].color, colors[i]) << i;
    }

    // These tags overlap instead of nesting: closing bold while italic is open ends bold alone, so
    // z stays italic.
    const auto styled = parse("<b>x<i>y</b>z</i>w");
    ASSERT_EQ(shown(styled), "xyzw");
    EXPECT_TRUE(styled[0].bold && !styled[0].italic);
    EXPECT_TRUE(styled[1].bold && styled[1].italic);
    EXPECT_TRUE(!styled[2].bold && styled[2].italic);
    EXPECT_TRUE(!styled[3].bold && !styled[3].italic);
}

TEST(RichTextTest, ColoursByCodeAndByName) {
    // Eight digits carry alpha in the last pair, here 0x80 or 128 of 255; with six digits alpha is
    // 1.
    EXPECT_EQ(parse("<color=#00FF0080>x")[0].color, (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(parse("<color=#0000ff>x")[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(parse("<COLOR=Yellow>x")[0].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(parse("<color=grey>x")[0].color, parse("<color=gray>x")[0].color);
}

TEST(RichTextTest, UnknownAndMalformedTagsShowAsText) {
    for (const char* text :
         {"<foo>x</foo>", "<size=abc>x", "<size=>x", "<size=0>x", "<size=99999999999>x", "<color=nope>x",
          "<color=#12>x", "</b>x", "</size>x", "<b x", "a < b > c", "<b\u65e5>x", "<<b>>"}) {
        // The one input with a real tag inside: the first bracket cannot start a tag because
        // another follows it, so it shows, the bold tag vanishes and the spare closing bracket is
        // left.
        const std::string expected = std::string(text) == "<<b>>" ? "<>" : text;
        EXPECT_EQ(shown(parse(text)), expected) << text;
    }
}

TEST(RichTextTest, RichTextSwitchedOffShowsTagsAsWritten) {
    const auto chars = parse("<b>x</b>", false);
    EXPECT_EQ(shown(chars), "<b>x</b>");
    // Index 3 is the x, after the three characters of the tag as written.
    EXPECT_FALSE(chars[3].bold);
}

class RichTextLayoutTest : public TextTesting::TextFixture {};

TEST_F(RichTextLayoutTest, SizeAndColourTagsChangeThePlacedGlyphs) {
    const Engine::TextStyle style = StyleOf(latin, 20);
    const auto plain = Engine::TextLayout::Make("xxx", style, kWide, kWide);
    const auto tagged =
        Engine::TextLayout::Make("x<size=40><color=#ff0000>x</color></size>x", style, kWide, kWide);
    ASSERT_EQ(tagged.Glyphs().size(), 3u);
    const auto& big = tagged.Glyphs()[1];
    EXPECT_EQ(big.pixelSize, 40);
    EXPECT_EQ(big.color, (Color{1, 0, 0, 1}));
    // Size 40 against 20 should about double the advance; a factor of 1.5 leaves room for rounding
    // but still fails if the size is ignored.
    EXPECT_GT(big.advance, plain.Glyphs()[1].advance * 1.5f);
    // The glyph after the large one starts further along, and the line grows to hold the large one.
    EXPECT_GT(tagged.Glyphs()[2].x, plain.Glyphs()[2].x);
    EXPECT_GT(tagged.Height(), plain.Height() * 1.5f);
    EXPECT_EQ(tagged.Glyphs()[0].baseline, tagged.Glyphs()[1].baseline);
    EXPECT_EQ(tagged.Glyphs()[2].color, Color::White());
}

TEST_F(RichTextLayoutTest, BoldAndItalicAreMeasuredInTheirOwnFaces) {
    const Engine::TextStyle style = StyleOf(latin, 40);
    const auto layout = Engine::TextLayout::Make("W<b>W</b><i>W</i>", style, kWide, kWide);
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_TRUE(layout.Glyphs()[1].bold);
    EXPECT_TRUE(layout.Glyphs()[2].italic);
    EXPECT_GT(layout.Glyphs()[1].advance, layout.Glyphs()[0].advance);
    // The letter and size are the same, so the keys can differ only if the face is part of them;
    // equal keys would make bold and regular share one glyph.
    EXPECT_NE(layout.Glyphs()[1].Key(0), layout.Glyphs()[0].Key(0));
}

}  // namespace RichTextTests
}  // namespace
