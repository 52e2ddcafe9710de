#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// Title icons, by title id.
class TitleIconTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "achievement"; }
};

}  // namespace Brevant::Core::Manager
