#pragma once

#include <array>
#include <cstdint>

#include "storage/master/MemberMasters.h"

namespace Brevant::App::ClientData::Mission {

// What a mission's member rules compare of one team member, read from the master tables once when the
// team is formed, so that testing a team against many missions reads no table.
struct MissionMember {
    std::int32_t personalMstId = 0;
    std::int32_t groupId = 0;
    std::int32_t unitId = 0;
    std::int32_t classId = 0;
    std::int32_t activeSkillType = 0;
    std::int32_t passiveSkillId = 0;
    std::int32_t costumeMstId = 0;

    // A character, center skill or support skill the tables lack leaves its values 0.
    static MissionMember FromMst(const Data::TypeMap::MasterData::MemberMst& member);
};

// A team as the mission rules see it: leader, support 1, support 2.
using MissionTeam = std::array<MissionMember, 3>;

}  // namespace Brevant::App::ClientData::Mission
