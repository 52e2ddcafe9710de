/*
 * Tests a seeded generator, the process-wide random calls and the secure byte source. The
 * generator tests rest on repeatability: with fixed seeds, ranges and shuffles come out the same
 * in each run. The process-wide calls have their own seed and must not be moved by draws from a
 * separate generator. The secure bytes are given no seed, so only their count and their difference
 * between calls are checked.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/core/RandomGenerator.h"
#include "engine/core/SecureRandom.h"
#include "support/EngineFixture.h"

namespace RandomTests {
namespace {

using Engine::RandomGenerator;

// Keeps one run's results together, so that a single comparison covers whole numbers, floats and
// shuffle order.
struct Draws {
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<int> shuffled;

    bool operator==(const Draws&) const = default;
};

// Advances the caller's generator, so a second call on the same one continues its sequence unless
// it is seeded again in between.
Draws drawFrom(RandomGenerator& generator) {
    Draws draws;
    for (int i = 0; i < 20; ++i) {
        draws.ints.push_back(generator.Int(-5, 5));
        draws.floats.push_back(generator.Float(0.0f, 10.0f));
    }
    draws.shuffled.resize(10);
    std::iota(draws.shuffled.begin(), draws.shuffled.end(), 0);
    generator.Shuffle(draws.shuffled);
    return draws;
}

TEST(RandomGeneratorTest, TheSameSeedRepeatsTheSameDrawsAndAnotherSeedDoesNot) {
    RandomGenerator first(42);
    RandomGenerator second(42);
    RandomGenerator other(43);
    const Draws drawn = drawFrom(first);
    EXPECT_EQ(drawn, drawFrom(second));
    EXPECT_NE(drawn, drawFrom(other));
    first.Seed(42);
    EXPECT_EQ(drawFrom(first), drawn) << "seeding again starts over";

    // The sequence is fixed by the seed alone, whatever the standard library.
    RandomGenerator pinned(1);
    // Literal values catch a changed algorithm, which comparing two generators of the same build
    // would miss.
    std::vector<int> dice;
    dice.reserve(8);
    for (int i = 0; i < 8; ++i) {
        dice.push_back(pinned.Int(1, 6));
    }
    EXPECT_EQ(dice, (std::vector<int>{3, 1, 1, 1, 1, 4, 3, 4}));
}

TEST(RandomGeneratorTest, RangesHoldBothEndsInEitherOrderAndEveryValueComes) {
    RandomGenerator generator(7);
    std::array<int, 6> faces{};
    for (int i = 0; i < 6000; ++i) {
        // The bounds are given high end first, and the result must still lie in 1 to 6.
        const int face = generator.Int(6, 1);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ++faces[static_cast<std::size_t>(face - 1)];
    }
    for (int count : faces) {
        // 6000 draws over six faces average 1000 each, and 850 to 1150 passes. The fixed seed
        // keeps a rare uneven run from failing the test now and then.
        EXPECT_NEAR(count, 1000, 150);
    }
    EXPECT_EQ(generator.Int(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        // The full range holds 2^32 values, one more than a 32-bit unsigned count can express. No
        // int can fall outside it, so there is no result to check, only a call that must return.
        const int wide = generator.Int(INT32_MIN, INT32_MAX);
        (void)wide;
        const float f = generator.Float(2.0f, -2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const double v = generator.Value();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(RandomGeneratorTest, AShuffleKeepsEveryItem) {
    RandomGenerator generator(3);
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    generator.Shuffle(items);
    EXPECT_FALSE(std::is_sorted(items.begin(), items.end()));
    std::sort(items.begin(), items.end());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)], i);
    }
    std::vector<int> none;
    generator.Shuffle(none);
    EXPECT_TRUE(none.empty());
}

class RandomFaceTest : public TestSupport::EngineFixture {};

TEST_F(RandomFaceTest, TheProcessFaceRepeatsFromItsSeedAndItsGeneratorsDrawsAreApart) {
    Engine::Random::SetSeed(99);
    std::vector<int> drawn;
    drawn.reserve(10);
    for (int i = 0; i < 10; ++i) {
        drawn.push_back(Engine::Random::Int(0, 1000));
    }
    RandomGenerator separate(5);
    Engine::Random::SetSeed(99);
    std::vector<int> again;
    again.reserve(10);
    for (int i = 0; i < 10; ++i) {
        // These draws fall between those of the process-wide generator; if the two shared state,
        // the second list would differ from the first.
        separate.Int(0, 1000);
        again.push_back(Engine::Random::Int(0, 1000));
    }
    EXPECT_EQ(drawn, again);
}

TEST(SecureRandomTest, GivesTheBytesAskedForAndNewOnesEachTime) {
    const std::vector<uint8_t> first = Engine::SecureRandom::Bytes(32);
    const std::vector<uint8_t> second = Engine::SecureRandom::Bytes(32);
    EXPECT_EQ(first.size(), 32u);
    // Two honest draws of 32 bytes match with a chance of 1 in 2^256, so equality means the source
    // repeats itself.
    EXPECT_NE(first, second);
    EXPECT_TRUE(Engine::SecureRandom::Bytes(0).empty());
}

}  // namespace
}  // namespace RandomTests
