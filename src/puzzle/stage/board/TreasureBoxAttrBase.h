#pragma once

#include <cstdint>

#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockItemBaseAttr.h"

namespace Brevant::Scenes::Puzzle {

// The drop rule both treasure attributes share: a per-mille draw for each new normal piece, at most one
// treasure piece on the board at a time whatever the on-screen limit says, and no more than the play's
// limit. The two differ only in the overlay their pieces show.
class TreasureBoxAttrBase : public BlockItemBaseAttr {
public:
    bool AddAttr(BlockItem::EBlockType type, BlockItem& item) override;
    void DeleteBlockItem() override { --currentTreasureBoxCount; }

    int32_t currentTreasureBoxCount = 0;
    int32_t totalTreasureBoxCount = 0;
    int32_t dropRate = 0;
    int32_t onScreenNumMax = 0;
    int32_t treasureMax = 0;
    int32_t treasureId = 0;

protected:
    TreasureBoxAttrBase(const StageServices::TreasureDrop& drop, int32_t limit);
    virtual BlockItem::TresureBoxType Overlay() const = 0;
};

}  // namespace Brevant::Scenes::Puzzle
