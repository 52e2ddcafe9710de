/*
 * Formats the page's numbers and works out where a gauge starts, where it ends and which count it
 * shows on the way. Each function depends on its arguments alone.
 */
#include "scenes/events/shared/macaron/MacaronPageTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/extensions/LongExtension.h"

namespace Brevant::Scenes::Events::Macaron {
namespace {

constexpr std::array<const char*, 5> WeeklySuffix{"", "st", "nd", "rd", "th"};

}  // namespace

std::string MacaronPageTexts::WeeklyTitle(std::int32_t period) {
    // Period -3 uses entry 0 and period 12 uses entry 4, so the index stays inside the table.
    const std::size_t suffix = static_cast<std::size_t>(std::clamp(period, 0, 4));
    return std::to_string(period) + WeeklySuffix[suffix] + " Stageランキング";
}

std::string MacaronPageTexts::WeeklyRank(std::int32_t rank) {
    return rank < 1 ? std::string("--") : ": " + Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(rank));
}

std::optional<std::string> MacaronPageTexts::PresentBadge(std::int32_t count) {
    if (count < 1) {
        return std::nullopt;
    }
    return count > 99 ? std::string("99+") : std::to_string(count);
}

float MacaronPageTexts::GaugeFrom(std::int32_t before, std::int32_t max) {
    if (max <= 0) {
        return 0.0f;
    }
    const float from = static_cast<float>(before) / static_cast<float>(max);
    return from >= 1.0f ? 0.0f : from;
}

float MacaronPageTexts::GaugeTo(std::int32_t after, std::int32_t max) {
    if (max <= 0) {
        return 1.0f;
    }
    return std::min(1.0f, static_cast<float>(after) / static_cast<float>(max));
}

std::int32_t MacaronPageTexts::CountAt(float progress, std::int32_t max) {
    // The float's 7 significant digits as decimal text, then the product in whole numbers of that scale.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(progress));
    const double cut = std::strtod(digits, nullptr);
    // 0.7f is slightly under 0.7, so times 10 it would floor to 6; the text gives 0.7 and so 7.
    // The 1e-9 covers products such as 0.29 * 100, which a double holds just below 29.
    return static_cast<std::int32_t>(std::floor(cut * max + 1e-9));
}

}  // namespace Brevant::Scenes::Events::Macaron
