/*
 * Tallies chain sizes in a list that is searched from the front, because a sorted map would lose
 * the order of first occurrence.
 */
#include "puzzle/stage/counters/ChainConductor.h"

#include <algorithm>

#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

void ChainConductor::Init(int64_t /*lower*/) {
    chainDict_.clear();
}

void ChainConductor::AddChainCount(int32_t chainLevel) {
    // The size is shifted by as much as the bomb threshold has been lowered. If BombCreateChain
    // were 7 and EnableBombCreateNum 6, a chain of 8 would be filed under 9.
    const int32_t key =
        chainLevel + BlockDefine::BombCreateChain - PuzzleOptions::Current().EnableBombCreateNum();
    const auto found = std::find_if(chainDict_.begin(), chainDict_.end(),
                                    [key](const auto& entry) { return entry.first == key; });
    if (found == chainDict_.end()) {
        chainDict_.emplace_back(key, 1);
    } else {
        ++found->second;
    }
}

int32_t ChainConductor::GetMaxChain() const {
    // Pairs compare by size first, and each size has one entry, so the counts never decide the
    // result.
    const auto largest = std::max_element(chainDict_.begin(), chainDict_.end());
    return largest == chainDict_.end() ? 0 : largest->first;
}

}  // namespace Brevant::Scenes::Puzzle
