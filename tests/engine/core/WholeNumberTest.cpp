#include "engine/core/WholeNumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {
namespace WholeNumberTests {

using Engine::WholeNumber;

// Every caller leans on the same refusals: a sign other than a leading '-', white space, a partial read,
// an empty text and a value past the type read as none rather than as a part or a clamp.
TEST(WholeNumberTest, TheWholeTextInFromCharsSyntaxOrNone) {
    const struct {
        std::string_view text;
        std::optional<std::int32_t> asInt;
        std::optional<std::uint32_t> asUInt;
    } cases[] = {
        {"12", 12, 12},
        {"007", 7, 7},
        {"-12", -12, std::nullopt},
        {"-0", 0, std::nullopt},
        {"2147483647", INT32_MAX, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u},
        {"4294967295", std::nullopt, UINT32_MAX},
        {"-2147483648", INT32_MIN, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"4294967296", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+12", std::nullopt, std::nullopt},
        {" 12", std::nullopt, std::nullopt},
        {"12 ", std::nullopt, std::nullopt},
        {"12x", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WholeNumber<std::int32_t>(c.text), c.asInt);
        EXPECT_EQ(WholeNumber<std::uint32_t>(c.text), c.asUInt);
    }
}

TEST(WholeNumberTest, ABaseOrAFractionFormatGoesToFromChars) {
    EXPECT_EQ(WholeNumber<std::uint64_t>("ffffffffffffffff", 16), UINT64_MAX);
    EXPECT_EQ(WholeNumber<std::uint64_t>("10000000000000000", 16), std::nullopt);
    EXPECT_EQ(WholeNumber<std::uint64_t>("0x10", 16), std::nullopt);
    EXPECT_EQ(WholeNumber<double>("0.5"), 0.5);
    EXPECT_EQ(WholeNumber<double>("-1e3"), -1000.0);
    EXPECT_EQ(WholeNumber<double>("0.5 "), std::nullopt);
    EXPECT_EQ(WholeNumber<double>("1e3", std::chars_format::fixed), std::nullopt);
}

}  // namespace WholeNumberTests
}  // namespace
