/*
 * Turns an event's boost text into one number per team member. The lookup takes the event's row
 * whose effect window is in force, parse() reads its text, and each boost is then matched against
 * the whole team.
 */
#include "storage/master/queries/EventEffectMstExtension.h"

#include <exception>
#include <string>

#include "foundation/data/Json.h"
#include "foundation/log/Debug.h"
#include "storage/master/queries/ScheduleWindow.h"

namespace Brevant::Data::TypeMap::MasterData {

std::vector<EventEffectMstExtension::EventEffect> EventEffectMstExtension::parse(const EventEffectMst& row) {
    try {
        return Common::Utility::Json::ListFromJson<EventEffect>(row.eventEffect);
    } catch (const std::exception& error) {
        Debug::LogError("EventEffectMst " + std::to_string(row.eventEffectMstId) + ": " + error.what());
        return {};
    }
}

std::vector<std::int32_t> EventEffectMstExtension::GetValues(const EventEffectMstTable& table,
                                                             std::int32_t eventId,
                                                             std::span<const BoostedMember> members) {
    // Sized before the lookup, so the early return without a row still gives one 0 per member.
    std::vector<std::int32_t> values(members.size(), 0);
    const auto row = table.GetSingleData([eventId](const EventEffectMst& candidate) {
        return candidate.eventId == eventId &&
               ScheduleWindow::InForceNow(candidate.eventEffectStartTime, candidate.eventEffectEndTime);
    });
    if (!row) {
        return values;
    }
    for (const EventEffect& boost : parse(*row)) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            // With the center skill at 5, boosts of level 3 (effect 10) and then level 5 (effect
            // 20) give 20; listed the other way round they give 10, so the order in the text
            // matters.
            if (members[i].MemberMstId == boost.memberId && members[i].centerSkillLevel >= boost.skillLv) {
                values[i] = boost.effect;
            }
        }
    }
    return values;
}

}  // namespace Brevant::Data::TypeMap::MasterData
