#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The home screen's event banners.
class EventBGTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "homeeventbanner"; }
};

}  // namespace Brevant::Core::Manager
