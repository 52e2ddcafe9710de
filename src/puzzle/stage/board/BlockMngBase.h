#pragma once

#include <cstdint>

namespace Brevant::Puzzle {

// The board's base. So far only the rows of the balance table that it looks its values up in.
class BlockMngBase {
public:
    // The values of an erase of `chain` pieces.
    struct stChainScore {
        int32_t chain = 0;
        uint64_t chainScore = 0;
        int32_t coins = 0;
        int32_t feverBonus = 0;
        // In gauge points; the gauge counts a thousand units a point.
        int32_t skillBonus = 0;
    };
    // Percentage weights of the four bomb kinds a large chain leaves.
    struct stBombRate {
        int32_t normal = 0;
        int32_t coin = 0;
        int32_t time = 0;
        int32_t score = 0;
    };
    struct stBombEffect {
        float time = 0.0f;
        int32_t coin = 0;
        float score = 0.0f;
    };
    // `chain` is the smallest group of the level; the sizes are those of its score pop-up.
    struct stChainLevel {
        int32_t level = 0;
        int32_t chain = 0;
        int32_t scoreSize = 0;
        int32_t chainSize = 0;
    };
};

}  // namespace Brevant::Puzzle
