/*
 * Maps a game mode to a new conductor implementation and hands that mapping to
 * ScenePuzzleModeConductor, so the puzzle stage code can get its implementation without naming the
 * concrete classes.
 */
#include "scenes/puzzle/modes/ModeConductorImpls.h"

#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "scenes/puzzle/modes/MacaronModeConductorImpl.h"
#include "scenes/puzzle/modes/MissionModeConductorImpl.h"
#include "scenes/puzzle/modes/ScoreAttackModeConductorImpl.h"
#include "scenes/puzzle/modes/TowerModeConductorImpl.h"
#include "scenes/puzzle/modes/TutorialModeConductorImpl.h"

namespace Brevant::Scenes::Puzzle {

std::unique_ptr<GameModeConductorImpl> ModeConductorImpls::Create(Define::GameDefine::GameMode mode) {
    using Mode = Define::GameDefine::GameMode;
    switch (mode) {
        case Mode::None: return std::make_unique<TutorialModeConductorImpl>();
        case Mode::ScoreAttack: return std::make_unique<ScoreAttackModeConductorImpl>();
        // These three share one class, which tells them apart later by the model's game mode.
        case Mode::Mission:
        case Mode::Secret:
        case Mode::Extra: return std::make_unique<MissionModeConductorImpl>();
        case Mode::Macaron:
        case Mode::MacaronBonusStage: return std::make_unique<MacaronModeConductorImpl>();
        case Mode::Tower: return std::make_unique<TowerModeConductorImpl>();
    }
    // Reached by a mode value that no case names; the caller has to test for null.
    return nullptr;
}

void ModeConductorImpls::Bind() { ScenePuzzleModeConductor::BindImplMaker(Create); }

}  // namespace Brevant::Scenes::Puzzle
