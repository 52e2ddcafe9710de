#pragma once

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// How the skills pick the board's pieces, bound to one board. The pick-up shapes and orders come with
// the skills; for now it only knows its board.
class PickUpBlockModule {
public:
    explicit PickUpBlockModule(BlockManagerWithTap* target) : target(target) {}

    BlockManagerWithTap* target;
};

}  // namespace Brevant::Scenes::Puzzle
