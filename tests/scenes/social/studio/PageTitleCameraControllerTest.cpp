/*
 * Checks the static helpers behind the title camera page without opening its scene: asset paths,
 * the list of members on offer, the restoring of members from the stored list, and the file check
 * of a card. The fixture writes files to the device and fills the master tables, and the helpers
 * read both. Ownership passes through DataManager and the stored list through KvsManager, so each
 * test sets these before it calls a helper.
 */
#include "scenes/social/studio/PageTitleCameraController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "StudioFilesFixture.h"
#include "foundation/data/Crypto.h"
#include "scenes/social/studio/PageCharaCardListController.h"

namespace {
namespace PageTitleCameraControllerTests {

using Brevant::App::ClientData::Prefs::ServerMemberDataCache;
using Brevant::App::ClientData::Prefs::ServerMemberDataListCache;
using Brevant::Scenes::Studio::PageCharaCardListController;
using Brevant::Scenes::Studio::PageTitleCameraController;
using Entry = Brevant::Scenes::Studio::TitleCameraMemberListPrefab::ClassData;
using ::testing::ElementsAre;

class PageTitleCameraControllerTest : public StudioTests::StudioFilesFixture {
protected:
    // Replaces the whole stored list, which createServerMemberData reads afterwards.
    static void storeList(const std::vector<ServerMemberDataCache>& entries) {
        ServerMemberDataListCache cache;
        cache.list = entries;
        Brevant::Core::Manager::KvsManager::Instance().SetData(cache);
    }
};

TEST(TitleCameraAssetPath, TheFolderThenTheScrambledNameOfTheFormattedIdWithItsExtension) {
    // The format pads the id with zeros, so 1001 becomes 00001001 under eight places and 7 becomes
    // 00007 under five. The extension is part of the scrambled name, while the folder stays
    // readable.
    EXPECT_EQ(PageTitleCameraController::GetAssetPath("sprawl3d", "sprawl3d{0:00000000}", 1001),
              "sprawl3d/" + Brevant::Common::Utility::Crypto::Encrypto("sprawl3d00001001.dat"));
    EXPECT_EQ(PageTitleCameraController::GetAssetPath("costumeimage", "costumeimage{0:00000}", 7),
              "costumeimage/" + Brevant::Common::Utility::Crypto::Encrypto("costumeimage00007.dat"));
}

TEST_F(PageTitleCameraControllerTest, OnlyMembersWithAllFourFilesAndAMasterRowAreOffered) {
    // Deliberately out of order: the result comes back ascending by member id. Each entry pairs
    // the member with its costume, so 1001 goes with 11.
    own({1004, 1001, 9999, 1002, 1003});
    storeMember(1);
    storeMember(2, "sprawl3d");
    storeMember(3, "costumeimage");
    storeMember(4);
    EXPECT_THAT(PageTitleCameraController::makeMemberList(), ElementsAre(Entry{1001, 11}, Entry{1004, 14}))
        << "a member missing only its model is not offered; 9999 has no master row";
    own({});
    EXPECT_TRUE(PageTitleCameraController::makeMemberList().empty());
}

TEST_F(PageTitleCameraControllerTest, TheStoredListBecomesTheMembersAndAnEmptyOneChangesNothing) {
    own({1002});
    // With nothing stored, the members already held must survive the call.
    PageTitleCameraController::createServerMemberData();
    EXPECT_THAT(ownedIds(), ElementsAre(1002)) << "nothing stored";
    // Stored with 1003 first to show that the order of the list is not kept. The owned 1002 is
    // missing here and must be gone afterwards, since the list replaces the members and is not
    // merged into them.
    storeList({ServerMemberDataCache{.memberId = 1003, .memberLevel = 12, .memberLimitBreak = 2, .experience = 340},
               ServerMemberDataCache{.memberId = 1001, .memberLevel = 3, .isNew = true}});
    PageTitleCameraController::createServerMemberData();
    EXPECT_THAT(ownedIds(), ElementsAre(1001, 1003)) << "in member-id order, as the members are kept";
    const auto* member = Brevant::Core::Manager::DataManager::Instance().MemberList().FindById(1003);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Exp(), 340);
}

TEST_F(PageTitleCameraControllerTest, ACardNeedsItsSmallPictureAndItsStand) {
    StudioTests::CardMst card;
    card.cardMstId = 301;
    EXPECT_FALSE(PageCharaCardListController::CheckDownloadedFile(card));
    // Writes the small picture without the stand, so one file of the two must not be enough.
    storeCard(301, false);
    EXPECT_FALSE(PageCharaCardListController::CheckDownloadedFile(card));
    storeCard(301);
    EXPECT_TRUE(PageCharaCardListController::CheckDownloadedFile(card));
}

}  // namespace PageTitleCameraControllerTests
}  // namespace
