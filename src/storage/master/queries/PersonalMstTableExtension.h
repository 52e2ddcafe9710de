/*
 * Filters the character table by a moment or by a group, holding no state: the window test is
 * separate, so the random-pick query is just that test run on each row.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The characters' random-pick windows and groups. A zero end of a window leaves that end open.
class PersonalMstTableExtension {
public:
    static bool IsWithinTheTerm(const PersonalMst& row, Solvane::DateTime at) {
        const Solvane::DateTime open;
        if (row.randomSelectStartTime != open && at < row.randomSelectStartTime) {
            return false;
        }
        // Both ends are inclusive, so a row whose end equals the given time still counts.
        return row.randomSelectEndTime == open || at <= row.randomSelectEndTime;
    }
    static PersonalMstTable::List GetRandomMemberList(const PersonalMstTable& table, Solvane::DateTime at) {
        return table.GetData([at](const PersonalMst& row) { return IsWithinTheTerm(row, at); });
    }
    static PersonalMstTable::List GetByGroup(const PersonalMstTable& table, std::int32_t groupId) {
        const PersonalMstTable::List found =
            table.GetData([groupId](const PersonalMst& row) { return row.groupId == groupId; });
        // Only the row pointers are copied and sorted by id; the new list takes over the owner of
        // the found one, as it points at the same rows.
        std::vector<PersonalMst*> sorted(found.begin(), found.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const PersonalMst* a, const PersonalMst* b) {
            return a->personalMstId < b->personalMstId;
        });
        return PersonalMstTable::List(found.Owner(), std::move(sorted));
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
