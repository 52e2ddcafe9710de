#pragma once

#include <cstdint>
#include <memory>

#include "puzzle/stage/board/TreasureBoxAttrBase.h"

namespace Brevant::Scenes::Puzzle {

// The treasure of a tower event play, by the event's mission.
class BlockItemTreasureBoxAttr : public TreasureBoxAttrBase {
public:
    // The plain attribute without a treasure row for the mission.
    static std::unique_ptr<BlockItemBaseAttr> Generate(int32_t eventId, int32_t missionId);

    BlockItemTreasureBoxAttr(const StageServices::TreasureDrop& drop, int32_t limit)
        : TreasureBoxAttrBase(drop, limit) {}

protected:
    BlockItem::TresureBoxType Overlay() const override { return BlockItem::TresureBoxType::EventTower; }
};

}  // namespace Brevant::Scenes::Puzzle
