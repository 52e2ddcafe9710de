/*
 * Checks which members and cards the studio would download, how large it estimates the download to
 * be and how it words the confirmation. The list tests set ownership or the card collection, store
 * some files and compare the ids still missing, including their order. Storing more files within
 * the same test must shorten the list, so it has to be worked out anew on each call.
 */
#include "scenes/social/studio/StudioDownloadList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "StudioFilesFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace StudioDownloadListTests {

using Brevant::Scenes::Studio::StudioDownloadList;
using ::testing::ElementsAre;

class StudioDownloadListTest : public StudioTests::StudioFilesFixture {
protected:
    // Reduces the rows to their ids so that a comparison shows both the selection and its order.
    static std::vector<std::int32_t> memberIds() {
        std::vector<std::int32_t> ids;
        for (const auto& row : StudioDownloadList::getLoadMemberList()) {
            ids.push_back(row.memberMstId);
        }
        return ids;
    }
    static std::vector<std::int64_t> cardIds() {
        std::vector<std::int64_t> ids;
        for (const auto& row : StudioDownloadList::getLoadSpecialSkillCardList()) {
            ids.push_back(row.cardMstId);
        }
        return ids;
    }
};

TEST_F(StudioDownloadListTest, OwnedMembersMissingAnyOfTheirFourFilesInTheMembersOrder) {
    // 1001 is complete, 1002 lacks its model, 1003 its list image and 1004 everything. One missing
    // file is enough to list a member.
    own({1003, 1001, 9999, 1002, 1004});
    storeMember(1);
    storeMember(2, "sprawl3d");
    storeMember(3, "costumelistimage");
    EXPECT_THAT(memberIds(), ElementsAre(1002, 1003, 1004)) << "9999 has no master row";
    storeMember(2);
    storeMember(3);
    storeMember(4);
    EXPECT_TRUE(memberIds().empty());
}

TEST_F(StudioDownloadListTest, CollectedCardsWithASpecialSkillAndTheLowestOfAHighestRarityCard) {
    // 103 is base 1 at its highest rarity: 101 comes with it; 201 has no special skill; 301 at its highest
    // brings 302; 102 is below its highest and brings nothing; 101 comes once although named twice.
    collect({201, 103, 102, 301, 101, 999});
    // The order of the collection is kept and a lowest card directly follows the card that brings
    // it: 103 then 101, 301 then 302. 999 has no master row and drops out.
    EXPECT_THAT(cardIds(), ElementsAre(103, 101, 102, 301, 302));
    storeCard(101);
    storeCard(301, false);
    EXPECT_THAT(cardIds(), ElementsAre(103, 102, 301, 302)) << "301 lacks only its stand";
    collect({201});
    EXPECT_TRUE(cardIds().empty()) << "a card without special skill is never fetched";
}

TEST(StudioDownloadEstimate, ThePerFileSizesAndTheShownMegabytes) {
    EXPECT_EQ(StudioDownloadList::EstimateBytes(1, 0), 465480u);
    // Ten cards at 207734 bytes each.
    EXPECT_EQ(StudioDownloadList::EstimateBytes(0, 10), 2077340u);
    EXPECT_EQ(StudioDownloadList::EstimateBytes(2, 3), 2u * 465480u + 3u * 207734u);
    struct Case {
        std::uint64_t bytes;
        float shown;
    };
    // A megabyte is 1024 * 1024 bytes and the value is cut, not rounded, to one decimal: 2077340
    // bytes are about 1.98 and show as 1.9. Anything smaller than 0.1, even zero bytes, shows as
    // 0.1.
    for (const Case& c : {Case{465480, 0.4f}, Case{2077340, 1.9f}, Case{1, 0.1f}, Case{0, 0.1f},
                          Case{10u * 1024u * 1024u, 10.0f}}) {
        EXPECT_FLOAT_EQ(StudioDownloadList::ShownMegabytes(c.bytes), c.shown) << c.bytes;
    }
}

TEST_F(StudioDownloadListTest, TheConfirmationNamesTheSizeOrWarnsOfTheStorage) {
    TestSupport::ScopedTestCatalogs catalogs(BREVANT_TEST_LOCALES_DIR);
    // rfind from position 0 yields 0 only if the text starts with the phrase, so the rest of the
    // message is left open.
    EXPECT_EQ(StudioDownloadList::ConfirmationText(465480, true).rfind("撮影用のデータ0.4MBをダウンロードします。", 0), 0u)
        << StudioDownloadList::ConfirmationText(465480, true);
    EXPECT_EQ(StudioDownloadList::ConfirmationText(465480, false).rfind("端末の空き容量が不足しています。", 0), 0u);
}

}  // namespace StudioDownloadListTests
}  // namespace
