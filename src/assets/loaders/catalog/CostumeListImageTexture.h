/*
 * Supplies the directory and the padded asset name from which the shared atlas loader finds a
 * costume list picture.
 */
#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The costume list's pictures, by costume id.
class CostumeListImageTexture : public LoadAtlasBase {
public:
    static std::string DirectoryName() { return "costumelistimage"; }
    // Pads to five digits: costume 42 gives costumelistimage00042.
    static std::string AssetNameFormat() { return "costumelistimage{0:00000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string assetNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager
