/*
 * Feeds PageCollectionBookModel a hand-made collection record and checks what it derives: the
 * collected list, category counts, favourite slots and card tiles. The path is the same
 * throughout: record builds the data, modelOf runs Init on it, and only then are lists read or a
 * filter set. The cards and categories behind ids such as 13 or 31 are not defined here but come
 * with the fixture base, so the expected values depend on that data.
 */
#include "scenes/cards/collection/PageCollectionBookModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CollectionBookFixture.h"

namespace {

using Brevant::Data::Record::Profile::FavoriteCardData;
using Brevant::Data::TypeMap::CollectionBook::CollectionBookDataRes;
using Brevant::Scenes::BrightwingShop::PageCollectionBookModel;
using Tile = PageCollectionBookModel::CardTile;

class PageCollectionBookModelTest : public CollectionBookTests::CollectionBookFixture {
protected:
    static CollectionBookDataRes record(std::vector<std::int64_t> ids, std::vector<FavoriteCardData> favorites = {}) {
        CollectionBookDataRes res;
        res.getCollectionBookList.cardMstIdList = std::move(ids);
        res.getCollectionBookList.favoriteCardList = std::move(favorites);
        return res;
    }
    static PageCollectionBookModel modelOf(const CollectionBookDataRes& res) {
        PageCollectionBookModel model;
        model.Init(res);
        return model;
    }
    // Keeps the model's order and its duplicates, since the tests compare both.
    static std::vector<std::int64_t> collected(const PageCollectionBookModel& model) {
        std::vector<std::int64_t> ids;
        for (const auto& data : model.CardDataList) {
            ids.push_back(data.MasterId);
        }
        return ids;
    }
    // The filter with only the given characters chosen.
    static PageCollectionBookModel::CardFilter only(std::set<std::size_t> indexes, bool exact, bool hasCard) {
        PageCollectionBookModel::CardFilter filter;
        // All 26 flags start out false. The indexes count from 0 and are not range-checked, so
        // they must stay below 26; index 0 is the character the cases below call 101.
        filter.personalFlag.assign(26, false);
        for (std::size_t index : indexes) {
            filter.personalFlag[index] = true;
        }
        filter.IsAndFilterCard = exact;
        filter.HasCard = hasCard;
        return filter;
    }
};

TEST_F(PageCollectionBookModelTest, TheCollectedListAndTheCountsOfTheBigCategory) {
    struct Case {
        std::string name;
        std::vector<std::int64_t> ids;
        std::vector<std::int64_t> collected;
        std::int32_t big100, big200;
    };
    // The order of the ids decides the first two cases: 14 after 13 replaces it, while 13 after 14
    // is kept beside it. The category count is 1 both times, because the two are versions of one
    // base.
    const std::vector<Case> cases = {
        {"rarity 3, then its highest 4: one", {13, 14}, {14}, 1, 0},
        {"highest 4, then rarity 3: both kept, one base", {14, 13}, {14, 13}, 1, 0},
        {"an id without row is ignored", {999, 31}, {31}, 0, 1},
        {"an id twice counts in the list, the base once", {31, 31}, {31, 31}, 0, 1},
        {"nothing collected", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        PageCollectionBookModel model = modelOf(record(c.ids));
        EXPECT_EQ(collected(model), c.collected) << c.name;
        const auto bigs = model.GetBigCategoryList();
        // Ends the test before bigs[1] could be read past the end. The categories are expected
        // even when nothing is collected, with a count of 0.
        ASSERT_GE(bigs.size(), 2u) << c.name;
        EXPECT_EQ(bigs[0].Num, c.big100) << c.name;
        EXPECT_EQ(bigs[1].Num, c.big200) << c.name;
        EXPECT_LE(bigs[0].Num, bigs[0].Max) << c.name;
    }
}

TEST_F(PageCollectionBookModelTest, CategoriesInTableOrderWithoutTheUnlistedMiniCode) {
    PageCollectionBookModel model = modelOf(record({14, 61, 31}));
    const auto bigs = model.GetBigCategoryList();
    // 400 has no catalogue card; 300 stays with its one mini row unlisted.
    ASSERT_EQ(bigs.size(), 3u);
    EXPECT_EQ(bigs[0].CategoryName, "Orbetta A");
    EXPECT_EQ(bigs[0].CategoryBigId, 100);
    EXPECT_EQ(bigs[0].Max, 3);
    // 14 and 61 belong to this category, one in each of its mini categories; 31 counts in category
    // 200.
    EXPECT_EQ(bigs[0].Num, 2);
    ASSERT_EQ(bigs[0].listDataMiniCategory.size(), 2u);
    EXPECT_EQ(bigs[0].listDataMiniCategory[0].CategorySmallId, 10);
    EXPECT_EQ(bigs[0].listDataMiniCategory[0].Num, 1);
    // Max counts bases, not versions: the two here are the two tiles that the mini category test
    // below expects.
    EXPECT_EQ(bigs[0].listDataMiniCategory[0].Max, 2);
    EXPECT_EQ(bigs[0].listDataMiniCategory[1].Title, "Orbetta B");
    EXPECT_EQ(bigs[0].listDataMiniCategory[1].Num, 1);
    // A mini code on two rows is listed once, under the first row's title.
    ASSERT_EQ(bigs[1].listDataMiniCategory.size(), 2u);
    EXPECT_EQ(bigs[1].listDataMiniCategory[0].Title, "Selvarra first");
    EXPECT_EQ(bigs[1].listDataMiniCategory[0].CategoryBigId, 200);
    EXPECT_EQ(bigs[1].listDataMiniCategory[1].CategorySmallId, 21);
    EXPECT_EQ(bigs[2].CategoryBigId, 300);
    EXPECT_TRUE(bigs[2].listDataMiniCategory.empty());
}

TEST_F(PageCollectionBookModelTest, ThreeFavouriteSlotsOrNone) {
    const auto slot = [](std::int32_t id, std::int64_t card) { return FavoriteCardData{id, card}; };
    struct Case {
        std::string name;
        std::vector<FavoriteCardData> favorites;
        std::vector<std::int64_t> slots;  // 0: empty
    };
    // Two favourites are dropped altogether, not padded to three. With all three present, a card
    // of 0 empties just its own slot.
    const std::vector<Case> cases = {
        {"two of three: all empty", {slot(1, 13), slot(2, 31)}, {0, 0, 0}},
        {"three with a card 0", {slot(1, 13), slot(2, 0), slot(3, 41)}, {13, 0, 41}},
        {"none", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        PageCollectionBookModel model = modelOf(record({}, c.favorites));
        std::vector<std::int64_t> slots;
        for (const auto& favorite : *model.FavoriteDataList) {
            slots.push_back(favorite.cardMstId);
        }
        EXPECT_EQ(slots, c.slots) << c.name;
    }
}

TEST_F(PageCollectionBookModelTest, AMiniCategoryShowsTheCollectedVersionOfEachBase) {
    PageCollectionBookModel model = modelOf(record({14}));
    const auto bigs = model.GetBigCategoryList();
    const auto tiles = model.MakeCardList(bigs[0].listDataMiniCategory[0], false);
    // The base of 13 and 14 appears as 14 because that version is collected; in the all-cards
    // test, where neither is, it appears as 13. 23 is not collected but still gets a tile, marked
    // false.
    EXPECT_EQ(tiles, (std::vector<Tile>{{14, true}, {23, false}}));
}

TEST_F(PageCollectionBookModelTest, TheAllCardsViewUnderTheFilter) {
    struct Case {
        std::string name;
        PageCollectionBookModel::CardFilter filter;
        std::vector<Tile> tiles;
    };
    // Left as constructed, the filter drops no character and does not ask for owned cards.
    PageCollectionBookModel::CardFilter every;
    // Highest rarity first, then the character id; a card without characters never shows.
    const std::vector<Case> cases = {
        {"every character", every, {{13, false}, {23, false}, {31, true}, {41, false}, {51, false}}},
        {"exactly 101: the duo card drops", only({0}, true, false), {{13, false}, {51, false}}},
        {"101 or more", only({0}, false, false), {{13, false}, {23, false}, {51, false}}},
        {"owned only", only({9}, false, true), {{31, true}}},
        {"owned only, the collected card's character off", only({0}, false, true), {}},
    };
    for (const Case& c : cases) {
        PageCollectionBookModel model = modelOf(record({31}));
        // The filter is passed by address. It belongs to cases, which outlives the model made in
        // this pass.
        model.SetFilter(&c.filter);
        EXPECT_EQ(model.MakeShowAllCardList(), c.tiles) << c.name;
    }
}

TEST_F(PageCollectionBookModelTest, TheCollectedIdsFollowTheFilterOnlyInTheAllCardsView) {
    PageCollectionBookModel model = modelOf(record({31, 14}));
    const auto filter = only({0}, false, false);
    model.SetFilter(&filter);
    // Null does not clear the earlier filter: the all-cards list below still leaves out 31, which
    // lacks the chosen character.
    model.SetFilter(nullptr);
    EXPECT_EQ(model.MakeCardList(true), (std::vector<std::int64_t>{14}));
    // With false the filter plays no part, and the ids come back in the order of the record.
    EXPECT_EQ(model.MakeCardList(false), (std::vector<std::int64_t>{31, 14}));
}

}  // namespace
