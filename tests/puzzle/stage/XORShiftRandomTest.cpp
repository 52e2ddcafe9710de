/*
 * Checks the random generator's rules: how the server's second becomes the seed, how one step
 * changes the state, and how an output is scaled into a range. The state is shared by all callers,
 * so tests call SeedAt to start from a known point and then count their draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageFixture.h"

namespace {
namespace RandomTests {

using Brevant::Scenes::Puzzle::XORShiftRandom;

class XORShiftRandomTest : public StageTests::StageFixture {
protected:
    // Seeds the generator so that its next step outputs what the seed was chosen for.
    static void SeedAt(int64_t unixSeconds) {
        // The clock has to be set first, because SetSeed reads it at the moment of the call.
        SetServerSeconds(unixSeconds);
        XORShiftRandom::SetSeed();
    }
};

// A state of 0 would stay 0 under shifts and xors, so a zero second is seeded as 1. From 1 the
// first step gives 0x2001 after the left shift by 13, nothing from the right shift, and 0x1000A001
// after the shift by 15.
TEST_F(XORShiftRandomTest, SeedAtUnixZeroIsOneAndStepsAsXorShift) {
    SeedAt(0);
    EXPECT_EQ(XORShiftRandom::seed(), 1u);
    std::vector<uint32_t> states;
    for (int i = 0; i < 3; ++i) {
        XORShiftRandom::GetRandom(0, 1);
        states.push_back(XORShiftRandom::seed());
    }
    EXPECT_EQ(states, (std::vector<uint32_t>{0x1000A001u, 0x45000201u, 0x451080A1u}));
}

TEST_F(XORShiftRandomTest, SeedTakesTheLowThirtyTwoBitsOfTheServerSecond) {
    SeedAt((int64_t{1} << 32) + 5);
    EXPECT_EQ(XORShiftRandom::seed(), 5u);
    // The low 32 bits of this second are 0, so the rule for a zero seed applies after the cut.
    SeedAt(int64_t{1} << 32);
    EXPECT_EQ(XORShiftRandom::seed(), 1u);
}

TEST_F(XORShiftRandomTest, ScalesTheFirstOutputFromStateOne) {
    struct Case {
        int32_t min, max, expected;
    };
    // The first output, 0x1000A001, is about 0.12502 of 2^31. Over 100 that is 12.5, cut to 12;
    // over 1000 it is 125.02, cut to 125 and added to the minimum of 1.
    for (const Case c : {Case{0, 100, 12}, Case{1, 1001, 126}}) {
        SeedAt(1);
        EXPECT_EQ(XORShiftRandom::GetRandom(c.min, c.max), c.expected) << c.min << ".." << c.max;
    }
}

TEST_F(XORShiftRandomTest, OutputsThatRoundOntoMaxGiveMaxMinusOne) {
    // Seeds whose next step outputs 0x80000000 (magnitude 2^31) and 0x7FFFFFF0 (rounds to 2^31).
    for (const int64_t seed : {int64_t{2281717760}, int64_t{3153715187}}) {
        SeedAt(seed);
        // A fraction of exactly 1 would give 1 + 4 = 5, which is outside the range, so the result
        // is held at 4.
        EXPECT_EQ(XORShiftRandom::GetRandom(1, 5), 4) << seed;
    }
}

TEST_F(XORShiftRandomTest, AnEmptyRangeGivesMinAndAReversedOneStaysBetweenItsEnds) {
    SeedAt(1735689600);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(XORShiftRandom::GetRandom(3, 3), 3);
        ASSERT_EQ(XORShiftRandom::GetRandom(0, 0), 0) << "an index drawn over no items must not be -1";
        // The width is -6, so the result starts at 10 and moves down by as much as 6. Both ends
        // are allowed here, unlike in a range that rises.
        const int32_t reversed = XORShiftRandom::GetRandom(10, 4);
        ASSERT_GE(reversed, 4);
        ASSERT_LE(reversed, 10);
    }
}

TEST_F(XORShiftRandomTest, DrawsStayInTheHalfOpenRange) {
    SeedAt(1735689600);
    struct Range {
        int32_t min, max;
    };
    // The last range is wider than a signed 32-bit number can hold, so it checks that the width
    // does not overflow and throw results outside the ends.
    for (const Range r :
         {Range{5, 6}, Range{1, 5}, Range{0, 100}, Range{-50, 50}, Range{INT32_MIN, INT32_MAX}}) {
        for (int i = 0; i < 2000; ++i) {
            const int32_t drawn = XORShiftRandom::GetRandom(r.min, r.max);
            ASSERT_GE(drawn, r.min);
            ASSERT_LT(drawn, r.max);
        }
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(XORShiftRandom::GetRandom(5, 6), 5);
    }
}

TEST_F(XORShiftRandomTest, PlaysSeededInOneServerSecondDrawTheSameSequence) {
    const auto draws = [] {
        std::vector<int32_t> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(XORShiftRandom::GetRandom(1, 1001));
        }
        return out;
    };
    SeedAt(1800000000);
    const std::vector<int32_t> first = draws();
    SeedAt(1800000000);
    EXPECT_EQ(draws(), first);
    SeedAt(1800000001);
    EXPECT_NE(draws(), first);
}

TEST_F(XORShiftRandomTest, FirstUseSeedsFromTheServerClock) {
    SetServerSeconds(77);
    // There is no SetSeed before this draw, so the generator has to seed itself. The explicit
    // seeding below, followed by the same single draw, must end in the same state.
    XORShiftRandom::GetRandom(0, 2);
    const uint32_t firstUse = XORShiftRandom::seed();
    SeedAt(77);
    XORShiftRandom::GetRandom(0, 2);
    EXPECT_EQ(XORShiftRandom::seed(), firstUse);
    // The state has moved on from the seed, so the draw took a step and did not just store the
    // second.
    EXPECT_NE(firstUse, 77u);
}

}  // namespace RandomTests
}  // namespace
