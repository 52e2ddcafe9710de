/*
 * Checks the strict parsing of text into integers of a chosen width, where anything not wholly a
 * number in range gives an empty optional. One table runs every text through both 32-bit types,
 * and a second test probes the 64-bit limits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/extensions/IntegerStyle.h"

namespace IntegerStyleTests {
namespace {

using Brevant::Extensions::IntegerStyle;

TEST(IntegerStyleTest, WhiteSpaceAroundOneLeadingSignAndDigitsWithinTheType) {
    // The unsigned type accepts a minus sign only when the value is zero: "-0" parses, "-12" does
    // not. 2147483648 is one too many for int32_t but fits uint32_t, and 4294967296 is too large
    // for both.
    const struct {
        std::string_view text;
        std::optional<std::int64_t> asInt;
        std::optional<std::uint64_t> asUInt;
    } cases[] = {
        {"12", 12, 12},
        {" \t+12\r\n", 12, 12},
        {"-12", -12, std::nullopt},
        {"-0", 0, 0},
        {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 2147483648},
        {"-2147483648", -2147483648LL, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"4294967296", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"１２", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::int32_t> asInt = IntegerStyle::Parse<std::int32_t>(c.text);
        EXPECT_EQ(asInt ? std::optional<std::int64_t>(*asInt) : std::nullopt, c.asInt);
        const std::optional<std::uint32_t> asUInt = IntegerStyle::Parse<std::uint32_t>(c.text);
        EXPECT_EQ(asUInt ? std::optional<std::uint64_t>(*asUInt) : std::nullopt, c.asUInt);
    }
}

TEST(IntegerStyleTest, SixtyFourBitsToTheirEdges) {
    EXPECT_EQ(IntegerStyle::Parse<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(IntegerStyle::Parse<std::uint64_t>("18446744073709551616"), std::nullopt);
    // Twenty nines already overflow when the first nineteen are multiplied by ten. The text above
    // ending in 616 gets through that step and overflows only when its last 6 is added, so both
    // steps need a check.
    EXPECT_EQ(IntegerStyle::Parse<std::uint64_t>("99999999999999999999"), std::nullopt);
    EXPECT_EQ(IntegerStyle::Parse<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(IntegerStyle::Parse<std::int64_t>("9223372036854775808"), std::nullopt);
}

}  // namespace
}  // namespace IntegerStyleTests
