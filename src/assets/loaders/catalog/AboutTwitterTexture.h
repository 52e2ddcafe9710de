#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The pages that explain the social-network link, one package.
class AboutTwitterTexture : public LoadAtlasBase {
public:
    using LoadAtlasBase::LoadSprites;
    // Every page of the one package.
    void LoadSprites(SpritesCallback onLoad) { LoadSprites(assetNameFormat(), std::move(onLoad)); }

protected:
    std::string directoryName() const override { return "atabouttwitter"; }
    std::string assetNameFormat() const override { return "atabouttwitter"; }
};

}  // namespace Brevant::Core::Manager
