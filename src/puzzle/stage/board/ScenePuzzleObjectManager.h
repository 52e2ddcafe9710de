#pragma once

#include <deque>

namespace Brevant::Scenes::Puzzle {

class BlockItem;

// The puzzle scene's queue of hidden normal pieces kept for reuse, made on first use and dropped with
// the scene.
class ScenePuzzleObjectManager {
public:
    static ScenePuzzleObjectManager& Instance();
    static void Destroy();

    // A piece hidden more than a tenth of a second ago waits at the head.
    bool IsBlockRecyclePossible() const;

    std::deque<BlockItem*> Blocks;
};

}  // namespace Brevant::Scenes::Puzzle
