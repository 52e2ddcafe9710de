#pragma once

#include <vector>

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;

// How the skills erase the board's pieces, bound to one board. What an erase does to each piece comes
// with the skills; for now it erases nothing.
class DeleteBlockModule {
public:
    explicit DeleteBlockModule(BlockManagerWithTap* target) : target(target) {}

    void DeleteBlocks(const std::vector<BlockItem*>& /*blocks*/, bool /*isRandomErase*/) {}

    BlockManagerWithTap* target;
};

}  // namespace Brevant::Scenes::Puzzle
