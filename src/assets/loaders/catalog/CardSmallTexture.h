/*
 * Supplies the directory and the padded file name from which the shared sprite loader finds a
 * small card picture.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The small card pictures, by card id.
class CardSmallTexture : public LoadSpriteBase<std::int64_t> {
public:
    static std::string DirectoryName() { return "cardsmall"; }
    // Pads the id to nine digits: card 1234 gives cardsmall000001234.
    static std::string AssetNameFormat() { return "cardsmall{0:000000000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string fileNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager
