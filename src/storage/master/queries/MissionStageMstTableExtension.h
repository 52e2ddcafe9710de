/*
 * Matches a row on both ids at once, so a row of the right stage but another mission is passed
 * over, and the pointer is empty when no row has the pair.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// A stage's mission by stage and mission id.
class MissionStageMstTableExtension {
public:
    static std::shared_ptr<MissionStageMst> GetSingleData(const MissionStageMstTable& table,
                                                          std::int32_t stageId, std::int32_t missionId) {
        return table.GetSingleData([stageId, missionId](const MissionStageMst& row) {
            return row.stageId == stageId && row.missionId == missionId;
        });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
