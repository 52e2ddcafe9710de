#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The stage selection's pictures, by stage id.
class StageSelectBGTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "stageselect"; }
};

}  // namespace Brevant::Core::Manager
