#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The photo studio's member pictures, by member id, in a sprite cache of its own that scene changes leave
// alone.
class SprawlPictTexture : public LoadSpriteBase<std::int32_t> {
public:
    static std::string DirectoryName() { return "sprawlpict"; }
    static std::string AssetNameFormat() { return "sprawlpict{0:00000000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string fileNameFormat() const override { return AssetNameFormat(); }
    bool isShareSpriteCache() const override { return false; }
};

}  // namespace Brevant::Core::Manager
