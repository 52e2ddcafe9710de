/*
 * Approximates the arctangent by straight lines between sampled values. The range is cut into
 * segments of uneven length with 24 equal steps each, stored end to end, so step j of segment s is
 * entry s * 24 + j. myAtan turns x into a fractional index into that table, and myAtan2 adds the
 * quadrant.
 */
#include "puzzle/stage/math/MyMathAtan.h"

#include <cmath>

namespace Brevant::Scenes::Puzzle {

namespace {

// Tangents of the segment bounds; the sampling also has 5729.578 (89.99 degrees) between the last
// two, which the lookup's bounds leave out.
constexpr std::array<float, MyMathAtan::SegmentCount> kAtanDelimit = {
    0.0f,      0.2581989f, 0.3779645f, 0.4803845f, 0.5773503f, 0.6741999f, 0.7745967f, 0.8819171f, 1.0f,
    1.133893f, 1.290994f,  1.48324f,   1.732051f,  2.081666f,  2.645751f,  3.872983f,  4.70463f,   5.671282f,
    9.514364f, 19.08114f,  28.63625f,  57.28996f,  114.5887f,  572.9572f,  57295.78f,  572957.8f};

MyMathAtan::Tables buildAtanTables() {
    std::array<float, MyMathAtan::SegmentCount + 1> bounds{};
    for (int s = 0; s < 24; ++s) {
        bounds[s] = kAtanDelimit[s];
    }
    bounds[24] = 5729.578f;
    bounds[25] = 57295.78f;
    bounds[26] = 572957.8f;
    MyMathAtan::Tables tables{kAtanDelimit, {}, {}};
    constexpr int steps = MyMathAtan::DEBIDE_ONE_BLOCK_ATAN;
    for (int s = 0; s < MyMathAtan::SegmentCount; ++s) {
        tables.width[s] = (bounds[s + 1] - bounds[s]) / static_cast<float>(steps);
        for (int j = 0; j < steps; ++j) {
            const float at = bounds[s] + static_cast<float>(j) * tables.width[s];
            tables.atan[s * steps + j] = static_cast<float>(std::atan(static_cast<double>(at)));
        }
    }
    // Each segment stores its lower bound and inner steps, so the last one needs its upper bound
    // added as entry 624.
    tables.atan[MyMathAtan::TableSize - 1] = static_cast<float>(std::atan(static_cast<double>(bounds[26])));
    return tables;
}

}  // namespace

const MyMathAtan::Tables& MyMathAtan::GetTables() {
    static const Tables tables = buildAtanTables();
    return tables;
}

float MyMathAtan::myAtan(float x) {
    // The arctangent is odd, so the table covers non-negative x only.
    if (x < 0.0f) {
        return -myAtan(-x);
    }
    if (x == 0.0f) {
        return 0.0f;
    }
    const Tables& t = GetTables();
    for (int i = 1; i < SegmentCount; ++i) {
        if (x > t.delimit[i]) {
            continue;
        }
        // For x = 0.5, i is 4 and c is 72 + 0.0196 / 0.00404, about 76.86, so the result lies some
        // 86 % of the way from entry 76 to entry 77.
        const float c =
            static_cast<float>(DEBIDE_ONE_BLOCK_ATAN * (i - 1)) + (x - t.delimit[i - 1]) / t.width[i - 1];
        const int d = static_cast<int>(c);
        if (d + 1 < TableSize) {
            return t.atan[d] + (c - static_cast<float>(d)) * (t.atan[d + 1] - t.atan[d]);
        }
    }
    return t.atan[TableSize - 1];
}

float MyMathAtan::myAtan2(float y, float x) {
    constexpr float halfPi = 1.5707964f;
    if (x > 0.0f) {
        return myAtan(y / x);
    }
    if (x < 0.0f) {
        // The quotient loses the quadrant: x = -1, y = 1 gives -0.785 + PI = 2.356, and x = -1, y
        // = -1 gives 0.785 - PI = -2.356.
        return y >= 0.0f ? myAtan(y / x) + PI : myAtan(y / x) - PI;
    }
    if (x == 0.0f && y > 0.0f) {
        return halfPi;
    }
    return x == 0.0f && y < 0.0f ? -halfPi : 0.0f;
}

}  // namespace Brevant::Scenes::Puzzle
