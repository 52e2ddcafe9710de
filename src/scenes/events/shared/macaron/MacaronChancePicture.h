#pragma once

#include <array>
#include <cstdint>

namespace Brevant::Scenes::Events::Macaron {

// Which of the chance-time pictures a draw of 0 to 99 shows: the weights add up to 100, nine pictures
// come 11 times in 100 and the last once.
struct MacaronChancePicture {
    static constexpr std::array<std::int32_t, 10> RangeChara{11, 11, 11, 11, 11, 11, 11, 11, 11, 1};

    // The first index whose weight covers the draw; 0 when none does.
    static std::int32_t IndexOf(std::int32_t draw);
};

}  // namespace Brevant::Scenes::Events::Macaron
