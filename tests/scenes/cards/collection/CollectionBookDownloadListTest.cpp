/*
 * Tests which cards the book still has to download and how the size is told to the player. The
 * list is worked out from three things the tests set up: the ids cached in the key-value store,
 * the fixture's card tables and the picture files on the device. The size tests need no files and
 * check per-card figures, rounding and the confirmation text.
 */
#include "scenes/cards/collection/CollectionBookDownloadList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CollectionBookFixture.h"
#include "assets/loaders/LoaderPaths.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "storage/kvs/KvsManager.h"
#include "support/TestCatalogs.h"
#include "support/TestFiles.h"

namespace {

using Brevant::App::ClientData::Prefs::CardCollectionBookCache;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::LoaderPaths;
using Brevant::Scenes::BrightwingShop::CollectionBookDownloadList;

class CollectionBookDownloadListTest : public CollectionBookTests::CollectionBookFixture {
protected:
    static void cache(std::vector<std::int64_t> ids) {
        CardCollectionBookCache stored;
        stored.cardMstIds = std::move(ids);
        KvsManager::Instance().SetData(stored);
    }
    static void storePictures(std::int64_t id, std::int32_t rarity, bool frame = true) {
        // Pads the id to nine digits, so 31 gives cardsmall000000031; an id may have at most nine
        // digits, or the padding length underflows.
        const std::string name = std::string(9 - std::to_string(id).size(), '0') + std::to_string(id);
        TestSupport::WriteFile(LoaderPaths::DevicePath("cardsmall", "cardsmall" + name), "package");
        TestSupport::WriteFile(LoaderPaths::DevicePath("cardbig", "cardbig" + name), "package");
        if (frame) {
            // The frame belongs to a rarity and not to a card: rarity 1 gives cardbig999999991,
            // which serves each card of that rarity.
            TestSupport::WriteFile(LoaderPaths::DevicePath("cardbig", "cardbig99999999" + std::to_string(rarity)),
                                   "package");
        }
    }
    static std::vector<std::int64_t> ids() {
        std::vector<std::int64_t> list;
        for (const auto& row : CollectionBookDownloadList::getLoadCardList()) {
            list.push_back(row.cardMstId);
        }
        return list;
    }
};

TEST_F(CollectionBookDownloadListTest, TheMissingCardsOfTheCacheOnceEach) {
    // Card 14 is base 1 at its highest rarity: its lowest version 13 comes with it.
    cache({14, 999, 31, 14, 13, 41});
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{14, 13, 31, 41}));
    // This also stores the frame of rarity 1, which card 41 shares; 41 stays listed because its
    // own two pictures are absent.
    storePictures(31, 1);
    storePictures(13, 3, false);
    // 31 has all three; 13 lacks only its rarity's frame.
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{14, 13, 41}));
}

TEST_F(CollectionBookDownloadListTest, NothingToFetchWithoutCachedIds) {
    // First without a stored cache, then with a stored one that holds no ids.
    EXPECT_TRUE(ids().empty());
    cache({});
    EXPECT_TRUE(ids().empty());
}

TEST(CollectionBookDownloadSizeTest, TheShownMegabytesAndThePlatformsFigures) {
    const std::uint64_t perCard = CollectionBookDownloadList::SizesFor("Android").PerCard();
    EXPECT_EQ(perCard, 446575u);
    EXPECT_EQ(CollectionBookDownloadList::SizesFor("Linux").PerCard(), perCard);
    EXPECT_EQ(CollectionBookDownloadList::SizesFor("iOS").PerCard(), 2693083u);
    struct Case {
        std::uint64_t cards;
        float shown;
    };
    // Megabytes are of 1024 * 1024 bytes and cut to one decimal, not rounded: 3 * 446575 / 1048576
    // = 1.277 shows as 1.2, and 100 cards, 42.58, as 42.5. Nothing goes below 0.1, not even 0
    // bytes.
    for (const Case& c : {Case{1, 0.4f}, Case{3, 1.2f}, Case{100, 42.5f}, Case{0, 0.1f}}) {
        EXPECT_FLOAT_EQ(CollectionBookDownloadList::ShownMegabytes(c.cards * perCard), c.shown) << c.cards;
    }
    EXPECT_FLOAT_EQ(CollectionBookDownloadList::ShownMegabytes(1000), 0.1f);
}

TEST_F(CollectionBookDownloadListTest, TheConfirmationNamesTheSizeOrTheLackOfStorage) {
    TestSupport::ScopedTestCatalogs catalogs(BREVANT_TEST_LOCALES_DIR);
    const std::uint64_t bytes = 100 * CollectionBookDownloadList::AndroidSizes.PerCard();
    EXPECT_NE(CollectionBookDownloadList::ConfirmationText(bytes, true).find("42.5MB"), std::string::npos);
    // rfind with position 0 can match at the start alone, so the text has to begin with the
    // storage notice.
    EXPECT_EQ(CollectionBookDownloadList::ConfirmationText(bytes, false).rfind("端末の空き容量が不足しています。", 0), 0u);
}

}  // namespace
