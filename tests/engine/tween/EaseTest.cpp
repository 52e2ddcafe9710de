/*
 * Checks the easing curves against known values, at both ends and outside their range, then the
 * lookup of a curve by name. The points table feeds one loop, while the end checks walk the
 * enumeration itself.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace EaseTests {

using Engine::Ease;

// One sample of a curve. The expected value may lie outside 0 to 1, since some curves overshoot:
// InBack gives -0.0876975 at 0.5 and Spring passes 1.36 at a third.
struct Point {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from each curve's formula.
const Point kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},           {Ease::Spring, 1.0f / 3.0f, 1.362887f},
    {Ease::InSine, 0.5f, 0.292893f},        {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::InOutSine, 0.25f, 0.146447f},    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},         {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},       {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},         {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},    {Ease::InCirc, 0.5f, 0.133975f},
    {Ease::OutCirc, 0.5f, 0.866025f},       {Ease::InOutCirc, 0.25f, 0.066987f},
    {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.25f, 0.472656f},    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, CurvesGiveTheirValuesAtFixedPoints) {
    for (const Point& p : kPoints) {
        // The tolerance covers expected values rounded to about six decimals. OutBounce at 0.25 is
        // 7.5625 * 0.0625 = 0.47265625, listed as 0.472656.
        EXPECT_NEAR(Engine::EaseValue(p.ease, p.t), p.expected, 2e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsOutsideThem) {
    // Relies on Linear being the first enumerator, InOutBounce the last and the values between
    // having no gaps. A curve added after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Engine::EaseValue(ease, 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Engine::EaseValue(ease, 1.0f), 1.0f, 1e-6f) << e;
        // Exact equality holds because time is clamped: -2 must give the very result of 0, and 3
        // that of 1.
        EXPECT_EQ(Engine::EaseValue(ease, -2.0f), Engine::EaseValue(ease, 0.0f)) << e;
        EXPECT_EQ(Engine::EaseValue(ease, 3.0f), Engine::EaseValue(ease, 1.0f)) << e;
    }
}

TEST(EaseTest, NamesAreReadInAnyLetterCase) {
    EXPECT_EQ(Engine::EaseFromName("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(Engine::EaseFromName("EASEINOUTBOUNCE"), Ease::InOutBounce);
    EXPECT_EQ(Engine::EaseFromName("linear"), Ease::Linear);
    EXPECT_EQ(Engine::EaseFromName("spring"), Ease::Spring);
    // One letter too many is enough for no match, so a known name at the front of the text does
    // not count.
    EXPECT_FALSE(Engine::EaseFromName("easeOutBackk"));
    EXPECT_FALSE(Engine::EaseFromName(""));
}

}  // namespace EaseTests
}  // namespace
