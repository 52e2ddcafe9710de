#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The result screen's backgrounds, by stage id.
class ResultBgTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "resultbg"; }
};

}  // namespace Brevant::Core::Manager
