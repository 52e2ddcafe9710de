#pragma once

#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// The member draw screen's reckonings over the open list: the order members are listed in, whether a
// list fetched earlier belongs to another day, and whether a fresh list changed the set of draws.
class SceneGachaModel {
public:
    using MemberRecord = Data::Record::Gacha::MemberListDataRecord;
    using OpenList = Data::Record::Gacha::GachaGetGachaOpenListDataRecord;

    // Highest rate first; equal rates by the member's costume, then by the character's official number.
    // Members the master tables lack go last among their rate.
    static std::vector<MemberRecord> sortOfficial(const std::vector<MemberRecord>& members);
    // Whether the list fetched at `getListTime` (Unix seconds) lies on another calendar day than `now`,
    // the year included: a list kept a whole year is no list of today.
    static bool IsDateChanged(std::int32_t getListTime, Solvane::DateTime now);
    // Whether `fresh` holds another number of draws than `opened`, or lacks one of its draws; contents
    // changed under the same ids, and a new order, are no change.
    static bool IsGachaUpdated(const OpenList& opened, const OpenList& fresh);
};

}  // namespace Brevant::Scenes::Gacha
