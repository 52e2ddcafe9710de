/*
 * Points the shared sprite loader at the directory of event reward banners and keeps its inherited
 * file naming.
 */
#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The events' reward banners.
class EventBannerTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "eventrewardbanner"; }
};

}  // namespace Brevant::Core::Manager
