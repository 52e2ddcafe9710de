/*
 * Turns a card's rarity, level and experience into its level cap and the share of the next level
 * already earned, using the current card tables.
 */
#include "player/cards/CardLevelProgress.h"

#include <cstddef>

#include "storage/master/CardMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::CardMasterTables;
using Data::TypeMap::MasterData::CardRarityMst;

std::int32_t CardLevelProgress::LevelCap(std::int32_t rarity) {
    const auto row = CardMasterTables::Current().rarities.GetSingleData(
        [rarity](const CardRarityMst& candidate) { return candidate.cardRarityMstId == rarity; });
    return row ? row->maxLevel : 0;
}

float CardLevelProgress::Progress(std::int32_t level, std::int32_t levelMax, std::int32_t experience) {
    // Tested first, because a card at its cap has no next level to measure against.
    if (level == levelMax) {
        return 1.0f;
    }
    const auto rows = CardMasterTables::Current().experiences.GetAllList();
    // Positions count from 0 and levels from 1, so level 3 picks the fourth row, level 4's; 50
    // experience of 200 needed gives 0.25.
    const auto position = static_cast<std::size_t>(level);
    if (level < 0 || position >= rows.size() || rows[position]->experience <= 0) {
        return 0.0f;
    }
    return static_cast<float>(experience) / static_cast<float>(rows[position]->experience);
}

}  // namespace Brevant::App::ClientData
