#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadAtlasBase.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

// The big card pictures, by card id, and the card frames, by rarity.
class CardBigTexture : public LoadAtlasBase {
public:
    static std::string DirectoryName() { return "cardbig"; }
    static std::string AssetNameFormat() { return "cardbig{0:000000000}"; }

    // The frame of a rarity reads like the picture of card 99999999 followed by the rarity.
    static std::string FrameFileFormat() { return "cardbig{0:999999990}"; }

    // The first sprite of the rarity's frame.
    void LoadCardFrame(int rarity, SpriteCallback onLoad) {
        LoadSprite(Solvane::CompositeFormat::Format(FrameFileFormat(), rarity), std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string assetNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager
