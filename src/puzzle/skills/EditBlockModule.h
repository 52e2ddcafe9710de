#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// How the skills add pieces to the board, bound to one board. The refill rules come with the skills;
// for now it adds nothing.
class EditBlockModule {
public:
    explicit EditBlockModule(BlockManagerWithTap* target) : target(target) {}

    // Refills for `delCount` erased pieces; with `isBomb` a bomb of `bombType` (or of `forcedType`
    // unless that is eMax) at `bombPos`, the pieces at `positions` when any are given.
    void AddToBlock(int32_t /*delCount*/, Engine::Vec3 /*bombPos*/, bool /*isBomb*/,
                    BlockItem::E_BombType /*bombType*/, BlockItem::E_BombType /*forcedType*/,
                    const std::vector<Engine::Vec3>& /*positions*/) {}

    BlockManagerWithTap* target;
};

}  // namespace Brevant::Scenes::Puzzle
