#pragma once

#include <memory>

#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/ScenePreGameArgs.h"

namespace Brevant::App::ClientData {
class Music;
}

namespace Brevant::Scenes::Puzzle {

// Where a play the player stopped from the pause popup goes: during the beginner tutorial the tutorial
// step advances and home opens; otherwise the after-puzzle summary and the cheering-boost count are
// requested and the pre-game of the play's mode opens. A request the server refuses ends in the
// standard error dialog and home, never on a play screen whose buttons are all off.
class PuzzleStopPath {
public:
    using Mode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;
    using PreGameArgs = App::PreGame::ScenePreGameArgs;
    static constexpr int PreGamePage = 1;

    static void Leave(std::shared_ptr<App::ClientData::Music> music, Mode mode, StageType stageType);
    // The pre-game's arguments for the mode; none for a mode without a pre-game.
    static std::shared_ptr<PreGameArgs> PreGameArgsFor(Mode mode, std::shared_ptr<App::ClientData::Music> music,
                                                       std::shared_ptr<PreGameArgs::BoostCount> boost,
                                                       StageType stageType);
};

}  // namespace Brevant::Scenes::Puzzle
