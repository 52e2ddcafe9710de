/*
 * Points the shared sprite loader at the directory of card draw banners and keeps its inherited
 * file naming.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The card draws' banners.
class CardGachaBannerTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "cardgachabanner"; }
};

}  // namespace Brevant::Core::Manager
