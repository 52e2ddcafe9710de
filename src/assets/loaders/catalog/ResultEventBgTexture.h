#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The result screen's event backgrounds, by event id.
class ResultEventBgTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "eventbg"; }
};

}  // namespace Brevant::Core::Manager
