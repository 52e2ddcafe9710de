#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {

// Where the chosen level-up tickets take a member, as the member panel works it out from the level table.
struct TicketLevelUpStats {
    TicketLevelUpStats(std::int32_t currentLevel, std::int32_t currentExp, std::int32_t addedExp,
                       std::int32_t maxLevel, std::int32_t maxLevelExp, std::int32_t nextLevel,
                       std::int32_t nextLevelExp, std::int32_t remainExp)
        : CurrentLevel(currentLevel),
          CurrentExp(currentExp),
          AddedExp(addedExp),
          MaxLevel(maxLevel),
          MaxLevelExp(maxLevelExp),
          NextLevel(nextLevel),
          NextLevelExp(nextLevelExp),
          RemainExp(remainExp) {}

    std::int32_t CurrentLevel;
    std::int32_t CurrentExp;
    std::int32_t AddedExp;      // after the chosen tickets
    std::int32_t MaxLevel;      // the cap reachable before the next limit break
    std::int32_t MaxLevelExp;   // of the level after that cap
    std::int32_t NextLevel;     // the level the tickets reach
    std::int32_t NextLevelExp;  // needed for the level after NextLevel
    std::int32_t RemainExp;     // left over at NextLevel
};

}  // namespace Brevant::App::ClientData
