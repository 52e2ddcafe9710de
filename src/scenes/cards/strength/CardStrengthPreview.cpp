/*
 * Estimates the level, gauge and score a base card would reach, from its input alone.
 * getAfterStatus pools the experience, finds the cap and pays for one level after another until
 * the pool runs short or the cap is reached. The level found then picks the growth rate for
 * ScoreAtGrowthRate. Both helpers dereference the table pointers unchecked, so the null test must
 * stay ahead of them.
 */
#include "scenes/cards/strength/CardStrengthPreview.h"

#include <algorithm>
#include <limits>

namespace Brevant::Scenes::Cards {
namespace {
namespace StrengthPreview {

using Data::TypeMap::MasterData::CardRarityMst;

std::int64_t gainedExperience(const CardStrengthPreviewInput& input) {
    std::int64_t gained = input.baseExperience;
    for (std::int32_t rarity : input.materialRarities) {
        const auto row = std::find_if(input.rarities->begin(), input.rarities->end(),
                                      [rarity](const CardRarityMst& r) { return r.cardRarityMstId == rarity; });
        if (row != input.rarities->end()) {
            gained += row->incExperience;
        }
    }
    // Widened before multiplying, so that many tickets cannot overflow 32 bits.
    return gained + static_cast<std::int64_t>(input.useTicket) * input.strengthItemExp;
}

// The rarity's cap, no further than the table reaches; a rarity without a row grows no further.
std::int32_t levelCap(const CardStrengthPreviewInput& input) {
    const std::int32_t rarity = input.baseRarity;
    const auto row = std::find_if(input.rarities->begin(), input.rarities->end(),
                                  [rarity](const CardRarityMst& r) { return r.cardRarityMstId == rarity; });
    const std::int32_t cap = row != input.rarities->end() ? row->maxLevel : input.baseLevel;
    return std::min(cap, static_cast<std::int32_t>(input.experiences->size()));
}

}  // namespace StrengthPreview
}  // namespace

std::int32_t ScoreAtGrowthRate(std::int32_t baseScore, std::int32_t scoreGrowthRate) {
    const std::int64_t product = static_cast<std::int64_t>(baseScore) * scoreGrowthRate;
    std::int64_t quotient = product / 1000;
    // Integer division rounds toward zero, so a negative product with a remainder needs one less:
    // -1500 / 1000 gives -1, while the floor is -2.
    if (product % 1000 != 0 && product < 0) {
        --quotient;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(quotient, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

CardStrengthAfterStatus getAfterStatus(const CardStrengthPreviewInput& input) {
    CardStrengthAfterStatus status;
    if (!input.rarities || !input.experiences) {
        return status;
    }
    const auto& rows = *input.experiences;
    std::int64_t experience = StrengthPreview::gainedExperience(input);
    const std::int32_t cap = StrengthPreview::levelCap(input);
    std::int32_t level = std::max(input.baseLevel, 0);
    bool stopped = false;
    while (level < cap) {
        const std::int32_t need = rows[static_cast<std::size_t>(level)].experience;
        // At level 1 with 250 pooled, rows[1] asking 100 and rows[2] asking 200, the first is
        // paid, and level 2 shows 150 / 200 = 0.75.
        if (experience - need < 0) {
            status.level = level;
            status.experienceRate =
                need > 0 ? static_cast<float>(experience) / static_cast<float>(need) : 1.0f;
            stopped = true;
            break;
        }
        experience -= need;
        ++level;
    }
    if (!stopped) {
        status.isAfterLevelMax = true;
        // A base already above the cap skips the loop and keeps its level: 12 with a table of 10
        // rows stays 12, and takes the plain base score below.
        status.level = std::max(cap, level);
        status.experienceRate = 1.0f;
    }
    const std::size_t scoreRow = static_cast<std::size_t>(std::max(status.level - 1, 0));
    status.score = scoreRow < rows.size() ? ScoreAtGrowthRate(input.baseCardScore, rows[scoreRow].scoreGrowthRate)
                                          : input.baseCardScore;
    return status;
}

}  // namespace Brevant::Scenes::Cards
