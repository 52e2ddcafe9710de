#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// Costume pictures, by costume id.
class CostumeImageTexture : public LoadAtlasBase {
public:
    static std::string DirectoryName() { return "costumeimage"; }
    static std::string AssetNameFormat() { return "costumeimage{0:00000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string assetNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager
