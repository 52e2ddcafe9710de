/*
 * Points the shared sprite loader at the directory of draw promotion pictures and keeps its
 * inherited file naming.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The draws' promotion pictures.
class GachaPromotionTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "gachapromotion"; }
};

}  // namespace Brevant::Core::Manager
