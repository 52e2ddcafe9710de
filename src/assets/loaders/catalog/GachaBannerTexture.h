/*
 * Points the shared sprite loader at the directory of member draw banners and keeps its inherited
 * file naming.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The member draws' banners.
class GachaBannerTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "gachabanner"; }
};

}  // namespace Brevant::Core::Manager
