/*
 * Turns a tower mission's drop row into a treasure attribute with the row's own limit, or the
 * plain attribute when there is no row.
 */
#include "puzzle/stage/board/BlockItemTreasureBoxAttr.h"

namespace Brevant::Scenes::Puzzle {

std::unique_ptr<BlockItemBaseAttr> BlockItemTreasureBoxAttr::Generate(int32_t eventId, int32_t missionId) {
    const std::optional<StageServices::TreasureDrop> drop = StageServices::TowerTreasure(eventId, missionId);
    if (!drop) {
        return std::make_unique<BlockItemBaseAttr>();
    }
    return std::make_unique<BlockItemTreasureBoxAttr>(*drop, drop->dropNumLimit);
}

}  // namespace Brevant::Scenes::Puzzle
