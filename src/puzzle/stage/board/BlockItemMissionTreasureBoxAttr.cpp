/*
 * Picks the treasure attribute of a mission play from the stage's drop row and today's finds,
 * falling back to the plain attribute when either leaves nothing to give.
 */
#include "puzzle/stage/board/BlockItemMissionTreasureBoxAttr.h"

namespace Brevant::Scenes::Puzzle {

std::unique_ptr<BlockItemBaseAttr> BlockItemMissionTreasureBoxAttr::Generate(int32_t stageMstId,
                                                                             int32_t todayFoundTreasureNum) {
    const int32_t dailyMax = StageServices::ConfigInt("maxValue_dailyFoundTreasure").value_or(0);
    const std::optional<StageServices::TreasureDrop> drop = StageServices::MissionTreasure(stageMstId);
    if (!drop) {
        return std::make_unique<BlockItemBaseAttr>();
    }
    int32_t limit = drop->dropNumLimit;
    const int32_t room = dailyMax - todayFoundTreasureNum;
    // The smaller limit wins: with a daily maximum of 5 and 3 already found, room is 2, so a row
    // limit of 4 becomes 2.
    if (room < limit) {
        if (room < 1) {
            return std::make_unique<BlockItemBaseAttr>();
        }
        limit = room;
    }
    return std::make_unique<BlockItemMissionTreasureBoxAttr>(*drop, limit);
}

}  // namespace Brevant::Scenes::Puzzle
