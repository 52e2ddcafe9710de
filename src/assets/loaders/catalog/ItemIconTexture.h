#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// Item icons, by item id.
class ItemIconTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "item"; }
};

}  // namespace Brevant::Core::Manager
