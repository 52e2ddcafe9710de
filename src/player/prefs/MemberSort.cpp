#include "player/prefs/MemberSort.h"

#include <algorithm>
#include <tuple>

#include "player/Member.h"

namespace Brevant::App::PreGame {

namespace {
namespace MemberSortKeys {

using ClientData::Member;

// Each member's keys are read once: they go through the member's source and its master rows, which a
// comparison would otherwise repeat for every pair it looks at.
struct Keyed {
    std::int64_t first, second, third;
    Member* member;
};

std::int64_t primaryOf(const Member& member, MemberSort::Sort sort) {
    switch (sort) {
        case MemberSort::Sort::Level:
            return member.Growth().Level;
        case MemberSort::Sort::Score:
            return member.CurrentScore();
        case MemberSort::Sort::ActiveSkillLevel:
            return member.Source()->CenterSkillLevel();
        default:
            return member.CostumeId();
    }
}

// The chosen key first (high to low for Upper, except that costumes run low to high), then the costume
// (for the sorts by a value), then the character's official number.
Keyed keyOf(Member* member, MemberSort::Sort sort, MemberSort::Order order) {
    const bool byCostume = sort != MemberSort::Sort::Level && sort != MemberSort::Sort::Score &&
                           sort != MemberSort::Sort::ActiveSkillLevel;
    const bool upper = order == MemberSort::Order::Upper;
    const std::int64_t value = primaryOf(*member, sort);
    const std::int64_t first = byCostume == upper ? value : -value;
    const std::int64_t second = byCostume ? 0 : member->CostumeId();
    return {first, second, member->OfficialNo(), member};
}

}  // namespace MemberSortKeys
}  // namespace

std::vector<ClientData::Member*> MemberSort::SortMembers(
    const std::vector<ClientData::Member*>& members) const {
    using namespace MemberSortKeys;
    std::vector<Keyed> keyed;
    keyed.reserve(members.size());
    for (ClientData::Member* member : members) {
        keyed.push_back(keyOf(member, CurrentSortType, CurrentSortOrder));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.first, a.second, a.third) < std::tie(b.first, b.second, b.third);
    });
    std::vector<ClientData::Member*> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& entry : keyed) {
        sorted.push_back(entry.member);
    }
    return sorted;
}

}  // namespace Brevant::App::PreGame
