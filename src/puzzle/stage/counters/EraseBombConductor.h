#pragma once

#include <cstdint>
#include <map>

#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// Bombs erased in a play, by kind.
class EraseBombConductor {
public:
    // An entry of 0 for each of the four bomb kinds.
    void Init();
    void Dispose() { bombCount_.clear(); }

    // A kind without an entry (none, or the end marker) is ignored.
    void AddCounter(BlockItem::E_BombType type, int32_t value);
    // 0, with a log line, for a kind without an entry.
    int32_t GetCounterValue(BlockItem::E_BombType type) const;
    int32_t GetCounterValueTotal() const;

private:
    std::map<BlockItem::E_BombType, int32_t> bombCount_;
};

}  // namespace Brevant::Scenes::Puzzle
