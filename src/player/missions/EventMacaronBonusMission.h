#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"
#include "services/game/GamePrepareMessages.h"

namespace Brevant::App::ClientData {

// The macaron event's bonus-stage mission, held by the data manager between the event's prepares.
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

    // Takes the prepare answer's bonus mission, field by field; its event id and type are not kept.
    void Update(const Data::TypeMap::Game::GameEventPrepareRes::BonusMission& bonus) {
        achievementNum = bonus.achievementNum;
        missionMax = bonus.missionMax;
        rewardId = bonus.rewardId;
        missionTitle = bonus.missionTitle;
        missionId = bonus.missionId;
        achievementCondition = bonus.achievementCondition;
        isFirstPlayed = bonus.isFirstPlayed;
        isAppearing = bonus.isAppearing;
        missionNextTime = bonus.missionNextTime;
        appearanceCondition = bonus.appearanceCondition;
    }
};

}  // namespace Brevant::App::ClientData
