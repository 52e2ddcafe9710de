#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "services/team/MemberMessages.h"

namespace Brevant::Data::TypeMap::Member {

// The cards one team holds in each of its three positions (leader, first support, second support), as a
// card placement save sends them. A position without a list sends nothing.
struct TeamCardSlots {
    // A card in its slot of the position.
    struct PlacedCard {
        std::int32_t slotId = 0;
        std::int32_t userCardId = 0;
    };
    using Position = std::optional<std::vector<PlacedCard>>;

    std::int32_t teamNo = 0;
    std::array<Position, 3> positions;

    // The entries of the team, position by position: a placement per card in its order, then a take-off
    // of each of the slots 1 to 3 that no card fills.
    void AppendEntries(std::vector<MemberCardReq::EditCardData>& entries) const;
};

}  // namespace Brevant::Data::TypeMap::Member
