/*
 * Finds a mission by comparing the mission id of the rows, testing no date or star band, and gives
 * an empty pointer when no row has that id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The older daily missions by mission id.
class MissionDailyMstTableExtension {
public:
    static std::shared_ptr<MissionDailyMst> GetByMissionId(const MissionDailyMstTable& table,
                                                           std::int32_t missionId) {
        return table.GetSingleData(
            [missionId](const MissionDailyMst& row) { return row.missionId == missionId; });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
