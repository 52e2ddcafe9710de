#pragma once

#include <cstdint>

#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/missions/MissionBase.h"

namespace Brevant::Scenes::Puzzle {

// The missions tracked during a play. So far only the event every rule reports progress with.
class MissionMng {
public:
    struct stMissionEventParam {
        MissionBase::EActionType type = MissionBase::EActionType::None;
        // The play raises every event without a piece and without a bomb kind.
        int32_t blockId = -1;
        BlockItem::E_BombType bombType = BlockItem::E_BombType::eMax;
        uint64_t value = 0;

        stMissionEventParam() = default;
        stMissionEventParam(MissionBase::EActionType actionType, uint64_t amount)
            : type(actionType), value(amount) {}
    };
};

}  // namespace Brevant::Scenes::Puzzle
