/*
 * Checks text formatting with numbered items against tables of formats, both those that must give
 * an exact text and those that must be refused.
 */
#include "foundation/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Solvane::FormatArg;
using Solvane::TextFormat;

// A digit pattern counts digits without the sign, so -5 with two digits gives "-05". Text
// arguments ignore the pattern.
TEST(TextFormatTest, FillsItemsInAnyOrderWithPatternsAndEscapes) {
    std::vector<FormatArg> args = {7, "x", -5, std::numeric_limits<uint64_t>::max(), 0.25};
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{0}", "7"},
        {"{1}{0}{1}", "x7x"},
        {"SeSkillEffect{0:00}", "SeSkillEffect07"},
        {"voice/Member{0:00000000}.acb", "voice/Member00000007.acb"},
        {"{2:00}", "-05"},
        {"{2:D3}", "-005"},
        {"{3}", "18446744073709551615"},
        {"{4}", "0.25"},
        {"{1:00}", "x"},
        {"{{0}} is {0}", "{0} is 7"},
        {"no items", "no items"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::Format(c.format, args), c.expected) << c.format;
    }
}

// Format throws where TryFormat returns an empty result. With one argument, index 1 is already out
// of range, and the twenty-digit index exceeds 64 bits.
TEST(TextFormatTest, RefusesMalformedFormatsWithoutAnswerOrCrash) {
    std::vector<FormatArg> one = {1};
    for (const char* bad : {"{", "}", "a { b", "a } b", "{1}", "{x}", "{}", "{0", "{0:0#}", "{0:Dx}",
                            "{0{1}}", "{-1}", "{99999999999999999999}"}) {
        EXPECT_THROW(TextFormat::Format(bad, one), std::invalid_argument) << bad;
        EXPECT_FALSE(TextFormat::TryFormat(bad, one)) << bad;
    }
    std::vector<FormatArg> real = {1.5};
    EXPECT_FALSE(TextFormat::TryFormat("{0:00}", real)) << "digit patterns are for integers";
}

}  // namespace
