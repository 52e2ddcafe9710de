#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/records/Record.h"
#include "storage/master/EventMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The event boosts of a team: a member listed in the event's boosts scores more once its center skill
// has reached the listed level.
class EventEffectMstExtension {
public:
    // One boost of an event's eventEffect text.
    struct EventEffect {
        std::int32_t memberId = 0;
        std::int32_t skillLv = 0;
        std::int32_t effect = 0;
        std::int32_t icon = 0;
        bool isPickup = false;
        SOLVANE_RECORD(EventEffect, memberId, skillLv, effect, icon, isPickup)
    };
    // What the boosts ask of a team member.
    struct BoostedMember {
        std::int32_t MemberMstId = 0;
        std::int32_t centerSkillLevel = 0;
    };

    // A text that is no JSON list gives no boosts and an error in the log, so that a bad row costs the
    // bonus and never the play.
    static std::vector<EventEffect> parse(const EventEffectMst& row);
    // One value per member, in the order given; 0 where no boost applies. A later boost of the same
    // member overrides an earlier one.
    static std::vector<std::int32_t> GetValues(const EventEffectMstTable& table, std::int32_t eventId,
                                               std::span<const BoostedMember> members);
};

}  // namespace Brevant::Data::TypeMap::MasterData
