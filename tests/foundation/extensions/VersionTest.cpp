/*
 * Checks that version text parses only as two to four dot-separated groups of digits, and that
 * writing a version gives back just the numbers it was made with. TryParse reports failure as an
 * empty optional, so one table covers accepted and refused texts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/extensions/Version.h"

namespace {

using Solvane::Version;

TEST(VersionTest, TextOfTwoToFourDigitGroupsParsesAndAnythingElseDoesNot) {
    struct Case {
        const char* text;
        std::optional<Version> expected;
    };
    // Signs are refused, so the -1 that stands for a number not given cannot be entered as text.
    // 2147483647 is the largest number a group can hold; one more is refused, not wrapped.
    const Case cases[] = {
        {"1.2", Version(1, 2)},
        {"1.2.3", Version(1, 2, 3)},
        {"10.0.200.4000", Version(10, 0, 200, 4000)},
        {"0.0.0.0", Version(0, 0, 0, 0)},
        {"2147483647.0", Version(2147483647, 0)},
        {"-1.-1.-1.-1", std::nullopt},
        {"", std::nullopt},
        {"1", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.", std::nullopt},
        {".1.2", std::nullopt},
        {" 1.2", std::nullopt},
        {"1.2 ", std::nullopt},
        {"+1.2", std::nullopt},
        {"1.2a", std::nullopt},
        {"2147483648.0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Version::TryParse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(VersionTest, OnlyTheGivenNumbersAreWrittenAndAllFourCompare) {
    EXPECT_EQ(Version(1, 2).ToString(), "1.2");
    EXPECT_EQ(Version(1, 2, 3).ToString(), "1.2.3");
    EXPECT_EQ(Version(1, 2, 3, 4).ToString(), "1.2.3.4");
    EXPECT_NE(Version(1, 2), Version(1, 2, 0)) << "a number not given is not 0";
    EXPECT_NE(Version(1, 2, 0), Version(1, 2, 0, 0));
    EXPECT_EQ(Version::TryParse(Version(3, 0, 0, 1).ToString()), Version(3, 0, 0, 1));
}

}  // namespace
