/*
 * Gathers the owned members and, for master rows the player lacks, members built here, then cuts
 * them into pages in one of two ways. The constructor fills memberAll and the costume groups once;
 * FilterSort derives PageCount and the page index from them. CreateCurrentPage reads that state
 * and chooses between costume view and list view by the same IsDispCostumeIcon test. After a
 * change to the filter, the sort or the mission switch, FilterSort therefore has to run before the
 * next page is built, or count and contents belong to different views.
 */
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"

#include <algorithm>
#include <unordered_set>

#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

using Core::Manager::DataManager;
using Core::Manager::KvsManager;
using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::MemberMst;

UIMemberScrollListModel::UIMemberScrollListModel(std::shared_ptr<App::ClientData::Prefs::MemberFilter> missionFilter,
                                                 std::int32_t pageSize, float enableDragAmount)
    : MemberFilter(KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::MemberFilter::OR>()),
      MemberSort(KvsManager::Instance().SafeGetDataSync<App::PreGame::MemberSort>()),
      MissionFilter(std::move(missionFilter)),
      DragDiscriminator(UI::DragDiscriminator::Direction::Horizontal, enableDragAmount),
      pageSize(pageSize) {
    auto& units = DataManager::Instance().Units;
    // Current() is asked for only when a team exists; otherwise ownUnit stays as constructed.
    if (units.Count() > 0) {
        ownUnit = units.Current().Copy();
    }
    // This points into the model itself, so it is valid only as long as the model lives at the
    // same address.
    SelectedUnit = &ownUnit;

    const auto& owned = DataManager::Instance().MemberList();
    std::unordered_set<std::int32_t> ownedIds;
    // memberAll and the costume groups hold plain pointers. Owned members belong to the
    // DataManager's list, the others to notOwned.
    for (const auto& member : owned.List()) {
        memberAll.push_back(member.get());
        ownedIds.insert(member->MemberId());
    }
    const auto rows = MemberMasterTables::Current().members.GetAllList();
    for (MemberMst* row : rows) {
        if (ownedIds.contains(row->memberMstId)) {
            addCostumed(owned.FindById(row->memberMstId));
            continue;
        }
        // The aliasing constructor makes a pointer to this one row that shares ownership of the
        // whole row list, so holding it keeps the row's memory alive.
        const std::shared_ptr<MemberMst> shared(std::const_pointer_cast<void>(rows.Owner()), row);
        // Each member is allocated on its own, so the pointers handed out below stay valid when
        // notOwned grows.
        notOwned.push_back(std::make_unique<Member>(App::ClientData::MemberWraper::FromMst(shared, 1)));
        notOwned.back()->IsHave = false;
        addCostumed(notOwned.back().get());
        memberAll.push_back(notOwned.back().get());
    }
    std::stable_sort(memberAll.begin(), memberAll.end(),
                     [](const Member* a, const Member* b) { return a->MemberId() < b->MemberId(); });
    // Needs memberAll and the costume groups complete, hence last.
    FilterSort();
}

// Puts the member into the first group of its costume with room left. With ten members of one
// costume, nine fill one group and the tenth opens a second group with the same costumeId, which
// becomes a page of its own.
void UIMemberScrollListModel::addCostumed(Member* member) {
    const std::int32_t costume = member->CostumeId();
    auto group = std::find_if(costumedMemberList.begin(), costumedMemberList.end(), [costume](const auto& g) {
        return g.costumeId == costume && g.members.size() < CostumeCapacity;
    });
    if (group == costumedMemberList.end()) {
        CostumedMember fresh{costume, {}};
        fresh.members.reserve(CostumeCapacity);
        costumedMemberList.push_back(std::move(fresh));
        // push_back may have moved the groups, so the iterator is taken anew.
        group = std::prev(costumedMemberList.end());
    }
    group->members.push_back(member);
}

// The costume groups are never filtered, so their view is offered only while no filter, owned-only
// switch or mission filter narrows the list.
bool UIMemberScrollListModel::IsDispCostumeIcon() const {
    return MemberSort.CurrentSortType == App::PreGame::MemberSort::Sort::Costume && !MemberFilter.IsFiltering() &&
           !MemberFilter.IsHaveMember && !IsUseMissionFilter();
}

void UIMemberScrollListModel::SetPageIndex(std::int32_t index) {
    CurrentPageIndex = index;
    currentCostumeIndex = index;
}

bool UIMemberScrollListModel::passes(const Member& member) const {
    // IsUseMissionFilter includes the null test, so MissionFilter is dereferenced only when there
    // is one.
    return MemberFilter.IsOk(member) && (!IsUseMissionFilter() || MissionFilter->IsOk(member));
}

void UIMemberScrollListModel::FilterSort() {
    if (IsDispCostumeIcon()) {
        PageCount = static_cast<std::int32_t>(costumedMemberList.size());
        const auto first = std::find_if(costumedMemberList.begin(), costumedMemberList.end(), [](const auto& g) {
            return std::any_of(g.members.begin(), g.members.end(), [](const Member* m) { return m->IsHave; });
        });
        SetPageIndex(first == costumedMemberList.end()
                         ? 0
                         : static_cast<std::int32_t>(std::distance(costumedMemberList.begin(), first)));
        return;
    }
    std::vector<Member*> kept;
    for (Member* member : memberAll) {
        if (passes(*member)) {
            kept.push_back(member);
        }
    }
    currentMembers = MemberSort.SortMembers(kept);
    const auto count = static_cast<std::int32_t>(currentMembers.size());
    // Rounds up: 23 members at ten to a page give 2 + 1 = 3 pages, 20 give 2, and none give 0.
    PageCount = count / pageSize + (count % pageSize != 0 ? 1 : 0);
    const auto firstOwned =
        std::find_if(currentMembers.begin(), currentMembers.end(), [](const Member* m) { return m->IsHave; });
    // Integer division turns a position into its page: a first owned member at position 23 is on
    // page 2, counted from 0.
    SetPageIndex(firstOwned == currentMembers.end()
                     ? 0
                     : static_cast<std::int32_t>(std::distance(currentMembers.begin(), firstOwned)) / pageSize);
}

UIMemberScrollListModel::Pair UIMemberScrollListModel::pairOf(Member* member) const {
    Pair pair{member, false, 0};
    for (std::size_t slot = 0; slot < SelectedUnit->Members.size(); ++slot) {
        // An empty slot marks nobody.
        const Member* inTeam = SelectedUnit->Members[slot];
        // Compared by id, not by pointer, so a team entry matches even when it is a different
        // object for the same member.
        if (inTeam && inTeam->MemberId() == member->MemberId()) {
            pair.isUnitMember = true;
            pair.positionNo = static_cast<std::int32_t>(slot);
            break;
        }
    }
    return pair;
}

std::vector<UIMemberScrollListModel::Pair> UIMemberScrollListModel::CreateCurrentPage() const {
    std::vector<Pair> page;
    if (IsDispCostumeIcon()) {
        if (costumedMemberList.empty()) {
            return page;
        }
        // Descending or ascending is done by mirroring the index, not by reordering the groups:
        // with 12 pages and Lower, index 3 shows group 12 - 1 - 3 = 8.
        const std::int32_t index = MemberSort.CurrentSortOrder == App::PreGame::MemberSort::Order::Lower
                                       ? PageCount - 1 - currentCostumeIndex
                                       : currentCostumeIndex;
        if (index < 0 || index >= PageCount) {
            return page;
        }
        // Sorts a copy, so the stored group keeps its order.
        std::vector<Member*> members = costumedMemberList[static_cast<std::size_t>(index)].members;
        std::stable_sort(members.begin(), members.end(),
                         [](const Member* a, const Member* b) { return a->OfficialNo() < b->OfficialNo(); });
        for (Member* member : members) {
            page.push_back(pairOf(member));
        }
        return page;
    }
    const auto begin = static_cast<std::size_t>(CurrentPageIndex) * static_cast<std::size_t>(pageSize);
    // The last page may be short: with 23 members, page 2 runs from 20 to 23. With no members the
    // range is empty, and so is the page.
    const auto end = std::min(currentMembers.size(), begin + static_cast<std::size_t>(pageSize));
    for (std::size_t i = begin; i < end; ++i) {
        page.push_back(pairOf(currentMembers[i]));
    }
    return page;
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
