#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Member.h"
#include "player/prefs/MemberFilter.h"
#include "player/prefs/MemberSort.h"
#include "player/teams/Unit.h"
#include "ui/touch/DragDiscriminator.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

// What the member list shows: every member of the master table, owned or not, either one costume per
// page or filtered and sorted ten to a page, and the page shown.
class UIMemberScrollListModel {
public:
    using Member = App::ClientData::Member;

    static constexpr std::size_t CostumeCapacity = 9;

    // One page of the costume view: members of one costume, at most nine.
    struct CostumedMember {
        std::int32_t costumeId = 0;
        std::vector<Member*> members;
    };
    // One cell's member, whether it is in the marked team and its position there (0 also outside).
    struct Pair {
        Member* member = nullptr;
        bool isUnitMember = false;
        std::int32_t positionNo = 0;
    };

    // Reads the stored filter and sort (a stored entry of another layout reads as the defaults) and the
    // player's current team.
    UIMemberScrollListModel(std::shared_ptr<App::ClientData::Prefs::MemberFilter> missionFilter, std::int32_t pageSize,
                            float enableDragAmount);
    UIMemberScrollListModel(const UIMemberScrollListModel&) = delete;
    UIMemberScrollListModel& operator=(const UIMemberScrollListModel&) = delete;

    bool IsDispCostumeIcon() const;
    bool IsScrollableLeft() const { return PageCount != 0 && CurrentPageIndex > 0; }
    bool IsScrollableRight() const { return PageCount != 0 && CurrentPageIndex < PageCount - 1; }
    bool HasLimitation() const { return MissionFilter != nullptr; }
    bool IsUseMissionFilter() const { return MissionFilter != nullptr && missionFilterUsing; }
    std::int32_t pageSizeWithoutCostumeIcon() const { return IsDispCostumeIcon() ? pageSize - 1 : pageSize; }
    void SetPageIndex(std::int32_t index);
    void AddPageIndex(std::int32_t diff) { SetPageIndex(CurrentPageIndex + diff); }
    void SetMissionFilterUse(bool flag) { missionFilterUsing = flag; }
    // The object itself is marked, not a copy.
    void SetSelectedUnit(App::ClientData::Unit* unit) { SelectedUnit = unit ? unit : &ownUnit; }

    // Rebuilds the list view's members and the page count, and goes to the start page: the first page
    // holding an owned member (page 0 when none is owned).
    void FilterSort();
    // The entries of the page shown, built anew on each call.
    std::vector<Pair> CreateCurrentPage() const;

    const std::vector<Member*>& MemberAll() const { return memberAll; }
    const std::vector<Member*>& CurrentMembers() const { return currentMembers; }
    const std::vector<CostumedMember>& CostumedMembers() const { return costumedMemberList; }

    App::ClientData::Unit* SelectedUnit = nullptr;
    App::ClientData::Prefs::MemberFilter::OR MemberFilter;
    App::PreGame::MemberSort MemberSort;
    std::shared_ptr<App::ClientData::Prefs::MemberFilter> MissionFilter;
    UI::DragDiscriminator DragDiscriminator;
    std::int32_t CurrentPageIndex = 0;
    std::int32_t currentCostumeIndex = 0;
    std::int32_t PageCount = 0;

private:
    void addCostumed(Member* member);
    Pair pairOf(Member* member) const;
    bool passes(const Member& member) const;

    App::ClientData::Unit ownUnit;
    std::vector<std::unique_ptr<Member>> notOwned;
    std::vector<Member*> memberAll;
    std::vector<CostumedMember> costumedMemberList;
    std::vector<Member*> currentMembers;
    bool missionFilterUsing = false;
    std::int32_t pageSize;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
