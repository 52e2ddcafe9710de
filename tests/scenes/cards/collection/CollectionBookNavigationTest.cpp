/*
 * Tests the book's navigation state and the record it builds when offline. The navigation tests
 * need no tables: they call its methods in the order a player would tap and check where back
 * leads. The offline tests store a cache, or none, and pass the resulting record through
 * PageCollectionBookModel to see that the model accepts it.
 */
#include "scenes/cards/collection/CollectionBookNavigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionBookFixture.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"
#include "storage/kvs/KvsManager.h"

namespace {

using Brevant::App::ClientData::Prefs::CardCollectionBookCache;
using Brevant::Scenes::BrightwingShop::CollectionBookNavigation;
using Brevant::Scenes::BrightwingShop::PageCollectionBookModel;
using Back = CollectionBookNavigation::Back;

TEST(CollectionBookNavigationTest, BackLeavesTheBookFromTheAllCardsViewAndTheSwitchKeepsTheMiniCategory) {
    CollectionBookNavigation page;
    EXPECT_EQ(page.OnBack(), Back::LeaveBook);
    page.OpenMiniCategory();
    // Switch() returns whether the page now shows the all-cards view: true here, false when it
    // turns back to the categories.
    EXPECT_TRUE(page.Switch());
    // All cards over an open mini category: back leaves.
    EXPECT_EQ(page.OnBack(), Back::LeaveBook);
    // Switching back instead returns to that mini category's grid.
    CollectionBookNavigation again;
    again.OpenMiniCategory();
    again.Switch();
    EXPECT_FALSE(again.Switch());
    EXPECT_TRUE(again.IsCategorySmall());
    // From the grid, back takes two presses to leave: the first closes the mini category and gives
    // the big list, the second leaves the book.
    EXPECT_EQ(again.OnBack(), Back::ToBigList);
    EXPECT_FALSE(again.IsCategorySmall());
    EXPECT_EQ(again.OnBack(), Back::LeaveBook);
}

TEST(CollectionBookNavigationTest, TheMissingPicturesNoticeDropsTheDownloadHintAfterTheEndOfService) {
    // The flag stands for the ended service: with true the two lines about the download are
    // dropped, since the first two lines are the same in both texts.
    EXPECT_EQ(CollectionBookNavigation::MissingPicturesText(true), "カード詳細を開くための\n画像データが不足しています");
    EXPECT_EQ(CollectionBookNavigation::MissingPicturesText(false),
              "カード詳細を開くための\n画像データが不足しています\nゲーム内のカード図鑑より\n一括DLを行ってください");
}

using CollectionBookOfflineRecordTest = CollectionBookTests::CollectionBookFixture;

TEST_F(CollectionBookOfflineRecordTest, ACacheOfIdsOnlyReadsAsNoFavourites) {
    CardCollectionBookCache cache;
    // The favourites are left out on purpose: the cache has ids and the next reward alone, and the
    // model must still give its three slots, each with the card id 0 of an empty one.
    cache.cardMstIds = {13, 31};
    cache.nextCollectionRewardMstId = 4;
    Brevant::Core::Manager::KvsManager::Instance().SetData(cache);
    const auto record = CollectionBookNavigation::OfflineRecord();
    EXPECT_EQ(record.getCollectionBookList.cardMstIdList, (std::vector<std::int64_t>{13, 31}));
    EXPECT_EQ(record.getCollectionBookList.nextCollectionRewardMstId, 4);
    PageCollectionBookModel model;
    model.Init(record);
    ASSERT_EQ(model.FavoriteDataList->size(), 3u);
    for (const auto& slot : *model.FavoriteDataList) {
        EXPECT_EQ(slot.cardMstId, 0);
    }
    EXPECT_EQ(model.CardDataList.size(), 2u);
}

TEST_F(CollectionBookOfflineRecordTest, NoCacheGivesAnEmptyBook) {
    // Nothing was stored before, so the record comes from a missing cache. The model still takes
    // its categories from the tables, with a collected count of 0.
    const auto record = CollectionBookNavigation::OfflineRecord();
    EXPECT_TRUE(record.getCollectionBookList.cardMstIdList.empty());
    PageCollectionBookModel model;
    model.Init(record);
    for (const auto& big : model.GetBigCategoryList()) {
        EXPECT_EQ(big.Num, 0) << big.CategoryName;
    }
}

}  // namespace
