#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The special events' pictures, by event id.
class SpEventImage : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "spevent"; }
    std::string fileNameFormat() const override { return "spimage{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
