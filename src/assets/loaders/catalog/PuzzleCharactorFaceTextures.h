#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The faces of the members on the puzzle pieces, by member id.
class PuzzleCharactorFaceTextures : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "puzzlecharafaces"; }
    std::string assetNameFormat() const override { return "puzzlecharafaces{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
