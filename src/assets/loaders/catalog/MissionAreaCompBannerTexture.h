#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The banners of an area's completion reward.
class MissionAreaCompBannerTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "areacompleterewardbanner"; }
};

}  // namespace Brevant::Core::Manager
