#pragma once

#include <array>

namespace Brevant::Scenes::Puzzle {

// A table arctangent for turning the link lines between pieces: within 5e-5 radians of the true value
// up to x of about 5,730, within 5.6e-4 beyond, where the lookup's bounds skip a sample bound.
class MyMathAtan {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr int DEBIDE_ONE_BLOCK_ATAN = 24;
    static constexpr int SegmentCount = 26;
    static constexpr int TableSize = SegmentCount * DEBIDE_ONE_BLOCK_ATAN + 1;

    struct Tables {
        std::array<float, SegmentCount> delimit;
        std::array<float, SegmentCount> width;
        std::array<float, TableSize> atan;
    };
    // Built once on first use; they never change.
    static const Tables& GetTables();

    static float myAtan(float x);
    // The angle of the vector (x, y), in [-PI, PI].
    static float myAtan2(float y, float x);
};

}  // namespace Brevant::Scenes::Puzzle
