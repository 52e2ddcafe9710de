/*
 * Checks number patterns inside placeholders such as {0:00} and {0:D3}, and which arguments and
 * patterns they accept. Integers are padded or laid out by the pattern, text and booleans pass
 * through unchanged, and other patterns throw std::invalid_argument.
 */
#include "foundation/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

using Solvane::CompositeFormat;

TEST(CompositeFormatTest, DigitPatternsPadIntegersWithZeros) {
    EXPECT_EQ(CompositeFormat::Format("SeSkillEffect{0:00}", 7), "SeSkillEffect07");
    EXPECT_EQ(CompositeFormat::Format("voice/Member{0:00000000}.acb", 101), "voice/Member00000101.acb");
    EXPECT_EQ(CompositeFormat::Format("{0:00}", 123), "123") << "a pattern is a least digit count";
    // The sign is not counted as a digit: -5 in two places becomes -05, not -5.
    EXPECT_EQ(CompositeFormat::Format("{0:00}|{0:D3}|{0:d}", -5), "-05|-005|-5");
    // The largest unsigned 64-bit value has 20 digits and would turn negative if it went through a
    // signed type.
    EXPECT_EQ(CompositeFormat::Format("{0:D20}", std::numeric_limits<uint64_t>::max()),
              "18446744073709551615");
    EXPECT_EQ(CompositeFormat::Format("{1:00}{0}", "x", 3), "03x");
}

TEST(CompositeFormatTest, LiteralDigitsStandBesideTheDigitPlaces) {
    struct Case {
        const char* format;
        long long value;
        const char* expected;
    };
    // Each 0 is a digit place and the nines are copied as they stand. Digits beyond the number of
    // places go in front at the first place: 12345 in 0900 has three places, which take 123, 4 and
    // 5, with the 9 after the first, giving 123945. A minus sign goes before everything, literals
    // included. In the last case 002 lies outside the braces and is ordinary text.
    for (const Case& c : std::initializer_list<Case>{
             {"cardbig{0:999999990}", 3, "cardbig999999993"},
             {"cardbig{0:999999990}", 10, "cardbig9999999910"},
             {"{0:0900}", 5, "0905"},
             {"{0:0900}", 12345, "123945"},
             {"{0:990}", -7, "-997"},
             {"{0:00000}002", 7, "00007002"},
         }) {
        EXPECT_EQ(CompositeFormat::Format(c.format, c.value), c.expected) << c.format << " " << c.value;
    }
}

TEST(CompositeFormatTest, APatternLeavesTextAsItIs) {
    EXPECT_EQ(CompositeFormat::Format("banner{0:00000000}", "welcome"), "bannerwelcome");
    EXPECT_EQ(CompositeFormat::Format("{0:00}", std::string("7")), "7") << "text, even of digits";
    EXPECT_EQ(CompositeFormat::Format("{0:D4}|{1:00}", "x", true), "x|True");
}

TEST(CompositeFormatTest, PatternsOtherThanDigitCountsAreFormatErrors) {
    // In turn: an empty pattern, a # place, another format letter, a D without a number, a D count
    // that is too large, and a second colon.
    for (const char* bad : {"{0:}", "{0:0#}", "{0:N0}", "{0:Dx}", "{0:D100}", "{0:0:0}"}) {
        EXPECT_THROW(CompositeFormat::Format(bad, 5), std::invalid_argument) << bad;
    }
    EXPECT_THROW(CompositeFormat::Format("{0:00}", 1.5), std::invalid_argument) << "not an integer";
}

}  // namespace
