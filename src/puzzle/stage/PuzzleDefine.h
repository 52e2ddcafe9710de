#pragma once

#include <cstdint>

#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::Puzzle {

class PuzzleDefine {
public:
    // The boost items a player can take into a play; an item's effect row is keyed by its kind.
    enum class EPuzzleItem : std::int32_t {
        eInvalid = 0,
        eTimePlus = 1,
        eScoreUp = 2,
        eBombUp = 3,
        eDecreaseType = 4,
        eBigMacaronUp = 5,
        eMax = 6,
    };

    // The kind of an effect row: its id when that names a boost item, else eInvalid.
    static constexpr EPuzzleItem EffectKindOf(const Data::TypeMap::MasterData::ItemEffectMst& effect) {
        const std::int32_t id = effect.ItemEffectMstId;
        return id >= 1 && id < static_cast<std::int32_t>(EPuzzleItem::eMax) ? static_cast<EPuzzleItem>(id)
                                                                            : EPuzzleItem::eInvalid;
    }
};

}  // namespace Brevant::Scenes::Puzzle
