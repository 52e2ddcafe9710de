/*
 * Picks, orders and marks user cards for a card screen. The filter kinds sit in a list behind a
 * shared pointer and are edited in place, so a SortSave holding the same pointer sees each toggle.
 * Filtering and sorting return new lists of the same cards, while ApplyDeckEquipStatus writes its
 * flags onto the card objects themselves. The score order and the personal-fit kind use the
 * current member as it is set at the time of the call.
 */
#include "player/cardsort/SortFilter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "player/Member.h"

namespace Brevant::Common::Utility::CardSorting {

using App::ClientData::UserCard;

namespace {
namespace CardSortRules {

// Rests on the enum's order: the passive kinds have to stay together between these two ends.
// ClearSkillFilter uses the same test to choose what it erases.
bool isPassiveSkillKind(FilterType kind) {
    return kind >= FilterType::PassiveSkillScore && kind <= FilterType::PassiveSkillNone;
}

// The passive-skill effect each passive kind names.
std::int32_t passiveEffectOf(FilterType kind) {
    switch (kind) {
        case FilterType::PassiveSkillScore:
            return 1;
        case FilterType::PassiveSkillGold:
            return 2;
        case FilterType::PassiveSkillRemainTime:
            return 3;
        case FilterType::PassiveSkillSkillGauge:
            return 4;
        default:
            // PassiveSkillNone would land here too, but hides() deals with that kind before it
            // asks for an effect.
            return 5;
    }
}

// A card without a master has type 0, which the Sozai filter hides.
std::int32_t cardTypeOf(const UserCard& card) {
    return card.cardMst ? card.cardMst->cardType : 0;
}

std::int32_t minRarityOf(const UserCard& card) {
    return card.cardMst ? card.cardMst->minRarity : 0;
}

// The date key runs opposite to the others: its ascending order lists the newest card first.
bool isDescending(SortType sort, SortOrder order) {
    // With GetDate and Asc this is true, so ids 5 and 9 come out as 9, 5; with Level and Asc it is
    // false, so levels 5 and 9 stay 5, 9.
    return sort == SortType::GetDate ? order == SortOrder::Asc : order == SortOrder::Desc;
}

// What the sort moves about in place of the cards; index leads back to the card in the given list.
// The key is a double so that one comparison serves ids, levels, rarities and scores.
struct SortEntry {
    double key;
    std::int64_t cardMstId;
    std::size_t index;
};

}  // namespace CardSortRules
}  // namespace

// Neither this nor AddFilter enters a kind that is already there, so erasing the first match is
// enough to switch off a kind they added.
void SortFilter::ChangeFilter(FilterType value) {
    const auto found = std::find(filterList->begin(), filterList->end(), value);
    if (found != filterList->end()) {
        filterList->erase(found);
    } else {
        filterList->push_back(value);
    }
}

void SortFilter::AddFilter(FilterType value) {
    if (std::find(filterList->begin(), filterList->end(), value) == filterList->end()) {
        filterList->push_back(value);
    }
}

void SortFilter::RemoveFilter(FilterType value) {
    const auto found = std::find(filterList->begin(), filterList->end(), value);
    if (found != filterList->end()) {
        filterList->erase(found);
    }
}

void SortFilter::ClearSkillFilter() {
    // Erases in place instead of putting a new list behind the pointer, which would cut off a save
    // that shares it.
    std::erase_if(*filterList, CardSortRules::isPassiveSkillKind);
}

void SortFilter::AddUserCard(const UserCardList& cards) {
    // Duplicates are kept: a card added twice has two entries and needs removing twice.
    currentUnitsCardList.insert(currentUnitsCardList.end(), cards.begin(), cards.end());
}

void SortFilter::RemoveUserCard(const UserCardList& cards) {
    for (const auto& card : cards) {
        // The match is on the list's pointer, not on the card's id, and a card that is not in the
        // list is passed over.
        const auto found = std::find(currentUnitsCardList.begin(), currentUnitsCardList.end(), card);
        if (found != currentUnitsCardList.end()) {
            currentUnitsCardList.erase(found);
        }
    }
}

// Filtering keeps the order it is given, so hiding first and sorting what is left gives the order of
// sorting first, with fewer cards to sort.
SortFilter::UserCardList SortFilter::GetSortFilterData(const UserCardList& cards) const {
    return GetSortData(GetFilterData(cards));
}

// One stable sort on the key, then the master id, over the given order: the same order as sorting by
// master id and then by the key, with the key (the fit score among them) worked out once per card.
SortFilter::UserCardList SortFilter::GetSortData(const UserCardList& cards) const {
    using CardSortRules::SortEntry;
    std::vector<SortEntry> entries;
    entries.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const UserCard& card = *cards[i];
        // Stays 0 for every card if the sort kind matches no case, which leaves the order to the
        // master id.
        double key = 0;
        switch (sort) {
            case SortType::GetDate:
                // The id stands in for the date: a higher one counts as newer.
                key = card.userCardId;
                break;
            case SortType::Level:
                key = card.level;
                break;
            case SortType::Rare:
                key = card.rare;
                break;
            case SortType::Score:
                key = card.CalcPersonalFitScore(currentMember);
                break;
        }
        entries.push_back({key, card.cardMstId, i});
    }
    const bool descending = CardSortRules::isDescending(sort, sortOrder);
    std::stable_sort(entries.begin(), entries.end(), [descending](const SortEntry& a, const SortEntry& b) {
        if (a.key != b.key) {
            return descending ? a.key > b.key : a.key < b.key;
        }
        // Ties go by ascending master id in both directions. Descending levels 10 (master 7), 10
        // (master 3) and 20 (master 9) give masters 9, 3, 7; entries equal in both keep their
        // given order.
        return a.cardMstId < b.cardMstId;
    });
    UserCardList sorted;
    sorted.reserve(cards.size());
    for (const SortEntry& entry : entries) {
        sorted.push_back(cards[entry.index]);
    }
    return sorted;
}

SortFilter::UserCardList SortFilter::GetFilterData(const UserCardList& cards) const {
    if (filterList->empty()) {
        return cards;
    }
    UserCardList shown;
    shown.reserve(cards.size());
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(shown),
                 [this](const auto& card) { return !hides(*card); });
    return shown;
}

// The rarity and passive-skill kinds name the cards they hide; the other kinds name the cards they
// keep, so they hide every other card.
bool SortFilter::hides(const UserCard& card) const {
    for (const FilterType kind : *filterList) {
        bool hidden = false;
        if (kind <= FilterType::Rare7) {
            // The rarity kinds open the enum, counting from 0, so the kind of value 2 hides rarity
            // 3.
            hidden = card.rare == static_cast<std::int32_t>(kind) + 1;
        } else if (kind == FilterType::PassiveSkillNone) {
            // Has to come before the range test below, which is true for this kind as well and
            // would compare effects instead.
            hidden = card.cardPassiveSkillMst == nullptr;
        } else if (CardSortRules::isPassiveSkillKind(kind)) {
            // A card without a passive skill passes every effect kind; only PassiveSkillNone hides
            // it.
            hidden = card.cardPassiveSkillMst != nullptr &&
                     card.cardPassiveSkillMst->effectType == CardSortRules::passiveEffectOf(kind);
        } else {
            switch (kind) {
                case FilterType::Level1:
                    hidden = card.level != 1;
                    break;
                case FilterType::Sozai:
                    hidden = CardSortRules::cardTypeOf(card) != 1 && CardSortRules::cardTypeOf(card) != 2;
                    break;
                case FilterType::SpecialSkill:
                    hidden = card.cardSpecialSkillMst == nullptr;
                    break;
                case FilterType::NoEvolution:
                    hidden = card.rare == CardSortRules::minRarityOf(card);
                    break;
                case FilterType::Evolution:
                    hidden = card.rare > CardSortRules::minRarityOf(card);
                    break;
                default:
                    // Takes whatever kind has no branch of its own, and keeps the cards that fit
                    // the current member.
                    hidden = !card.IsPersonalFit(currentMember);
                    break;
            }
        }
        // One hiding kind is enough, so a shown card has passed every chosen kind.
        if (hidden) {
            return true;
        }
    }
    return false;
}

SortFilter::UserCardList SortFilter::ApplyDeckEquipStatus(const UserCardList& cards) const {
    std::vector<std::int32_t> baseIds;
    std::vector<std::int32_t> setIds;
    // Two separate lists, because selection is barred by card base but the set mark goes by the
    // single card. With user card 10 of base 5 in the team, cards 10 and 11 of base 5 both become
    // unselectable, and only 10 is marked as set.
    for (const auto& card : currentUnitsCardList) {
        baseIds.push_back(card->cardMst ? card->cardMst->cardBaseId : 0);
        setIds.push_back(card->userCardId);
    }
    const auto holds = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    UserCardList marked;
    marked.reserve(cards.size());
    for (const auto& card : cards) {
        // Both flags are assigned on every call, so marks from an earlier team do not linger.
        // Cards without a master share base 0: one in the team makes all of them unselectable.
        card->IsCanSelect = !holds(baseIds, card->cardMst ? card->cardMst->cardBaseId : 0);
        card->IsDeckSet = holds(setIds, card->userCardId);
        marked.push_back(card);
    }
    return marked;
}

std::unique_ptr<SortSave> SortFilter::GetSortFilterSave() {
    return makeSave<SortSave>();
}

void SortFilter::ApplySortStatus(SortSave& data) {
    sort = data.sort;
    sortOrder = data.sortOrder;
    // Lets go of the list held until now. A save made earlier from this filter keeps that old list
    // and no longer follows its toggles.
    filterList = data.SharedFilterList();
}

}  // namespace Brevant::Common::Utility::CardSorting
