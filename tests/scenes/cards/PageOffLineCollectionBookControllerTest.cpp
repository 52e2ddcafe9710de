/*
 * Checks when CheckDownloadedFile counts a card as downloaded: its small picture, its big picture
 * and the frame of its rarity must all be on the device. The tests store files under the paths
 * LoaderPaths gives, build a bare master row and call the static method, so they need no
 * controller. Storing comes first, because the answer depends on the files present at the call.
 */
#include "scenes/cards/shared/PageOffLineCollectionBookController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assets/FolderFixture.h"
#include "assets/loaders/LoaderPaths.h"
#include "support/TestFiles.h"

namespace {

using Brevant::Core::Manager::LoaderPaths;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Scenes::BrightwingShop::PageOffLineCollectionBookController;

class CheckDownloadedFileTest : public AssetsTests::FolderFixture {
protected:
    static void store(const std::string& directory, const std::string& assetName) {
        TestSupport::WriteFile(LoaderPaths::DevicePath(directory, assetName), "package");
    }

    static CardMst card(std::int64_t id, std::int32_t rarity) {
        CardMst row;
        row.cardMstId = id;
        row.rarity = rarity;
        return row;
    }
};

TEST_F(CheckDownloadedFileTest, EachOfTheThreePicturesIsNeeded) {
    struct Case {
        std::int32_t rarity;
        bool small;
        bool big;
        bool frame;
    };
    // Each case a card and a rarity of its own, so that no case sees another's files.
    for (const Case& c : {Case{1, true, true, true}, Case{2, false, true, true}, Case{3, true, false, true},
                          Case{4, true, true, false}}) {
        // The number is the card id padded to nine digits: rarity 2 gives "000001202" for card
        // 1202, the id asked for below.
        const std::string id = "00000120" + std::to_string(c.rarity);
        if (c.small) {
            store("cardsmall", "cardsmall" + id);
        }
        if (c.big) {
            store("cardbig", "cardbig" + id);
        }
        if (c.frame) {
            // The frame shares directory and prefix with the big pictures; its number alone tells
            // it apart, as in cardbig999999993 for rarity 3.
            store("cardbig", "cardbig99999999" + std::to_string(c.rarity));
        }
        EXPECT_EQ(PageOffLineCollectionBookController::CheckDownloadedFile(card(1200 + c.rarity, c.rarity)),
                  c.small && c.big && c.frame)
            << c.rarity;
    }
}

TEST_F(CheckDownloadedFileTest, TheFrameOfARarityFourCardIsNamedAfterEightNinesAndTheRarity) {
    store("cardsmall", "cardsmall000001203");
    store("cardbig", "cardbig000001203");
    store("cardbig", "cardbig999999993");
    // Both pictures of card 1203 exist, so the rarity alone decides: 4 needs cardbig999999994,
    // which was not stored.
    EXPECT_FALSE(PageOffLineCollectionBookController::CheckDownloadedFile(card(1203, 4)));
    EXPECT_TRUE(PageOffLineCollectionBookController::CheckDownloadedFile(card(1203, 3)));
}

}  // namespace
