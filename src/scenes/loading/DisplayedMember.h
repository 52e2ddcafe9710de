#pragma once

#include <cstdint>

#include "foundation/defines/GameDefine.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Scenes::Loading {

// The member the next loading screen centres its profile cards on, and whose voice calls the title.
// A record never stored names no member (memberId 0) and the first character.
class DisplayedMember : public Common::Utility::StoredValueBase {
public:
    using Personal = Define::GameDefine::Personal;

    DisplayedMember() = default;
    // The member id of a costume is the costume's digits followed by the character's: 20001 and 201
    // make 20001201.
    DisplayedMember(std::int32_t costumeId, Personal personal, std::int32_t group, std::int32_t unit);

    std::int32_t memberId = 0;
    Personal personal = Personal::Sorvi;
    std::int32_t groupId = 0;
    std::int32_t unitId = 0;

    SOLVANE_RECORD(DisplayedMember, memberId, personal, groupId, unitId)
    SOLVANE_STORED_KEY(DisplayedMember, "Brevant.Scenes.Loading.LoadingProfileLogic+DisplayedMember")
};

}  // namespace Brevant::Scenes::Loading
