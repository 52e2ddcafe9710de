#pragma once

#include <cstdint>

#include "foundation/records/Record.h"

namespace Brevant::Data::Record::Profile {

// One favourite-card slot of a profile.
struct FavoriteCardData {
    // The number of favourite slots.
    static constexpr std::int32_t MaxRegister = 3;

    std::int32_t favoriteId = 0;  // the slot, 1 to MaxRegister
    std::int64_t cardMstId = 0;  // card ids run past 32 bits

    SOLVANE_RECORD(FavoriteCardData, favoriteId, cardMstId)
};

}  // namespace Brevant::Data::Record::Profile
