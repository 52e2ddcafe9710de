#pragma once

#include <memory>

#include "foundation/defines/GameDefine.h"
#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// The implementation of each game mode, by the mode.
class ModeConductorImpls {
public:
    // None for a mode outside the table.
    static std::unique_ptr<GameModeConductorImpl> Create(Define::GameDefine::GameMode mode);
    // Lets every ScenePuzzleModeConductor made from now on build its implementation with Create.
    static void Bind();
};

}  // namespace Brevant::Scenes::Puzzle
