#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brevant::Scenes::Puzzle {

// Decimal texts in the digit patterns the HUD and the card texts are written with: "0" a digit that is
// always shown, "#" one shown only when it is not a leading or trailing zero, one "." between the whole
// and the fractional places. "0.0" gives 3.0 for 3, "#.#" gives 3 for 3, .5 for 0.5 and nothing for 0.
// The value is given as an integer count of a decimal unit, so that rounding to the pattern's places
// is exact; a tie rounds away from zero.
class DecimalPattern {
public:
    // value × 10^-scale in the pattern.
    static std::string Format(std::string_view pattern, int64_t value, int32_t scale);
};

}  // namespace Brevant::Scenes::Puzzle
