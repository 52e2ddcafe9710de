#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The small-character pictures of the puzzle, by member id.
class PuzzleSdChara : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "puzzlesdchara"; }
    std::string assetNameFormat() const override { return "puzzlesdchara{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
