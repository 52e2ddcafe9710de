#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// Banners, by their asset name as it is, the sprites cached under that name.
class BannerTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "banner"; }
    std::string fileNameFormat() const override { return "{0}"; }
};

}  // namespace Brevant::Core::Manager
