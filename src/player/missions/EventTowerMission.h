#pragma once

#include <cstdint>
#include <string>

#include "player/missions/MissionActionTarget.h"
#include "player/missions/MissionWraper.h"

namespace Brevant::App::ClientData {

// One mission of a tower area as a play tracks it: three steps of growing counts on one goal, how far
// the player has come, and whether the play's team meets the mission's member rules.
class EventTowerMission {
public:
    std::int32_t EventId = 0;
    std::int32_t AreaId = 0;
    std::int32_t MissionId = 0;
    std::uint64_t NecessaryCount1 = 0;
    std::uint64_t NecessaryCount2 = 0;
    std::uint64_t NecessaryCount3 = 0;
    // Steps reached, 0 to 3.
    std::int32_t Step = 0;
    std::uint64_t ProgressNow = 0;
    std::string StepComment3;
    Mission::MissionWraper::PeriodType periodCount = Mission::MissionWraper::PeriodType::Unkown;
    // The first of the mission's goals; the tower counts only that one.
    Mission::MissionActionTarget actionTarget;
    bool teamValid = true;

    bool IsSatisfyLimitation() const { return teamValid; }
    // The number of steps whose count the progress reaches.
    std::int32_t GetClearLevel(std::uint64_t progress) const {
        return (progress >= NecessaryCount1 ? 1 : 0) + (progress >= NecessaryCount2 ? 1 : 0) +
               (progress >= NecessaryCount3 ? 1 : 0);
    }
};

}  // namespace Brevant::App::ClientData
