#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// A stage's treasure by stage and mission id; mission 0 asks for the stage-wide treasure.
class MissionTreasureMstExtension {
public:
    static std::shared_ptr<MissionTreasureMst> GetById(const MissionTreasureMstTable& table,
                                                       std::int32_t stageId, std::int32_t missionId) {
        return table.GetSingleData([stageId, missionId](const MissionTreasureMst& row) {
            return row.stageId == stageId && row.missionId == missionId;
        });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
