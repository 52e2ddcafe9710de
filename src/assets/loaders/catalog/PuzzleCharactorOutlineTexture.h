#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The outlines of the members' puzzle pieces, by member id.
class PuzzleCharactorOutlineTexture : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "puzzlecharaoutline"; }
};

}  // namespace Brevant::Core::Manager
