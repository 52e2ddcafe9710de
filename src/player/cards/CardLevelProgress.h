#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {

// How far a card is through its levels, from the card master tables: owned and catalogue cards read
// their cap and progress alike.
struct CardLevelProgress {
    // The cap of the first rarity row of the rarity; 0 when the rarity has no row.
    static std::int32_t LevelCap(std::int32_t rarity);
    // 1 at the cap, else the experience over what the next level needs. The table's rows run from level
    // 1, so the row at the level's position is the next level's. A missing row or one needing nothing
    // shows no progress rather than reading past the table or dividing by zero.
    static float Progress(std::int32_t level, std::int32_t levelMax, std::int32_t experience);
};

}  // namespace Brevant::App::ClientData
