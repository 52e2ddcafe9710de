/*
 * Pins the generator's exact output for a fixed server time, so that a change in the step, the
 * seed or the scaling shows up at once. The draws depend on shared generator state, which SetSeed
 * resets from the clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/random/XORShiftRandom.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "support/EngineFixture.h"

namespace XORShiftRandomSeedTests {
namespace {

using Brevant::Scenes::Puzzle::XORShiftRandom;
using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::Http::Util::ServerTime;

class XORShiftRandomSeedTest : public TestSupport::EngineFixture {
protected:
    static std::vector<std::int32_t> draws(std::int32_t min, std::int32_t max, int count) {
        std::vector<std::int32_t> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(XORShiftRandom::GetRandom(min, max));
        }
        return values;
    }
};

// Worked out by hand: x ^= x << 13, x ^= x >> 17, x ^= x << 15 on 32 bits, then
// min + trunc(float(max - min) * float(|int32(x)|) * 2^-31), each product rounded to single precision.
TEST_F(XORShiftRandomSeedTest, FirstValuesFromTheServersUnixSeconds) {
    ServerTime::SetNow(DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Utc));
    XORShiftRandom::SetSeed();
    EXPECT_EQ(XORShiftRandom::seed(), 1710504000u);
    EXPECT_EQ(draws(0, 100, 5), (std::vector<std::int32_t>{45, 49, 14, 58, 19}));
    EXPECT_EQ(XORShiftRandom::seed(), 408385818u);

    // The clock has not moved, so the same five outputs come again, now scaled to a width of 10.
    // The first was 45 of 100 and becomes trunc(4.5) = 4, giving -5 + 4 = -1; the fourth was 58
    // and gives -5 + 5 = 0.
    XORShiftRandom::SetSeed();
    EXPECT_EQ(draws(-5, 5, 5), (std::vector<std::int32_t>{-1, -1, -4, 0, -4})) << "from min upward";
}

}  // namespace
}  // namespace XORShiftRandomSeedTests
