#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::App::PreGame {

// The order of the member lists of team editing, kept across restarts. The caller saves it after a
// change.
class MemberSort : public Common::Utility::StoredValueBase {
public:
    enum class Sort : std::int32_t { Costume = 0, Level = 1, Score = 2, ActiveSkillLevel = 3 };
    enum class Order : std::int32_t { Upper = 0, Lower = 1 };

    void SetDefault() {
        CurrentSortType = Sort::Costume;
        CurrentSortOrder = Order::Upper;
    }
    void OnClickCostume() { CurrentSortType = Sort::Costume; }
    void OnClickLevel() { CurrentSortType = Sort::Level; }
    void OnClickScore() { CurrentSortType = Sort::Score; }
    void OnClickSkillLv() { CurrentSortType = Sort::ActiveSkillLevel; }
    void OnClickUpperOrder() { CurrentSortOrder = Order::Upper; }
    void OnClickLowerOrder() { CurrentSortOrder = Order::Lower; }

    // A new list in the chosen order; members of equal keys keep their order in the given list.
    std::vector<ClientData::Member*> SortMembers(const std::vector<ClientData::Member*>& members) const;

    Sort CurrentSortType = Sort::Costume;
    Order CurrentSortOrder = Order::Upper;

    SOLVANE_RECORD(MemberSort, CurrentSortType, CurrentSortOrder)
    SOLVANE_STORED_KEY(MemberSort, "Brevant.App.PreGame.MemberSort")
};

}  // namespace Brevant::App::PreGame
