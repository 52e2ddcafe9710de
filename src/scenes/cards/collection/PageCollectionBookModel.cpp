/*
 * Builds the collection book's data from one server record plus the card tables. Init indexes the
 * tables, then derives the collected list and the one-row-per-base catalogue from those indexes.
 * The category rows and tiles are computed on request by comparing the two lists. A card may be
 * collected as a version other than its catalogue row, so matching goes through the card base id.
 * The filter is held as shared state: it affects results when the all-cards flag is passed, and
 * changing it needs no rebuild.
 */
#include "scenes/cards/collection/PageCollectionBookModel.h"

#include <algorithm>
#include <unordered_set>

#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::BrightwingShop {

using Data::TypeMap::MasterData::CardCategoryMstTable;
using Data::TypeMap::MasterData::CardMasterTables;

// Safe to run again on the same model, since the lists are emptied or replaced. CategoryList stays
// empty until GetBigCategoryList reads it.
void PageCollectionBookModel::Init(const CollectionBookDataRes& res) {
    CardMstList.clear();
    AllCardMstList.clear();
    CategoryList.clear();
    CollectionRewardMasterData.reset();
    MemberFilter = Core::Manager::KvsManager::Instance().SafeGetDataSync<CardFilter>();
    CollectionBookData = res;
    // The indexes come first: the collected list looks cards up by id and base, and the catalogue
    // walks `cards` and the base index.
    indexCards();
    makeFavorites();
    makeMasterIdList();
    makeMasterCardList();
}

void PageCollectionBookModel::indexCards() {
    CardMasterTables& tables = CardMasterTables::Current();
    // The id and base indexes, and later the catalogue lists, hold plain pointers to these rows,
    // so replacing `cards` means rebuilding all of them, as Init does.
    cards = tables.cards.GetAllList();
    cardById.clear();
    cardsByBase.clear();
    personalsById.clear();
    for (const CardMst* row : cards) {
        // try_emplace keeps the first row when an id repeats, while the base index below takes the
        // repeated row as well.
        cardById.try_emplace(row->cardMstId, row);
        cardsByBase[row->cardBaseId].push_back(row);
    }
    tables.personals.ForEach([this](const CardPersonalMst& row) { personalsById[row.cardPersonalId].push_back(row); });
}

const PageCollectionBookModel::CardMst* PageCollectionBookModel::FindCard(std::int64_t cardMstId) const {
    const auto found = cardById.find(cardMstId);
    return found == cardById.end() ? nullptr : found->second;
}

const std::vector<PageCollectionBookModel::CardPersonalMst>& PageCollectionBookModel::PersonalsOf(
    std::int32_t cardPersonalId) const {
    // Static, so the reference returned for an unknown character id stays valid. A reference to a
    // found list lasts until the index is next rebuilt.
    static const std::vector<CardPersonalMst> none;
    const auto found = personalsById.find(cardPersonalId);
    return found == personalsById.end() ? none : found->second;
}

void PageCollectionBookModel::makeFavorites() {
    // Only a full set of slots is taken; a slot of card 0 is empty.
    const auto& favorites = CollectionBookData.getCollectionBookList.favoriteCardList;
    // A new vector for each record: whoever still holds the previous shared list keeps it
    // unchanged. The slots start as default entries, which is what remains when the record's count
    // differs from MaxRegister.
    FavoriteDataList = std::make_shared<std::vector<FavoriteCardData>>(
        static_cast<std::size_t>(FavoriteCardData::MaxRegister));
    if (favorites.size() != FavoriteDataList->size()) {
        return;
    }
    for (std::size_t slot = 0; slot < favorites.size(); ++slot) {
        if (favorites[slot].cardMstId != 0) {
            (*FavoriteDataList)[slot] = favorites[slot];
        }
    }
}

void PageCollectionBookModel::makeMasterIdList() {
    CardDataList.clear();
    for (const std::int64_t id : CollectionBookData.getCollectionBookList.cardMstIdList) {
        const CardMst* row = FindCard(id);
        // An id with no card row is dropped here, so CardDataList holds ids known to the card
        // table.
        if (row == nullptr) {
            continue;
        }
        // A card at its highest rarity stands for the lower versions listed before it.
        if (row->rarity == row->maxRarity) {
            // With versions 10 (rarity 3) and 11 (rarity 4, the highest) of one base, the ids 10,
            // 11 end as just 11. The ids 11, 10 keep both, because the search covers what has been
            // added so far.
            for (const CardMst* version : cardsByBase[row->cardBaseId]) {
                if (version->rarity >= row->rarity) {
                    continue;
                }
                const auto lower = std::find_if(CardDataList.begin(), CardDataList.end(),
                                                [version](const CardData& d) { return d.MasterId == version->cardMstId; });
                if (lower != CardDataList.end()) {
                    CardDataList.erase(lower);
                }
            }
        }
        CardDataList.push_back(CardData{id, PersonalsOf(row->cardPersonalId)});
    }
}

void PageCollectionBookModel::makeMasterCardList() {
    for (const CardMst* row : cards) {
        // The first table row of a base represents it in the catalogue, whatever its rarity.
        // Comparing pointers rather than ids gives exactly one entry per base.
        if (cardsByBase[row->cardBaseId].front() == row) {
            CardMstList.push_back(row);
        }
    }
    // CardMstList keeps table order for the category view; the copy is sorted for the all-cards
    // view: highest maxRarity first, then lower character id, then lower card id. A maxRarity 5
    // card of character 9 thus precedes a maxRarity 4 card of character 2.
    AllCardMstList = CardMstList;
    std::stable_sort(AllCardMstList.begin(), AllCardMstList.end(), [](const CardMst* a, const CardMst* b) {
        if (a->maxRarity != b->maxRarity) {
            return a->maxRarity > b->maxRarity;
        }
        if (a->cardPersonalId != b->cardPersonalId) {
            return a->cardPersonalId < b->cardPersonalId;
        }
        return a->cardMstId < b->cardMstId;
    });
}

// A null `categorySmall` counts the whole big category. The category is read from the catalogue
// row, not from the version collected, so the result can't exceed the total that the callers count
// over the same rows.
std::int32_t PageCollectionBookModel::collectedBases(std::int32_t categoryBig,
                                                     const std::int32_t* categorySmall) const {
    // A catalogue base counts once, whichever of its versions were collected and however often.
    std::unordered_set<std::int32_t> collected;
    for (const CardData& data : CardDataList) {
        if (const CardMst* row = FindCard(data.MasterId)) {
            collected.insert(row->cardBaseId);
        }
    }
    std::int32_t count = 0;
    for (const CardMst* row : CardMstList) {
        if (row->categoryBig == categoryBig && (categorySmall == nullptr || row->categorySmall == *categorySmall) &&
            collected.contains(row->cardBaseId)) {
            ++count;
        }
    }
    return count;
}

std::vector<PageCollectionBookModel::BigCategory> PageCollectionBookModel::GetBigCategoryList() {
    // Refilled before the loop because makeMiniCategoryList reads this same list for the mini
    // rows.
    CategoryList.clear();
    Core::Manager::MasterDBManager::Instance().Get<CardCategoryMstTable>().ForEach(
        [this](const CardCategoryMst& row) { CategoryList.push_back(row); });
    std::vector<BigCategory> list;
    std::unordered_set<std::int32_t> met;
    for (const CardCategoryMst& category : CategoryList) {
        // The first row with a big code supplies the title; later rows with that code matter just
        // for their mini categories.
        if (!met.insert(category.categoryBig).second) {
            continue;
        }
        const auto total = std::count_if(CardMstList.begin(), CardMstList.end(), [&category](const CardMst* row) {
            return row->categoryBig == category.categoryBig;
        });
        if (total == 0) {
            continue;
        }
        BigCategory big;
        big.CategoryName = category.title;
        big.CategoryBigId = category.categoryBig;
        big.Num = collectedBases(category.categoryBig, nullptr);
        big.Max = static_cast<std::int32_t>(total);
        big.listDataMiniCategory = makeMiniCategoryList(category.categoryBig);
        list.push_back(std::move(big));
    }
    return list;
}

std::vector<PageCollectionBookModel::MiniCategory> PageCollectionBookModel::makeMiniCategoryList(
    std::int32_t categoryBig) const {
    std::vector<MiniCategory> list;
    std::unordered_set<std::int32_t> met;
    for (const CardCategoryMst& category : CategoryList) {
        // The order of the tests matters: a small code is marked as met only under the wanted big
        // code, so the same small code under another big category doesn't hide it. Cards under
        // code 99 get no mini row but still count in the big one: 5 cards in small 1 and 2 in
        // small 99 give a big Max of 7 and one mini row with Max 5.
        if (category.categoryBig != categoryBig || !met.insert(category.categorySmall).second ||
            category.categorySmall == notCategoryScall) {
            continue;
        }
        const std::int32_t small = category.categorySmall;
        const auto total = std::count_if(CardMstList.begin(), CardMstList.end(), [categoryBig, small](const CardMst* row) {
            return row->categoryBig == categoryBig && row->categorySmall == small;
        });
        if (total == 0) {
            continue;
        }
        list.push_back(MiniCategory{category.title, collectedBases(categoryBig, &small), static_cast<std::int32_t>(total),
                                    small, categoryBig});
    }
    return list;
}

std::vector<std::int64_t> PageCollectionBookModel::MakeCardList(bool allCards) const {
    std::vector<std::int64_t> ids;
    for (const CardData& data : CardDataList) {
        // Outside the all-cards view the filter isn't consulted at all.
        if (!allCards || MemberFilter.IsCardMatch(data.CardPersonalList)) {
            ids.push_back(data.MasterId);
        }
    }
    return ids;
}

void PageCollectionBookModel::SetFilter(const CardFilter* filter) {
    if (filter != nullptr) {
        // Changes the model's copy alone; the next Init loads the stored filter over it.
        MemberFilter = *filter;
    }
}

// In the all-cards view, a collected card that fails the filter is missing from this set, so
// tileOf treats it as not collected.
std::unordered_set<std::int64_t> PageCollectionBookModel::ownedIds(bool allCards) const {
    const std::vector<std::int64_t> ids = MakeCardList(allCards);
    return {ids.begin(), ids.end()};
}

std::optional<PageCollectionBookModel::CardTile> PageCollectionBookModel::tileOf(
    const CardMst& row, bool allCards, const std::unordered_set<std::int64_t>& owned) const {
    const auto& personals = PersonalsOf(row.cardPersonalId);
    // The one case that gives no tile. A card without character rows can't match exactly, so it is
    // dropped too.
    if (allCards && MemberFilter.IsAndFilterCard && (personals.empty() || !MemberFilter.IsCardMatch(personals))) {
        return std::nullopt;
    }
    CardTile tile{row.cardMstId, false};
    const auto versions = cardsByBase.find(row.cardBaseId);
    if (!owned.empty() && versions != cardsByBase.end()) {
        // Versions are tried in table order, so the first owned one wins: with versions 10, 11, 12
        // and owned ids 11 and 12, the tile shows 11. With none owned it stays on the catalogue
        // row's id, marked as not had.
        const auto collected = std::find_if(versions->second.begin(), versions->second.end(),
                                            [&owned](const CardMst* version) { return owned.contains(version->cardMstId); });
        if (collected != versions->second.end()) {
            tile = CardTile{(*collected)->cardMstId, true};
        }
    }
    return tile;
}

std::optional<PageCollectionBookModel::CardTile> PageCollectionBookModel::CreateClassData(const CardMst& row,
                                                                                         bool allCards) const {
    // Builds the owned set anew on each call. For many rows, the list methods below build it once
    // and pass it to tileOf.
    return tileOf(row, allCards, ownedIds(allCards));
}

std::vector<PageCollectionBookModel::CardTile> PageCollectionBookModel::MakeCardList(const MiniCategory& mini,
                                                                                     bool allCards) const {
    const auto owned = ownedIds(allCards);
    std::vector<CardTile> tiles;
    for (const CardMst* row : CardMstList) {
        if (row->categoryBig != mini.CategoryBigId || row->categorySmall != mini.CategorySmallId) {
            continue;
        }
        if (auto tile = tileOf(*row, allCards, owned)) {
            tiles.push_back(*tile);
        }
    }
    return tiles;
}

std::vector<PageCollectionBookModel::CardTile> PageCollectionBookModel::MakeShowAllCardList() const {
    const auto owned = ownedIds(true);
    std::vector<CardTile> tiles;
    for (const CardMst* row : AllCardMstList) {
        const auto tile = tileOf(*row, true, owned);
        // Owned tiles have already passed the filter through ownedIds. Uncollected ones are tested
        // here, and HasCard leaves them out altogether.
        if (tile && (tile->isHave || (!MemberFilter.HasCard && MemberFilter.IsCardMatch(PersonalsOf(row->cardPersonalId))))) {
            tiles.push_back(*tile);
        }
    }
    return tiles;
}

}  // namespace Brevant::Scenes::BrightwingShop
