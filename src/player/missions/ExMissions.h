#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/missions/ExMission.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// A stage's extra missions with their clear count.
class ExMissions {
public:
    using List = std::vector<std::shared_ptr<ExMission>>;

    ExMissions() = default;
    // The stage's rows in mission-id order, without progress; the stage id is left for the caller.
    ExMissions(const Data::TypeMap::MasterData::MissionExtraMstTable::List& rows, std::int32_t stageId);

    bool IsAllClear() const { return ClearCount >= static_cast<std::int32_t>(Missions.size()); }

    std::int32_t StageId = 0;
    List Missions;
    std::int32_t ClearCount = 0;
};

}  // namespace Brevant::App::ClientData::Mission
