#pragma once

#include <functional>
#include <memory>

#include "foundation/defines/GameDefine.h"
#include "puzzle/stage/modes/GameModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

// The game mode's rules for one play, made by the scene for the model's mode. The implementations that
// talk to the server live above the puzzle; the composition root binds the maker that builds them.
class ScenePuzzleModeConductor {
public:
    using GameMode = Define::GameDefine::GameMode;
    // Gives the implementation of a mode, none for a mode it does not know.
    using ImplMaker = std::function<std::unique_ptr<GameModeConductorImpl>(GameMode)>;

    ScenePuzzleModeConductor(ScenePuzzleModel* model, BlockManagerWithTap* board);

    static void BindImplMaker(ImplMaker maker);
    // Reports "Invalid GameMode [name]" and gives none for a mode without an implementation.
    static std::unique_ptr<GameModeConductorImpl> createConductorImpl(GameMode mode);

    // Without an implementation the mode has no one-play mission and counts no progress; its encore
    // reaches onError and its end onFailure, so that the scene always ends the play.
    bool IsOnePlayMission() const;
    bool IsNeedUpdateProgress() const;
    void ExecuteEncore(GameModeConductorImpl::OnEncore onExecute, std::function<void()> onCancel,
                       std::function<void()> onError);
    void RequestResult(GameModeConductorImpl::OnResult onSuccess, GameModeConductorImpl::OnFailure onFailure);

    GameMode currentMode = GameMode::None;
    std::unique_ptr<GameModeConductorImpl> conductorImpl;
};

}  // namespace Brevant::Scenes::Puzzle
