/*
 * Checks how the size of a group is turned into tiers for its line, its outline and its score. The
 * tests share one table built from six rising thresholds, and the tiers are found by comparing a
 * count with them. Building from a table refuses thresholds that are too few or do not rise, and
 * an object never built from one answers with tier 0.
 */
#include "puzzle/view/ChainLevelTiers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ViewFixture.h"
#include "puzzle/stage/tuning/BlockDefine.h"

namespace {
namespace TierTests {

using namespace Brevant::Scenes::Puzzle;

// Thresholds 2, 5, 8, 11, 15, 20.
const ChainLevelTiers kTiers = ChainLevelTiers::From(*ViewTests::SixLevels(), "PuzzleParameter");

TEST(ChainLevelTiersTest, EachBandOfCountsHasItsTiers) {
    struct Case {
        int32_t count;
        int32_t line;
        int32_t edgeTex;
        int32_t edgeSize;
        int32_t score;
    };
    // The counts sit on both sides of the thresholds. The line tier is the number of thresholds
    // reached, so 7 gives 2 and 8 gives 3. The outline's tiers start at 1 even for a single piece,
    // and its texture stops at 5 where its size goes on to 6. The score level stays 0 until the
    // third threshold and then starts at 2.
    for (const Case c : {Case{1, 0, 1, 1, 0}, Case{2, 1, 1, 1, 0}, Case{4, 1, 1, 1, 0}, Case{5, 2, 2, 2, 0},
                         Case{7, 2, 2, 2, 0}, Case{8, 3, 3, 3, 2}, Case{11, 4, 4, 4, 3}, Case{14, 4, 4, 4, 3},
                         Case{15, 5, 5, 5, 4}, Case{19, 5, 5, 5, 4}, Case{20, 6, 5, 6, 5}, Case{45, 6, 5, 6, 5}}) {
        EXPECT_EQ(kTiers.LineTier(c.count), c.line) << c.count;
        EXPECT_EQ(kTiers.EdgeTexTier(c.count), c.edgeTex) << c.count;
        EXPECT_EQ(kTiers.EdgeSizeTier(c.count), c.edgeSize) << c.count;
        EXPECT_EQ(kTiers.ScoreLevel(c.count), c.score) << c.count;
    }
}

TEST(ChainLevelTiersTest, TheBombUpItemCountsGroupsFromTheFirstThresholdOneMore) {
    struct Case {
        int32_t pieces;
        bool itemUse;
        int32_t bombCreateNum;
        int32_t counted;
    };
    // The item adds one piece only from the first threshold of 2 on: a single piece still counts
    // as 1, while 2 counts as 3 and 19 as 20, which reaches the top tier.
    for (const Case c : {Case{1, false, 11, 1}, Case{4, false, 11, 4}, Case{1, true, 10, 1}, Case{2, true, 10, 3},
                         Case{4, true, 10, 5}, Case{19, true, 10, 20}}) {
        EXPECT_EQ(kTiers.AdjustedCount(c.pieces, c.itemUse, c.bombCreateNum), c.counted)
            << c.pieces << " pieces, item " << c.itemUse;
    }
    EXPECT_EQ(kTiers.LineTier(kTiers.AdjustedCount(4, true, 10)), 2) << "one short of L1 already shows tier 2";
}

TEST(ChainLevelTiersTest, TheTierTablesAreTheOutlinesLooks) {
    EXPECT_FLOAT_EQ(ChainLevelTiers::TexPos(0), BlockDefine::EdgeLineTexPos::Lv0);
    EXPECT_FLOAT_EQ(ChainLevelTiers::TexPos(6), BlockDefine::EdgeLineTexPos::Lv6);
    EXPECT_FLOAT_EQ(ChainLevelTiers::Size(0), 0.0f) << "no outline below the first threshold";
    EXPECT_FLOAT_EQ(ChainLevelTiers::Size(1), 0.2f);
    EXPECT_FLOAT_EQ(ChainLevelTiers::TexPos(1), ChainLevelTiers::TexPos(2)) << "tiers 1 and 2 differ in size only";
}

TEST(ChainLevelTiersTest, ATableThatIsShortOrDoesNotRiseIsRefusedByName) {
    auto shortTable = ViewTests::SixLevels();
    shortTable->ChainLevelParams.pop_back();
    auto flat = ViewTests::SixLevels();
    // Equal neighbours, here 8 and 8, are refused as well as falling ones, so each threshold has
    // to be greater than the one before.
    flat->ChainLevelParams[3].chain = flat->ChainLevelParams[2].chain;
    auto falling = ViewTests::SixLevels();
    falling->ChainLevelParams[5].chain = 1;
    for (const auto& table : {shortTable, flat, falling}) {
        try {
            ChainLevelTiers::From(*table, "BalanceTable");
            // Without this line a table that is accepted would leave the try block quietly and the
            // case would pass.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& refused) {
            EXPECT_NE(std::string(refused.what()).find("BalanceTable"), std::string::npos) << refused.what();
        }
    }
    auto longer = ViewTests::SixLevels();
    // A seventh level at 30 does not shift the others: index 5 is still the sixth threshold, 20.
    longer->ChainLevelParams.push_back({6, 30, 0, 0});
    EXPECT_EQ(ChainLevelTiers::From(*longer, "BalanceTable").Threshold(5), 20) << "rows past the sixth are unused";
}

TEST(ChainLevelTiersTest, BeforeATableIsReadEverySizeIsTierZero) {
    // With the table, a count of 45 is line tier 6. An object without thresholds must not treat
    // them as reached, so the same count gives 0.
    const ChainLevelTiers unset;
    EXPECT_EQ(unset.LineTier(45), 0);
    EXPECT_EQ(unset.ScoreLevel(45), 0);
}

}  // namespace TierTests
}  // namespace
