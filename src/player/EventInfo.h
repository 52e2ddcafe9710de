#pragma once

#include <optional>

#include "services/basic/GetBasicDataEverytime.h"
#include "services/game/GamePrepareMessages.h"

namespace Brevant::App::ClientData {

// The chance time and weekly ranking the last answers told of, for the home, pre-game and event
// screens; the answer handlers write the fields. No chance time until an answer told of one.
struct EventInfo {
    std::optional<Data::TypeMap::Basic::Everytime::ChanceTimeData> chanceTimeData;
    Data::TypeMap::Game::GameEventPrepareRes::WeeklyRankingData weeklyRankingData;
    bool isRankingRewardPeriod = false;
};

}  // namespace Brevant::App::ClientData
