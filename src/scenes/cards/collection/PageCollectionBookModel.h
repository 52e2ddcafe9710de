#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "player/prefs/MemberFilter.h"
#include "services/collection/CollectionBookMessages.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MasterRowList.h"

namespace Brevant::Scenes::BrightwingShop {

// The data side of the collection book: one record of collected ids over the card tables, as the
// collected list, the one-card-per-base catalogue, the big and mini category rows with their counts,
// the three favourite slots and the card tiles under the player's card filter. A new model is made for
// every record; the card tables are read once, into indexes by id and by card base that keep the
// tables' order, so every lookup still finds the first matching row.
class PageCollectionBookModel {
public:
    using CardMst = Data::TypeMap::MasterData::CardMst;
    using CardPersonalMst = Data::TypeMap::MasterData::CardPersonalMst;
    using CardCategoryMst = Data::TypeMap::MasterData::CardCategoryMst;
    using CollectionRewardMst = Data::TypeMap::MasterData::CollectionRewardMst;
    using FavoriteCardData = Data::Record::Profile::FavoriteCardData;
    using CollectionBookDataRes = Data::TypeMap::CollectionBook::CollectionBookDataRes;
    using CardFilter = App::ClientData::Prefs::MemberFilter::Card;

    // The mini category code that is never listed.
    static constexpr std::int32_t notCategoryScall = 99;

    // One collected card and its character rows.
    struct CardData {
        std::int64_t MasterId = 0;
        std::vector<CardPersonalMst> CardPersonalList;
    };
    // One mini category row.
    struct MiniCategory {
        std::string Title;
        std::int32_t Num = 0;
        std::int32_t Max = 0;
        std::int32_t CategorySmallId = 0;
        std::int32_t CategoryBigId = 0;
    };
    // One big category row with its mini categories; ListNo is set by the view.
    struct BigCategory {
        std::int32_t ListNo = 0;
        std::string CategoryName;
        std::int32_t Num = 0;
        std::int32_t Max = 0;
        std::int32_t CategoryBigId = 0;
        std::vector<MiniCategory> listDataMiniCategory;
    };
    // One card tile: the card shown (the collected version of its base when there is one) and whether
    // the player has it.
    struct CardTile {
        std::int64_t cardMstId = 0;
        bool isHave = false;
        bool operator==(const CardTile&) const = default;
    };

    // Reads the card tables and the stored card filter, then builds the favourites, the collected list
    // and the catalogue from the record.
    void Init(const CollectionBookDataRes& res);
    // Every big category that has catalogue cards, in the order its code first appears in the category
    // table, each with its listed mini categories.
    std::vector<BigCategory> GetBigCategoryList();
    // The collected ids in list order; in the all-cards view only those whose characters pass the filter.
    std::vector<std::int64_t> MakeCardList(bool allCards) const;
    void SetFilter(const CardFilter* filter);

    // The tile of one catalogue row, none when the exact mode of the all-cards view drops it.
    std::optional<CardTile> CreateClassData(const CardMst& row, bool allCards) const;
    // The tiles of one mini category, in catalogue order.
    std::vector<CardTile> MakeCardList(const MiniCategory& mini, bool allCards) const;
    // The tiles of the all-cards view under the filter.
    std::vector<CardTile> MakeShowAllCardList() const;

    // The first row of an id, none without one.
    const CardMst* FindCard(std::int64_t cardMstId) const;
    // The character rows of a card's character id, in table order.
    const std::vector<CardPersonalMst>& PersonalsOf(std::int32_t cardPersonalId) const;

    std::vector<const CardMst*> CardMstList;
    std::vector<const CardMst*> AllCardMstList;
    std::vector<CardCategoryMst> CategoryList;
    std::vector<CardData> CardDataList;
    // Always three slots, an empty one with card 0; the card information popup registers into it.
    std::shared_ptr<std::vector<FavoriteCardData>> FavoriteDataList;
    std::shared_ptr<CollectionRewardMst> CollectionRewardMasterData;
    CardFilter MemberFilter;
    CollectionBookDataRes CollectionBookData;  // the record the model was built from

private:
    void indexCards();
    void makeFavorites();
    void makeMasterIdList();
    void makeMasterCardList();
    std::vector<MiniCategory> makeMiniCategoryList(std::int32_t categoryBig) const;
    std::int32_t collectedBases(std::int32_t categoryBig, const std::int32_t* categorySmall) const;
    std::optional<CardTile> tileOf(const CardMst& row, bool allCards,
                                   const std::unordered_set<std::int64_t>& owned) const;
    std::unordered_set<std::int64_t> ownedIds(bool allCards) const;

    Data::MasterRowList<CardMst> cards;
    std::unordered_map<std::int64_t, const CardMst*> cardById;
    std::unordered_map<std::int32_t, std::vector<const CardMst*>> cardsByBase;
    std::unordered_map<std::int32_t, std::vector<CardPersonalMst>> personalsById;
};

}  // namespace Brevant::Scenes::BrightwingShop
