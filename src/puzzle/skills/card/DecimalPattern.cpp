/*
 * Writes a scaled integer as decimal text. Format counts the pattern's digits on both sides of the
 * point, has the value rescaled to that many places, then builds the whole and fractional texts
 * separately and joins them. The arithmetic stays in integers throughout, so no binary fraction
 * can disturb the rounding.
 */
#include "puzzle/skills/card/DecimalPattern.h"

#include <algorithm>

namespace Brevant::Scenes::Puzzle {
namespace {

// Gives 1 for a zero or negative exponent; 10^19 is the largest power that fits 64 bits.
uint64_t powerOfTen(int32_t exponent) {
    uint64_t power = 1;
    for (int32_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// The magnitude in units of 10^-places, a tie rounded up.
uint64_t rescaled(uint64_t magnitude, int32_t scale, int32_t places) {
    if (scale <= places) {
        return magnitude * powerOfTen(places - scale);
    }
    // For 1250 at scale 3 shown with one place the divisor is 100: 12, remainder 50, reaches the
    // half and gives 13.
    const uint64_t divisor = powerOfTen(scale - places);
    return magnitude / divisor + (magnitude % divisor >= (divisor + 1) / 2 ? 1 : 0);
}

}  // namespace

std::string DecimalPattern::Format(std::string_view pattern, int64_t value, int32_t scale) {
    const size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    const auto wholeZeros = static_cast<size_t>(std::count(whole.begin(), whole.end(), '0'));
    const auto fractionZeros = static_cast<size_t>(std::count(fraction.begin(), fraction.end(), '0'));
    const auto places = static_cast<int32_t>(fraction.size());

    // Negating after the cast to unsigned keeps the lowest int64_t defined, where a signed
    // negation would overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const uint64_t units = rescaled(magnitude, scale, places);
    const uint64_t unit = powerOfTen(places);

    std::string wholeText = units / unit == 0 ? std::string() : std::to_string(units / unit);
    if (wholeText.size() < wholeZeros) {
        wholeText.insert(0, wholeZeros - wholeText.size(), '0');
    }
    std::string fractionText = places == 0 ? std::string() : std::to_string(units % unit);
    // Restores the zeros the number lost: 105 units at two places leave 5, which must read 05. The
    // remainder is below 10^places, so the subtraction can't go under zero.
    fractionText.insert(0, static_cast<size_t>(places) - fractionText.size(), '0');
    while (fractionText.size() > fractionZeros && fractionText.back() == '0') {
        fractionText.pop_back();
    }
    std::string text = fractionText.empty() ? wholeText : wholeText + "." + fractionText;
    // The sign depends on the rounded units, so -4 at scale 3 in "0.0" reads 0.0 and not -0.0.
    return value < 0 && units != 0 ? "-" + text : text;
}

}  // namespace Brevant::Scenes::Puzzle
