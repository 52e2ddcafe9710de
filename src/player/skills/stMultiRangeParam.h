#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Scenes::Puzzle {

// One circle of a multi-area pick-up: its centre and radius in board units.
struct stMultiRangeParam {
    float x = 0;
    float y = 0;
    float range = 0;

    SOLVANE_RECORD(stMultiRangeParam, x, y, range)

    // The "multiRange" member of a skill definition holding the circles, for authoring definitions; no
    // list gives the empty text.
    static std::string ToJSON(const std::optional<std::vector<stMultiRangeParam>>& circles);
};

}  // namespace Brevant::Scenes::Puzzle
