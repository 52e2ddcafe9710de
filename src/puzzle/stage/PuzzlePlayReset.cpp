/*
 * Puts back state that lives outside the model, in statics and singletons, and so outlives any one
 * ScenePuzzleModel unless this call clears it.
 */
#include "puzzle/stage/PuzzlePlayReset.h"

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

void PuzzlePlayReset::ResetForPlay() {
    XORShiftRandom::SetSeed();
    AppData::Reset();
    PuzzleOptions::Current().SetEnableChainNum(BlockDefine::EnableChainNum);
    GameTimer::SetPauseUpdateTimer(false);
    PuzzleTapManager::Instance().Init();
}

}  // namespace Brevant::Scenes::Puzzle
