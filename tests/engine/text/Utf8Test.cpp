/*
 * Checks UTF-8 decoding and encoding, above all how many replacement characters ill-formed input
 * gives.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace Utf8Tests {

using Engine::DecodeUtf8;

// A sequence cut off after a valid beginning is replaced as a whole, so F0 9F 98 gives one U+FFFD.
// Where the second byte is already impossible, each byte is replaced by itself: 80 cannot follow
// E0, nor A0 follow ED, so those three-byte forms give three.
TEST(Utf8Test, DecodesEveryLengthAndReplacesEachIllFormedPart) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string codePoints;
    };
    const Case cases[] = {
        {"one to four bytes", "a\u00e9\u65e5\U00020BB7", U"a\u00e9\u65e5\U00020BB7"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"stray continuation bytes", "a\x80\xBFz", U"a\uFFFD\uFFFDz"},
        {"a cut-off sequence at the end", "a\xF0\x9F\x98", U"a\uFFFD"},
        {"a cut-off sequence before ASCII", "\xE6\x97z", U"\uFFFDz"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes that never start a sequence", "\xF5\xFF", U"\uFFFD\uFFFD"},
        {"a nul byte is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.codePoints) << c.what;
    }
}

TEST(Utf8Test, EncodingRoundTripsAndReplacesWhatIsNoCharacter) {
    const std::u32string text = U"a\u00e9\u65e5\U00020BB7\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(Engine::EncodeUtf8(text)), text);
    // A lone surrogate is not a character, and neither is 0x110000 in the next check, one past the
    // highest code point.
    EXPECT_EQ(Engine::EncodeUtf8(U"\xD800"), "\uFFFD");
    EXPECT_EQ(Engine::EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\uFFFD");
}

}  // namespace Utf8Tests
}  // namespace
