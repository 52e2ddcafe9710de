#include "foundation/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Solvane::CompositeFormat;

TEST(CompositeFormatTest, DigitPatternsPadIntegersWithZeros) {
    EXPECT_EQ(CompositeFormat::Format("SeSkillEffect{0:00}", 7), "SeSkillEffect07");
    EXPECT_EQ(CompositeFormat::Format("voice/Member{0:00000000}.acb", 101), "voice/Member00000101.acb");
    EXPECT_EQ(CompositeFormat::Format("{0:00}", 123), "123") << "a pattern is a least digit count";
    EXPECT_EQ(CompositeFormat::Format("{0:00}|{0:D3}|{0:d}", -5), "-05|-005|-5");
    EXPECT_EQ(CompositeFormat::Format("{0:D20}", std::numeric_limits<uint64_t>::max()),
              "18446744073709551615");
    EXPECT_EQ(CompositeFormat::Format("{1:00}{0}", "x", 3), "03x");
}

TEST(CompositeFormatTest, PatternsOtherThanDigitCountsAreFormatErrors) {
    for (const char* bad : {"{0:}", "{0:0#}", "{0:N0}", "{0:Dx}", "{0:D100}", "{0:0:0}"}) {
        EXPECT_THROW(CompositeFormat::Format(bad, 5), std::invalid_argument) << bad;
    }
    EXPECT_THROW(CompositeFormat::Format("{0:00}", "x"), std::invalid_argument) << "not an integer";
    EXPECT_THROW(CompositeFormat::Format("{0:00}", 1.5), std::invalid_argument) << "not an integer";
}

}  // namespace
