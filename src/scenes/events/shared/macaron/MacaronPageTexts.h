#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Brevant::Scenes::Events::Macaron {

// The small texts and sums of the macaron page: the weekly ranking's title, the present badge and the
// gauge run of a row.
class MacaronPageTexts {
public:
    static constexpr std::int32_t NotRegistrationRank = -1;

    // "{period}{suffix} Stageランキング"; a period of 0 or below takes no suffix, 4 and above "th".
    static std::string WeeklyTitle(std::int32_t period);
    // ": " and the rank with thousands separators; "--" for a rank below 1.
    static std::string WeeklyRank(std::int32_t rank);
    // None hides the badge; counts above 99 show "99+".
    static std::optional<std::string> PresentBadge(std::int32_t count);

    // Where a row's gauge run starts and ends: a row starting full runs from 0, and the end stops at
    // full. A maximum of 0 shows full.
    static float GaugeFrom(std::int32_t before, std::int32_t max);
    static float GaugeTo(std::int32_t after, std::int32_t max);
    // The count a gauge position stands for, the position cut to 7 significant digits so that 0.6 of 5
    // counts 3.
    static std::int32_t CountAt(float progress, std::int32_t max);
};

}  // namespace Brevant::Scenes::Events::Macaron
