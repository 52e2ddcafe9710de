#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// The erased pieces of one group of origin, as the score rules count them: every piece counts, only
// normal pieces are listed.
struct ScoreResultGroup {
    int32_t MemberMstId = 0;
    int32_t PersonalId = 0;
    BlockItem::EBlockType BlockType = BlockItem::EBlockType::eNormal;
    int32_t PreGroupId = 0;
    std::vector<BlockItem*> Elements;
    int32_t Count = 0;

    bool IsBomb() const { return BlockType == BlockItem::EBlockType::eBomb; }
    bool IsMacaron() const { return BlockType == BlockItem::EBlockType::eMacaron; }
    bool IsNullElements() const { return Elements.empty(); }
};

}  // namespace Brevant::Scenes::Puzzle
