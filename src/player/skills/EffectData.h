#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Scenes::Puzzle {

// The definition of what an active skill does on the board, read from a skill row's JSON text. It sits
// with the player's skills because they parse it when they are built; the board reads it from them.
struct EffectData {
    std::int32_t pickupType = 0;
    std::int32_t num = 0;
    std::int32_t skillRandomMin = 0;
    std::int32_t skillRandomMax = 0;
    std::vector<std::int32_t> skillTargetMulti;
    float skillTime = 0;
    std::string text;

    SOLVANE_RECORD(EffectData, pickupType, num, skillRandomMin, skillRandomMax, skillTargetMulti, skillTime,
                   text)
};

}  // namespace Brevant::Scenes::Puzzle
