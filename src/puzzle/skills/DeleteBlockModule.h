#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;

// How the skills erase the board's pieces, bound to one board.
class DeleteBlockModule {
public:
    explicit DeleteBlockModule(BlockManagerWithTap* target) : target(target) {}

    // Erases the pieces as a skill erases: each piece's erase effect and coin effect, out of its group
    // and off the board, appointed for this frame's scoring, one hit each. A macaron that survives its
    // hit stays. Each erase counts one piece with `randDelete`, else the whole list. The bomb spot: the
    // local position of the piece nearest to (0, 300), the first of equally near ones; zero for none.
    Engine::Vec3 DeleteBlocks(const std::vector<BlockItem*>& items, bool randDelete) const;

    BlockManagerWithTap* target;

private:
    static bool coinEmit(const std::vector<BlockItem*>& items, const BlockItem& piece);
    static Engine::Vec3 bombSpot(const std::vector<BlockItem*>& items);
};

}  // namespace Brevant::Scenes::Puzzle
