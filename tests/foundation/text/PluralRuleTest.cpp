/*
 * Feeds plural-form headers to PluralRule::FromHeader and checks the form index that the resulting
 * rule gives for chosen numbers. A table pairs well-formed headers with numbers and their expected
 * indexes. A second test passes malformed or oversized headers to the same entry point and expects
 * std::invalid_argument.
 */
#include "foundation/text/PluralRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Solvane::Localize::PluralRule;

TEST(PluralRuleTest, EvaluatesTheRulesOfRealLanguages) {
    struct Case {
        const char* header;
        std::vector<std::pair<int64_t, int>> expected;  // n and its form index
    } cases[] = {
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {-1, 0}}},
        {"nplurals=2; plural=n>1;", {{0, 0}, {1, 0}, {2, 1}}},
        // Slavic rule: precedence of && over || and nested conditionals without parentheses.
        {" nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : "
         "2;",
         {{1, 0}, {11, 2}, {21, 0}, {2, 1}, {12, 2}, {22, 1}, {5, 2}, {111, 2}, {101, 0}}},
        {"nplurals=4; plural=(n==1) ? 0 : (n==2) ? 1 : (n==0 || !(n<=10)) ? 3 : 2;",
         {{1, 0}, {2, 1}, {5, 2}, {0, 3}, {11, 3}}},
        // An index the rule gives beyond the forms falls back to the first form.
        {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {5, 0}}},
        {"nplurals=2; plural=n/0 + n%0;", {{3, 0}}},
        {"nplurals=2; plural=(0-1) > n;", {{3, 1}}},
    };
    // Tracing 111 through the Slavic rule: 111%10 is 1 but 111%100 is 11, so the first arm fails;
    // 1 is not within 2..4, so the result is 2. Division and remainder by zero must still yield an
    // index, here 0. (0-1) > n holds for 3 because the subtraction wraps to a huge value instead
    // of giving a negative one.
    for (const Case& c : cases) {
        PluralRule rule = PluralRule::FromHeader(c.header);
        for (auto [n, index] : c.expected) {
            EXPECT_EQ(rule.IndexFor(n), index) << c.header << " n=" << n;
        }
    }
    EXPECT_EQ(PluralRule().IndexFor(1), 0);
    EXPECT_EQ(PluralRule().IndexFor(3), 1);
}

TEST(PluralRuleTest, RefusesHeadersThatDoNotParse) {
    // These three headers are grammatical, so it is their nesting or length that gets them
    // refused, not their syntax.
    std::string deep = "nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";";
    std::string nots = "nplurals=2; plural=" + std::string(200, '!') + "n;";
    std::string longChain = "nplurals=2; plural=n";
    for (int i = 0; i < 1000; ++i) {
        longChain += "+n";
    }
    for (const std::string& bad : std::vector<std::string>{
             "plural=n != 1;", "nplurals=2;", "nplurals=x; plural=0;", "nplurals=0; plural=0;",
             "nplurals=2; plural=n !;", "nplurals=2; plural=(n;", "nplurals=2; plural=n ? 1;",
             "nplurals=2; plural=m;", "nplurals=2; plural=;", "nplurals=2; plural=99999999999999999999999;",
             deep, nots, longChain}) {
        EXPECT_THROW(PluralRule::FromHeader(bad), std::invalid_argument) << bad.substr(0, 60);
    }
}

}  // namespace
