#pragma once

#include <cstdint>

#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData {

// The missions of one stage as the pre-game offers them, with the ones the player picked; -1 is
// nothing picked yet.
class MusicMissions {
public:
    using StageMissionList = Data::TypeMap::MasterData::MissionStageMstTable::List;
    using ExtraMissionList = Data::TypeMap::MasterData::MissionExtraMstTable::List;

    std::int32_t missionId = -1;
    std::int32_t currentSecretId = -1;
    std::int32_t exMissionId = -1;
    std::int32_t StageId = 0;
    StageMissionList Missions;
    ExtraMissionList ExMissions;

    // The stage's cleared missions as the server counts them, secret ones not included.
    std::int32_t ClearCount() const;
};

}  // namespace Brevant::App::ClientData
