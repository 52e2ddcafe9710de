#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Brevant::Scenes::Puzzle {

class PuzzleParameter;

// The chain-level thresholds L0 to L5 of the tuning table and the tiers a group's size falls into, which
// choose the look of its links and of its pieces' outlines. Tier 0 lies below L0, tiers 1 to 5 in the
// bands between neighbouring thresholds, tier 6 at or above L5.
class ChainLevelTiers {
public:
    static constexpr int32_t LevelCount = 6;
    static constexpr int32_t TierCount = 7;

    // Every size below every threshold: tier 0, until a table is read.
    ChainLevelTiers();
    // Refuses (std::invalid_argument, naming `assetName`) a table of fewer than six chain levels or
    // whose thresholds do not rise, so no lookup reads past the table or into an empty band.
    static ChainLevelTiers From(const PuzzleParameter& table, std::string_view assetName);

    int32_t Threshold(int32_t level) const { return thresholds_[static_cast<size_t>(level)]; }

    // The piece count every tier decision uses: with the bomb-up item a group of at least L0 pieces
    // counts one more, so its looks step up with its earlier bomb.
    int32_t AdjustedCount(int32_t pieces, bool chainItemUse, int32_t bombCreateNum) const;
    // The tiers of an adjusted count: the line's, the outline's texture row and the outline's size.
    int32_t LineTier(int32_t count) const;
    int32_t EdgeTexTier(int32_t count) const;
    int32_t EdgeSizeTier(int32_t count) const;
    // The chain level of a score pop-up: 2 to 5 from L2 up, 0 below L2 (level 1 is never shown).
    int32_t ScoreLevel(int32_t count) const;

    static float TexPos(int32_t tier);
    static float Size(int32_t tier);

private:
    // The band [L(k), L(k+1)) holding `count`, -1 below L0, 5 at or above L5.
    int32_t band(int32_t count) const;

    std::array<int32_t, LevelCount> thresholds_;
};

}  // namespace Brevant::Scenes::Puzzle
