#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;

// The fan that shuffles the pile: one push for every piece that is not held still, drawn from ranges
// the scene data may change. Its draws come from a generator of its own, seeded with the play, so the
// play's draws stay as they are whether or not the fan is used.
class BoardFan {
public:
    explicit BoardFan(BlockManagerWithTap& board) : board_(board) {}

    // The pushes, drawn from a range each.
    int32_t fanForceTopYMax = 2000;
    int32_t fanForceTopYMin = 1000;
    int32_t fanForceTopXMax = 3000;
    int32_t fanForceTopXMin = 2000;
    int32_t fanForceBottomYMax = 3000;
    int32_t fanForceBottomYMin = 2000;
    int32_t fanForceBottomXMax = 5000;
    int32_t fanForceBottomXMin = 4000;
    int32_t fanForceAngle = 2000;
    // Out of ten, the share of sideways pushes to the right.
    int32_t fanLeftRange = 3;

    void Seed(uint32_t seed) { random_.Seed(seed); }
    // Stirs the pile, unless most of it is up in the upper half already.
    void OnFunButton();
    // +1 or -1, by the share of pushes to the right.
    int32_t GetRandHarf();

private:
    int32_t draw(int32_t from, int32_t below);
    Engine::Vec2 force(const BlockItem& piece);

    BlockManagerWithTap& board_;
    Engine::RandomGenerator random_{0};
};

}  // namespace Brevant::Scenes::Puzzle
