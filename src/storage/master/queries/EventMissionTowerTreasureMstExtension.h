#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/EventMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// A tower event mission's treasure by event and mission id.
class EventMissionTowerTreasureMstExtension {
public:
    static std::shared_ptr<EventMissionTowerTreasureMst> GetById(
        const EventMissionTowerTreasureMstTable& table, std::int32_t eventId, std::int32_t missionId) {
        return table.GetSingleData([eventId, missionId](const EventMissionTowerTreasureMst& row) {
            return row.eventId == eventId && row.missionId == missionId;
        });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
