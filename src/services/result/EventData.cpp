/*
 * Tells the bonuses apart by their place in member alone. The getters return copies, so
 * FormatMember has to run first for those copies to carry member ids.
 */
#include "services/result/EventData.h"

#include <algorithm>
#include <cstddef>

namespace Brevant::Data::TypeMap::GameResult {
namespace {

// The helper's entry follows the team's three.
constexpr std::size_t HelperBonusEntry = 3;

bool bonusGivesEffect(const EventData::Bonus& bonus) {
    return bonus.effect >= 1;
}

}  // namespace

void EventData::FormatMember(const std::array<std::int32_t, 4>& memberMstIds) {
    // The shorter length wins, so a short or empty answer is never written past its end.
    const std::size_t named = std::min(member.size(), memberMstIds.size());
    for (std::size_t i = 0; i < named; ++i) {
        member[i].memberMstId = memberMstIds[i];
    }
}

std::vector<EventData::Bonus> EventData::GetMemberBonus() const {
    std::vector<Bonus> bonuses;
    // The last entry is the helper's and is left out: four entries give a team of three.
    const std::size_t team = member.empty() ? 0 : member.size() - 1;
    std::copy_if(member.begin(), member.begin() + static_cast<std::ptrdiff_t>(team),
                 std::back_inserter(bonuses), bonusGivesEffect);
    return bonuses;
}

std::optional<EventData::Bonus> EventData::GetHelperBonus() const {
    if (member.size() > HelperBonusEntry && bonusGivesEffect(member[HelperBonusEntry])) {
        return member[HelperBonusEntry];
    }
    return std::nullopt;
}

}  // namespace Brevant::Data::TypeMap::GameResult
