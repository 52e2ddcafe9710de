/*
 * Supplies the directory and the padded file name from which the shared sprite loader finds a card
 * stand.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The card stands, by card id.
class CardStandTexture : public LoadSpriteBase<std::int64_t> {
public:
    static std::string DirectoryName() { return "cardstand"; }
    // Pads the id to nine digits: card 56 gives cardstand000000056.
    static std::string AssetNameFormat() { return "cardstand{0:000000000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string fileNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager
