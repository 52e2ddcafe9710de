#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

// The card packs, by pack id and rarity.
class CardPackTexture : public LoadSpriteBase<std::int32_t> {
public:
    static constexpr const char* PackFileFormat = "cardpack{0:00000000}_{1}";

    // The pack of the larger of the two rarities, by name.
    void Load(std::int32_t packId, int lowerRarity, int upperRarity, SpriteCallback onLoad) {
        LoadSprite(
            Solvane::CompositeFormat::Format(PackFileFormat, packId, std::max(lowerRarity, upperRarity)),
            std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "cardpack"; }
};

}  // namespace Brevant::Core::Manager
