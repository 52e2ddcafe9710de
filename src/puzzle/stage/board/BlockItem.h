#pragma once

#include <cstdint>

#include "foundation/records/EnumNames.h"

namespace Brevant::Puzzle {

// One board piece. So far only its kinds, which the counters and play modifiers already carry.
class BlockItem {
public:
    enum class EBlockType : int32_t { eNormal = 0, eBomb = 1, eMacaron = 2 };
    enum class E_BombType : int32_t { eNon = 0, eNormal = 1, eCoin = 2, eTime = 3, eScore = 4, eMax = 5 };
};

}  // namespace Brevant::Puzzle

SOLVANE_ENUM_NAMES(Brevant::Puzzle::BlockItem::E_BombType, eNon, eNormal, eCoin, eTime, eScore, eMax);
