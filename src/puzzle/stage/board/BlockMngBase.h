#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class PuzzleParameter;

// The board's base: the rows of its balance table, the lookups the score rules share with it, and the
// spawn point. The lookups read the balance table set on the board; without one, the chain rows come
// from the table built into the application and every bomb chance is 0.
class BlockMngBase : public Engine::Component {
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

    std::shared_ptr<const PuzzleParameter> puzzleParams;
    Engine::Vec2 positionCache;

    // The score factor of a combo: 1.0 up to 1, 0.01 more a combo from 1.11 at 2, 1.58 above 48.
    static float GetComboRate(int32_t combo);
    stChainScore GetChainScore(int32_t delCount) const;
    // Any table's row; without one, that of the table built into the application.
    static stChainScore GetChainScore(int32_t deleteCount, const PuzzleParameter* source);
    // A cell of the bomb kind chances: columns normal, coin, time, score; 0 outside the table.
    int32_t GetBombCreateRate(int32_t rateIdx, int32_t colIdx) const;
    int32_t BombRateArraySize() const;
    // A new spawn point in x [-400, 399] and y [801, 900], whole numbers, x drawn first.
    Engine::Vec2 GetCreatePosition();

    // The sort orders of the pick-ups and the bomb list: a negative value puts a first. Each truncates
    // the difference to a whole number, so pieces less than a unit apart compare equal.
    using Comparison = int32_t (*)(const BlockItem& a, const BlockItem& b);
    static int32_t compareByPosY(const BlockItem& a, const BlockItem& b);
    static int32_t compareByWidthAsc(const BlockItem& a, const BlockItem& b);
    static int32_t compareByHeightAsc(const BlockItem& a, const BlockItem& b);
    static int32_t compareByWidthDesc(const BlockItem& a, const BlockItem& b);
    static int32_t compareByHeightDesc(const BlockItem& a, const BlockItem& b);
    // A stable sort that needs nothing of the comparison: truncated differences are not transitive,
    // which the standard sorts do not allow, and the same list must come out the same every run.
    static void SortBy(std::vector<BlockItem*>& pieces, Comparison compare);
};

}  // namespace Brevant::Scenes::Puzzle
