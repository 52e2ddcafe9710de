#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"

namespace Brevant::App::ClientData {

// The macaron event's bonus-stage mission as the last event prepare answer described it; the answer
// handler writes the fields one by one.
struct EventMacaronBonusMission {
    std::int32_t achievementNum = 0;
    std::int32_t missionMax = 0;
    std::int32_t rewardId = 0;
    std::string missionTitle;
    std::int32_t missionId = 0;
    std::int32_t achievementCondition = 0;
    bool isFirstPlayed = false;
    bool isAppearing = false;
    Solvane::DateTime missionNextTime;
    std::int32_t appearanceCondition = 0;
};

}  // namespace Brevant::App::ClientData
