/*
 * Works out a team's percentage bonus once, while the object is built, and leaves the shared-trait
 * flags and the capped sum in its fields. The constructor first requires three different
 * characters, then takes the rates in force now and the traits that the exclusion table permits
 * for these members. A trait shared by the whole team adds its rate if it is permitted.
 */
#include "player/TeamBonus.h"

#include <algorithm>
#include <set>

#include "foundation/time/DateUtil.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::ExclusionTeamBonusMst;
using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::TeamBonusMst;

namespace {

struct TeamBonusRates {
    std::int32_t group = 10;
    std::int32_t unit = 10;
    std::int32_t grade = 10;
};

struct TeamBonusPermissions {
    bool group = true;
    bool unit = true;
    bool grade = true;
};

template <class Trait>
std::size_t distinctCount(const std::vector<Member*>& members, Trait trait) {
    std::set<std::int32_t> values;
    for (const Member* member : members) {
        values.insert(trait(*member));
    }
    return values.size();
}

// A row of id 0 sets every rate as it stands; any other row only raises the rates it gives.
TeamBonusRates ratesInForce(const Solvane::DateTime& now) {
    TeamBonusRates rates;
    const auto active = MemberMasterTables::Current().teamBonuses.GetData(
        [&now](const TeamBonusMst& row) { return row.startTime <= now && row.endTime >= now; });
    // Rows apply in the order GetData returns them, so the last active row to give a rate wins.
    // With group at 10, a row of id 5 giving 0 leaves 10, while a row of id 0 giving 0 sets 0.
    for (const TeamBonusMst* row : active) {
        const bool replaceAll = row->teamBonusMstId == 0;
        if (replaceAll || row->groupBonusRate > 0)
            rates.group = row->groupBonusRate;
        if (replaceAll || row->classBonusRate > 0)
            rates.grade = row->classBonusRate;
        if (replaceAll || row->unitBonusRate > 0)
            rates.unit = row->unitBonusRate;
    }
    return rates;
}

// One member whose row holds 0 for a trait withholds it from the whole team. Members without a row
// restrict nothing, and only the first row found for a member counts.
TeamBonusPermissions permissionsOf(const std::vector<Member*>& members) {
    TeamBonusPermissions permitted;
    const auto& exclusions = MemberMasterTables::Current().teamBonusExclusions;
    for (const Member* member : members) {
        const std::int32_t id = member->MemberId();
        const auto found =
            exclusions.GetData([id](const ExclusionTeamBonusMst& row) { return row.memberMstId == id; });
        if (found.empty()) {
            continue;
        }
        const ExclusionTeamBonusMst& row = *found.front();
        permitted.group = permitted.group && row.useGroupBonus != 0;
        permitted.unit = permitted.unit && row.useUnitBonus != 0;
        permitted.grade = permitted.grade && row.useClassBonus != 0;
    }
    return permitted;
}

}  // namespace

TeamBonus::TeamBonus(const std::vector<Member*>& members) {
    // Any other count leaves the flags false and the bonus 0.
    if (distinctCount(members, [](const Member& m) { return m.PersonalId(); }) != 3) {
        return;
    }
    const TeamBonusRates rates = ratesInForce(Common::Utility::DateUtil::Now());
    const TeamBonusPermissions permitted = permissionsOf(members);
    sameGroup = distinctCount(members, [](const Member& m) { return m.GroupId(); }) == 1;
    sameGrade = distinctCount(members, [](const Member& m) { return m.GradeId(); }) == 1;
    sameUnit = distinctCount(members, [](const Member& m) { return m.UnitId(); }) == 1;
    bonus += sameGroup && permitted.group ? rates.group : 0;
    bonus += sameGrade && permitted.grade ? rates.grade : 0;
    bonus += sameUnit && permitted.unit ? rates.unit : 0;
    // Three traits at the default 10 add up to 30 and are cut to 20.
    bonus = std::min(bonus, 20);
}

std::int32_t TeamBonus::CalcTeamBonus(std::int32_t score, std::int32_t bonus) {
    // Unsigned multiplication keeps an overflow defined, and converting back before the division
    // keeps a negative score negative. A score of 1234 at 20 gives 24680, then 246.
    const auto product = static_cast<std::uint32_t>(score) * static_cast<std::uint32_t>(bonus);
    return static_cast<std::int32_t>(product) / 100;
}

}  // namespace Brevant::App::ClientData
