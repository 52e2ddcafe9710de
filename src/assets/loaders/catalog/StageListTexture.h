#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The stage list's pictures, by stage id.
class StageListTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "stagelistimage"; }
};

}  // namespace Brevant::Core::Manager
