/*
 * Orders a draw's members for display and judges whether an open list has aged or changed. Nothing
 * is kept between calls: sortOfficial reads the current master tables, and the two checks work
 * from their arguments alone.
 */
#include "scenes/draws/SceneGachaModel.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "foundation/time/DateUtil.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Data::TypeMap::MasterData::MemberMasterTables;

// The costume and official number a member is ordered by; a member the tables lack sorts after the rest.
std::tuple<std::int32_t, std::int32_t> officialKey(const MemberMasterTables& tables, std::int32_t memberId) {
    constexpr std::int32_t last = std::numeric_limits<std::int32_t>::max();
    const auto member = tables.members.GetSingleData(memberId);
    if (!member) {
        return {last, last};
    }
    // A known member without a personal row keeps its costume and goes last only within it:
    // costume 3 gives {3, max}.
    const auto personal = tables.personals.GetSingleData(member->personalMstId);
    return {member->costumeMstId, personal ? personal->officialNo : last};
}

}  // namespace

std::vector<SceneGachaModel::MemberRecord> SceneGachaModel::sortOfficial(
    const std::vector<MemberRecord>& members) {
    const MemberMasterTables& tables = MemberMasterTables::Current();
    struct Keyed {
        MemberRecord record;
        std::tuple<std::int32_t, std::int32_t> key;
    };
    // Keys are looked up once per member, so the comparisons below need no table access.
    std::vector<Keyed> keyed;
    keyed.reserve(members.size());
    for (const MemberRecord& member : members) {
        keyed.push_back({member, officialKey(tables, member.memberId)});
    }
    // At equal rates, keys {1, 20}, {1, 7} and {max, max} come out as {1, 7}, {1, 20}, {max, max}.
    // The stable sort keeps full ties in their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.record.percent != b.record.percent) {
            return a.record.percent > b.record.percent;
        }
        return a.key < b.key;
    });
    std::vector<MemberRecord> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& entry : keyed) {
        sorted.push_back(entry.record);
    }
    return sorted;
}

bool SceneGachaModel::IsDateChanged(std::int32_t getListTime, Solvane::DateTime now) {
    // Days turn at midnight in Japan, whatever the device's zone: 23:50 and 00:10 there count as
    // different days.
    return Common::Utility::DateUtil::IsOtherJapanDay(getListTime, now);
}

bool SceneGachaModel::IsGachaUpdated(const OpenList& opened, const OpenList& fresh) {
    if (opened.gachaList.size() != fresh.gachaList.size()) {
        return true;
    }
    // With equal sizes and unique ids, looking one way is enough. Opened {1, 2} against fresh {2,
    // 3} misses 1 and is a change; against {2, 1} nothing is missing.
    return std::any_of(opened.gachaList.begin(), opened.gachaList.end(), [&fresh](const auto& draw) {
        return std::none_of(fresh.gachaList.begin(), fresh.gachaList.end(),
                            [id = draw.gachaId](const auto& now) { return now.gachaId == id; });
    });
}

}  // namespace Brevant::Scenes::Gacha
