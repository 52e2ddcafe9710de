/*
 * Sorts a piece count into bands between rising thresholds and turns the band into tiers for looks
 * and scores. `From` checks and copies the table; `AdjustedCount` prepares a count, `band` places
 * it, and the tier methods shift or clamp the result. The tiers then index the two constant
 * tables.
 */
#include "puzzle/view/ChainLevelTiers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr std::array<float, ChainLevelTiers::TierCount> kTexPos = {
    BlockDefine::EdgeLineTexPos::Lv0, BlockDefine::EdgeLineTexPos::Lv1, BlockDefine::EdgeLineTexPos::Lv2,
    BlockDefine::EdgeLineTexPos::Lv3, BlockDefine::EdgeLineTexPos::Lv4, BlockDefine::EdgeLineTexPos::Lv5,
    BlockDefine::EdgeLineTexPos::Lv6};
constexpr std::array<float, ChainLevelTiers::TierCount> kSize = {
    BlockDefine::EdgeLineSize::Lv0, BlockDefine::EdgeLineSize::Lv1, BlockDefine::EdgeLineSize::Lv2,
    BlockDefine::EdgeLineSize::Lv3, BlockDefine::EdgeLineSize::Lv4, BlockDefine::EdgeLineSize::Lv5,
    BlockDefine::EdgeLineSize::Lv6};

}  // namespace

ChainLevelTiers::ChainLevelTiers() { thresholds_.fill(std::numeric_limits<int32_t>::max()); }

ChainLevelTiers ChainLevelTiers::From(const PuzzleParameter& table, std::string_view assetName) {
    const auto& rows = table.ChainLevelParams;
    if (rows.size() < static_cast<size_t>(LevelCount)) {
        throw std::invalid_argument(std::string(assetName) + ": " + std::to_string(rows.size()) +
                                    " chain levels, " + std::to_string(LevelCount) + " needed");
    }
    ChainLevelTiers tiers;
    // Rows beyond the sixth are neither checked nor copied.
    for (size_t level = 0; level < static_cast<size_t>(LevelCount); ++level) {
        if (level > 0 && rows[level].chain <= rows[level - 1].chain) {
            throw std::invalid_argument(std::string(assetName) + ": the threshold of chain level " +
                                        std::to_string(level) + " does not rise above the one before");
        }
        tiers.thresholds_[level] = rows[level].chain;
    }
    return tiers;
}

int32_t ChainLevelTiers::AdjustedCount(int32_t pieces, bool chainItemUse, int32_t bombCreateNum) const {
    int32_t count = pieces;
    // Suppose L0 is 3, BombCreateChain 7, and the item lowers `bombCreateNum` to 6. Five pieces
    // become 6, then 6 + 7 - 6 - 1 = 6; two pieces stay below L0 and give 2.
    if (chainItemUse && count >= thresholds_[0]) {
        ++count;
    }
    return count + BlockDefine::BombCreateChain - bombCreateNum - (chainItemUse ? 1 : 0);
}

int32_t ChainLevelTiers::band(int32_t count) const {
    int32_t found = -1;
    // Stopping at the first unmet threshold relies on rising values. With thresholds starting 3,
    // 5, 8, a count of 6 passes levels 0 and 1 and returns 1; a count equal to a threshold passes
    // it.
    for (int32_t level = 0; level < LevelCount && count >= thresholds_[static_cast<size_t>(level)]; ++level) {
        found = level;
    }
    return found;
}

int32_t ChainLevelTiers::LineTier(int32_t count) const { return band(count) + 1; }

int32_t ChainLevelTiers::EdgeTexTier(int32_t count) const {
    const int32_t level = band(count);
    // Bands -1 and 0 share tier 1, and band 5 is capped to tier 5, so the result stays within 1 to
    // 5.
    return level < 1 ? 1 : std::min(level + 1, 5);
}

int32_t ChainLevelTiers::EdgeSizeTier(int32_t count) const {
    const int32_t level = band(count);
    // Uncapped, unlike the texture tier: band 5 gives size tier 6.
    return level < 1 ? 1 : level + 1;
}

int32_t ChainLevelTiers::ScoreLevel(int32_t count) const {
    const int32_t level = band(count);
    return level < 2 ? 0 : level;
}

// Unchecked index: `tier` must lie in 0 to 6, which the tier methods' results do.
float ChainLevelTiers::TexPos(int32_t tier) { return kTexPos[static_cast<size_t>(tier)]; }

float ChainLevelTiers::Size(int32_t tier) { return kSize[static_cast<size_t>(tier)]; }

}  // namespace Brevant::Scenes::Puzzle
