#pragma once

#include <memory>

#include "foundation/records/StoredValueBase.h"
#include "player/cards/UserCard.h"
#include "player/cardsort/CardSortKinds.h"
#include "player/cardsort/SortSave.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::Common::Utility::CardSorting {

// One card screen's choice of order and filter, and the cards of the edited team whose copies cannot be
// equipped again. It is kept through its screen's save class, never stored itself.
class SortFilter : public StoredValueBase {
public:
    using SortType = CardSorting::SortType;
    using SortOrder = CardSorting::SortOrder;
    using FilterType = CardSorting::FilterType;
    using UserCardList = App::ClientData::UserCardList;

    void SetSort(SortType value) { sort = value; }
    SortType GetSortType() const { return sort; }
    void SetSortOrder(SortOrder value) { sortOrder = value; }
    SortOrder GetSortOrder() const { return sortOrder; }

    void ChangeFilter(FilterType value);
    void AddFilter(FilterType value);
    void RemoveFilter(FilterType value);
    void ClearFilter() { filterList->clear(); }
    // The passive-skill kinds only.
    void ClearSkillFilter();
    const FilterList& GetFilterList() const { return *filterList; }

    void AddUserCard(const UserCardList& cards);
    // Each given card once.
    void RemoveUserCard(const UserCardList& cards);
    void ClearUserCard() { currentUnitsCardList.clear(); }
    const UserCardList& CurrentUnitsCardList() const { return currentUnitsCardList; }
    void SetCurrentMember(const App::ClientData::Member* member) { currentMember = member; }

    // The cards in the chosen order, then without the ones the filter kinds hide.
    UserCardList GetSortFilterData(const UserCardList& cards) const;
    UserCardList GetSortData(const UserCardList& cards) const;
    UserCardList GetFilterData(const UserCardList& cards) const;
    // The same cards, each copy of a card base set in the edited team unselectable and the set cards
    // themselves marked.
    UserCardList ApplyDeckEquipStatus(const UserCardList& cards) const;

    // A save of this screen's class sharing this filter's list.
    virtual std::unique_ptr<SortSave> GetSortFilterSave();
    void ApplySortStatus(SortSave& data);

protected:
    template <class Save>
    std::unique_ptr<SortSave> makeSave() {
        return std::make_unique<Save>(sort, sortOrder, filterList);
    }

private:
    bool hides(const App::ClientData::UserCard& card) const;

    SortType sort = SortType::GetDate;
    SortOrder sortOrder = SortOrder::Asc;
    std::shared_ptr<FilterList> filterList = std::make_shared<FilterList>();
    const App::ClientData::Member* currentMember = nullptr;
    UserCardList currentUnitsCardList;
};

}  // namespace Brevant::Common::Utility::CardSorting
