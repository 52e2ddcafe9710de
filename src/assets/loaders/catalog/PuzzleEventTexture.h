#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The event pieces of the puzzle, by event id.
class PuzzleEventTexture : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "macaron"; }
    std::string assetNameFormat() const override { return "macaron{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
