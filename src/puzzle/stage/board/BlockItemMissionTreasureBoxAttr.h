#pragma once

#include <cstdint>
#include <memory>

#include "puzzle/stage/board/TreasureBoxAttrBase.h"

namespace Brevant::Scenes::Puzzle {

// The treasure of a mission play, limited by the stage's row and by what the player may still find
// today.
class BlockItemMissionTreasureBoxAttr : public TreasureBoxAttrBase {
public:
    // The plain attribute without a treasure row for the stage or without room left today; a missing
    // daily maximum leaves no room.
    static std::unique_ptr<BlockItemBaseAttr> Generate(int32_t stageMstId, int32_t todayFoundTreasureNum);

    BlockItemMissionTreasureBoxAttr(const StageServices::TreasureDrop& drop, int32_t limit)
        : TreasureBoxAttrBase(drop, limit) {}

protected:
    BlockItem::TresureBoxType Overlay() const override { return BlockItem::TresureBoxType::Mission; }
};

}  // namespace Brevant::Scenes::Puzzle
