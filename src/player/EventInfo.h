#pragma once

#include "services/basic/GetBasicDataEverytime.h"
#include "services/game/GamePrepareMessages.h"

namespace Brevant::App::ClientData {

// The chance time and weekly ranking the last answers told of, for the home, pre-game and event
// screens; the answer handlers write the fields.
struct EventInfo {
    Data::TypeMap::Basic::Everytime::ChanceTimeData chanceTimeData;
    Data::TypeMap::Game::GameEventPrepareRes::WeeklyRankingData weeklyRankingData;
    bool isRankingRewardPeriod = false;
};

}  // namespace Brevant::App::ClientData
