#pragma once

#include <cstdint>
#include <vector>

#include "storage/master/MemberMasters.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::Scenes::Puzzle {

// The board's reserve members for a play: the master data's board fill, drawn from the play's generator
// (as seeded, never reseeded here) and judged against the members the player owns.
class BoardReserveMembers {
public:
    using MemberRow = Data::TypeMap::MasterData::MemberMstTableExtension::MemberRow;

    static std::vector<MemberRow> Draw(const Data::TypeMap::MasterData::MemberMstTable& members,
                                       const Data::TypeMap::MasterData::PersonalMstTable& personals,
                                       std::int32_t places, const std::vector<MemberRow>& team,
                                       const std::vector<MemberRow>& owned);
};

}  // namespace Brevant::Scenes::Puzzle
