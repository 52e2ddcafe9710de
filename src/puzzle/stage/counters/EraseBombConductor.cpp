/*
 * Counts erased bombs in a map whose keys are fixed by Init. Lookups go through find and never
 * create a key, so before Init and after Dispose additions are dropped and the total is 0.
 */
#include "puzzle/stage/counters/EraseBombConductor.h"

#include <string>

#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Puzzle {

void EraseBombConductor::Init() {
    using Kind = BlockItem::E_BombType;
    // Assigning through the index both creates missing entries and zeroes those of an earlier
    // play.
    for (const Kind kind : {Kind::eNormal, Kind::eCoin, Kind::eTime, Kind::eScore}) {
        bombCount_[kind] = 0;
    }
}

void EraseBombConductor::AddCounter(BlockItem::E_BombType type, int32_t value) {
    if (const auto found = bombCount_.find(type); found != bombCount_.end()) {
        found->second += value;
    }
}

int32_t EraseBombConductor::GetCounterValue(BlockItem::E_BombType type) const {
    const auto found = bombCount_.find(type);
    if (found == bombCount_.end()) {
        // The question mark stands in for a value that has no enumerator name.
        Debug::Log("指定されたキーが存在しません : " + std::string(Solvane::EnumName(type).value_or("?")));
        return 0;
    }
    return found->second;
}

int32_t EraseBombConductor::GetCounterValueTotal() const {
    int32_t total = 0;
    for (const auto& [kind, count] : bombCount_) {
        total += count;
    }
    return total;
}

}  // namespace Brevant::Scenes::Puzzle
