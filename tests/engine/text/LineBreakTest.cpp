/*
 * Checks where a text is broken into lines, for Latin and Japanese. Break measures a sample text
 * to get the box width, lays the text out and returns the lines, so the expected breaks hold
 * without pixel numbers. Marks that may not start or end a line, characters of four bytes and a
 * style that does not wrap have tests of their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextFixture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {
namespace LineBreakTests {

using Engine::TextLayout;
using TextTesting::LineTexts;

// No limit, so height does not affect the lines; one test also uses it as a width to keep the text
// on one line.
constexpr float kTall = std::numeric_limits<float>::infinity();

struct Case {
    const char* what;
    bool japanese;
    std::string text;
    std::string boxFits;  // the box is exactly as wide as this text
    std::vector<std::string> lines;
};

class LineBreakTest : public TextTesting::TextFixture {
protected:
    std::vector<std::string> Break(const std::string& text, const std::string& boxFits, bool japanese) {
        const Engine::TextStyle style = StyleOf(japanese ? cjk : latin);
        // Measured in the same style as the layout, so a line equal to boxFits fills the box
        // exactly and must still fit.
        const float width = TextLayout::PreferredWidth(boxFits, style);
        return LineTexts(TextLayout::Make(text, style, width, kTall));
    }
};

TEST_F(LineBreakTest, BreaksLatinAtSpacesAndCjkBetweenCharacters) {
    // In the third case the long word does not share a line with "ab": it starts on the next and
    // is cut 4, 4 and 2. A trailing '\n' leaves an empty last line, and the cut-off sequence
    // \xE6\x97 becomes one replacement character.
    const std::vector<Case> cases{
        {"Latin words stay whole", false, "one two three", "one two", {"one two", "three"}},
        {"a word wider than the box is broken", false, "xxxxxxxxxx", "xxxx", {"xxxx", "xxxx", "xx"}},
        {"a long word leaves a short one", false, "ab xxxxxxxxxx", "xxxx", {"ab", "xxxx", "xxxx", "xx"}},
        {"spaces at a break are dropped", false, "aa    aa", "aa", {"aa", "aa"}},
        {"'\\n' ends a line", false, "one\ntwo", "one two three", {"one", "two"}},
        {"empty lines and CRLF", false, "a\n\nb\r\nc\n", "a b c d e", {"a", "", "b", "c", ""}},
        {"invalid UTF-8 shows replacement characters",
         false,
         "ab\xFFz\xE6\x97",
         "abcdefgh",
         {"ab\uFFFDz\uFFFD"}},
        {"CJK breaks between characters", true, "日本語の文章です", "日本語", {"日本語", "の文章", "です"}},
        {"a Latin word in Japanese moves whole", true, "日本語Latin", "日本語La", {"日本語", "Latin"}},
        {"4-byte characters are never split", true, "𠮷𠮷𠮷𠮷𠮷", "𠮷𠮷", {"𠮷𠮷", "𠮷𠮷", "𠮷"}},
        {"a run the rules cannot break is broken anyway", true, "。。。。", "。。", {"。。", "。。"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Break(c.text, c.boxFits, c.japanese), c.lines) << c.what;
    }
}

// Each mark that may not start a line takes the character before it onto the next line.
TEST_F(LineBreakTest, NoLineStartsWithAClosingMarkSmallKanaOrStop) {
    const std::u32string marks =
        U"、。ー）」』】〕〉》”’！？，．：；ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…";
    for (char32_t mark : marks) {
        const std::string m = Engine::EncodeUtf8(std::u32string(1, mark));
        // With "、" the box is full after "あいう" and the mark would start line two, so "う" goes down
        // with it, giving "あい" and "う、".
        EXPECT_EQ(Break("あいう" + m, "あいう", true), (std::vector<std::string>{"あい", "う" + m})) << m;
    }
}

// Each opening bracket that may not end a line goes onto the next line with what it opens.
TEST_F(LineBreakTest, NoLineEndsWithAnOpeningBracket) {
    for (char32_t bracket : std::u32string(U"（「『【〔〈《“‘")) {
        const std::string b = Engine::EncodeUtf8(std::u32string(1, bracket));
        // The box has room for the bracket, but line one would then end with it, so it moves down
        // to "う".
        EXPECT_EQ(Break("あい" + b + "う", "あい" + b, true), (std::vector<std::string>{"あい", b + "う"}))
            << b;
    }
}

TEST_F(LineBreakTest, FourByteCharactersKeepTheirCodePointAndGlyph) {
    const TextLayout layout = TextLayout::Make("𠮷a😀", StyleOf(cjk), kTall, kTall);
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[0].codePoint, U'\U00020BB7');
    EXPECT_NE(layout.Glyphs()[0].glyphIndex, 0u);
    EXPECT_EQ(layout.Glyphs()[2].codePoint, U'\U0001F600');
}

TEST_F(LineBreakTest, OverflowingStyleBreaksOnlyAtNewLines) {
    Engine::TextStyle style = StyleOf(latin);
    // A wrapping style would break after "one" at this width; the overflowing one keeps the words
    // together, so the layout is wider than its box and does not fit.
    style.horizontalOverflow = Engine::HorizontalOverflow::Overflow;
    const float narrow = TextLayout::PreferredWidth("one", style);
    const TextLayout layout = TextLayout::Make("one two three\nfour", style, narrow, kTall);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"one two three", "four"}));
    EXPECT_GT(layout.Width(), narrow);
    EXPECT_FALSE(layout.Fits());
}

}  // namespace LineBreakTests
}  // namespace
