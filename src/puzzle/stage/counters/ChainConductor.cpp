#include "puzzle/stage/counters/ChainConductor.h"

#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

void ChainConductor::Init(int64_t /*lower*/) {
    chainDict_.clear();
}

void ChainConductor::AddChainCount(int32_t chainLevel) {
    const int32_t key =
        chainLevel + BlockDefine::BombCreateChain - PuzzleOptions::Current().EnableBombCreateNum();
    ++chainDict_[key];
}

int32_t ChainConductor::GetMaxChain() const {
    return chainDict_.empty() ? 0 : chainDict_.rbegin()->first;
}

}  // namespace Brevant::Scenes::Puzzle
