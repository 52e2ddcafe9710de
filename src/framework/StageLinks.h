#pragma once

#include "puzzle/stage/StageServices.h"

namespace Brevant::Core::Manager {

// The links the puzzle stage asks of the application, each bound to its owner: the sound manager's
// presets, music and voices, the message catalog, the configuration and treasure rows of the master data,
// the stored master version, the player's tutorial and macaron event progress, and the global routine host.
class StageLinks {
public:
    static Scenes::Puzzle::StageServices::Links Make();
};

}  // namespace Brevant::Core::Manager
