/*
 * Turns some of the new normal pieces into treasure pieces. AddAttr raises two counts together:
 * the one for the board comes down again through DeleteBlockItem, while the one for the play is
 * not lowered here, so removing a piece frees the board but not the play's allowance.
 */
#include "puzzle/stage/board/TreasureBoxAttrBase.h"

#include "foundation/random/XORShiftRandom.h"

namespace Brevant::Scenes::Puzzle {

TreasureBoxAttrBase::TreasureBoxAttrBase(const StageServices::TreasureDrop& drop, int32_t limit)
    : dropRate(drop.dropRate),
      onScreenNumMax(drop.onScreenNumLimit),
      treasureMax(limit),
      treasureId(drop.treasureId) {}

bool TreasureBoxAttrBase::AddAttr(BlockItem::EBlockType type, BlockItem& item) {
    if (type != BlockItem::EBlockType::eNormal) {
        return false;
    }
    if (currentTreasureBoxCount < 0 || currentTreasureBoxCount >= onScreenNumMax ||
        totalTreasureBoxCount >= treasureMax) {
        return false;
    }
    // The draw is made before the board is checked for a treasure piece, so such a piece does not
    // change how many numbers are taken from the generator. With a dropRate of 50, a roll of 50
    // passes and 51 fails.
    const int32_t roll = XORShiftRandom::GetRandom(1, 1001);
    if (roll > dropRate || currentTreasureBoxCount != 0) {
        return false;
    }
    item.SetIsTreasureBoxKibbo(true);
    item.SetTreasureId(treasureId);
    item.SetUITresureBoxSprite(Overlay());
    item.SetActivetresureBox(true);
    ++currentTreasureBoxCount;
    ++totalTreasureBoxCount;
    return true;
}

}  // namespace Brevant::Scenes::Puzzle
