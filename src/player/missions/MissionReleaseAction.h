#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "player/missions/MissionLimitation.h"
#include "player/missions/ValueTemplate.h"

namespace Brevant::App::ClientData::Mission {

// What opens a secret mission: a record to reach on the stage, with the members it is to be reached by.
class MissionReleaseAction {
public:
    // The records in the order that decides which is shown when several are set.
    struct Value : ValueTemplate<Value> {
        std::int64_t highScore = 0;
        std::int64_t totalScore = 0;
        std::int32_t playCount = 0;
        std::int64_t highestGold = 0;
        std::int64_t totalGold = 0;
        std::int32_t highestChain = 0;
        std::int32_t highestCombo = 0;
        std::int32_t highestShowTime = 0;
        std::int32_t totalShowTime = 0;
        std::int32_t highestComa = 0;
        std::int32_t totalComa = 0;
        std::int32_t highestCenterComa = 0;
        std::int32_t totalCenterComa = 0;
        std::int32_t highestBomb = 0;
        std::int32_t totalBomb = 0;
        std::int32_t highestGoldBomb = 0;
        std::int32_t totalGoldBomb = 0;
        std::int32_t highestTimeBomb = 0;
        std::int32_t totalTimeBomb = 0;
        std::int32_t highestScoreBomb = 0;
        std::int32_t totalScoreBomb = 0;
        std::int32_t highestActiveSkill = 0;
        std::int32_t totalActiveSkill = 0;

        SOLVANE_RECORD(Value, highScore, totalScore, playCount, highestGold, totalGold, highestChain,
                       highestCombo, highestShowTime, totalShowTime, highestComa, totalComa,
                       highestCenterComa, totalCenterComa, highestBomb, totalBomb, highestGoldBomb,
                       totalGoldBomb, highestTimeBomb, totalTimeBomb, highestScoreBomb, totalScoreBomb,
                       highestActiveSkill, totalActiveSkill)
    };

    MissionLimitation limitation;
    Value value;

    // The members part followed by the record part, from the catalog.
    std::string GetMessage(std::int32_t stageMstId) const;

    SOLVANE_RECORD(MissionReleaseAction, limitation, value)

private:
    std::string valueMessage(std::int32_t stageMstId) const;
    std::string limitationMessage() const;
};

}  // namespace Brevant::App::ClientData::Mission
