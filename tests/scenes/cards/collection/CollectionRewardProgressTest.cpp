/*
 * Tests the collection reward helpers against master tables that the fixture fills before each
 * test. RewardOf finds a reward by id, and its result goes on to IsReceivable for the badge, or to
 * NextOf and ItemOf for what the popup shows. An id without a row gives null, which is passed
 * straight on, so IsReceivable and NextOf have to accept a missing reward.
 */
#include "scenes/cards/collection/CollectionRewardProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterQueryFixture.h"

namespace {

using Brevant::Core::Manager::MasterDBManager;
using Brevant::Data::TypeMap::MasterData::CollectionRewardMst;
using Brevant::Data::TypeMap::MasterData::CollectionRewardMstTable;
using Brevant::Data::TypeMap::MasterData::RewardMst;
using Brevant::Data::TypeMap::MasterData::RewardMstTable;
using Brevant::Scenes::BrightwingShop::CollectionRewardProgress;

// Reward 1 at 10 cards pays reward 501 (two lines: 5 of item 3 first), reward 2 at 40 pays 502 (1 of
// item 7).
class CollectionRewardProgressTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<CollectionRewardMst> rewards{{}, {}};
        rewards[0].collectionRewardMstId = 1;
        rewards[0].rewardId = 501;
        rewards[0].targetCount = 10;
        rewards[1].collectionRewardMstId = 2;
        rewards[1].rewardId = 502;
        rewards[1].targetCount = 40;
        // A fatal failure inside a helper only leaves that helper, so the macro is needed to end
        // SetUp here as well.
        ASSERT_NO_FATAL_FAILURE(Fill(MasterDBManager::Instance().Get<CollectionRewardMstTable>(), rewards));
        std::vector<RewardMst> lines;
        // The order of these lines matters: ItemOf is expected to give item 3 for reward 501, so
        // listing item 4 first would break that check.
        for (const auto& [rewardId, item, num] : std::vector<std::tuple<int, int, int>>{{501, 3, 5}, {501, 4, 9}, {502, 7, 1}}) {
            RewardMst line;
            line.rewardId = rewardId;
            line.itemMstId = item;
            line.num = num;
            lines.push_back(line);
        }
        ASSERT_NO_FATAL_FAILURE(Fill(MasterDBManager::Instance().Get<RewardMstTable>(), lines));
    }
};

TEST_F(CollectionRewardProgressTest, TheBadgeOnceTheCountReachesTheNamedReward) {
    struct Case {
        std::string name;
        int id;
        std::size_t have;
        bool found, badge;
    };
    for (const Case& c : std::vector<Case>{{"none left", -1, 100, false, false},
                                           {"an id without row", 9, 100, false, false},
                                           {"one short", 1, 9, true, false},
                                           {"exactly the target", 1, 10, true, true},
                                           {"above it", 2, 41, true, true}}) {
        // Held in a local so that the pointer from get() stays valid for the check after next.
        const auto reward = CollectionRewardProgress::RewardOf(c.id);
        EXPECT_EQ(reward != nullptr, c.found) << c.name;
        EXPECT_EQ(CollectionRewardProgress::IsReceivable(reward.get(), c.have), c.badge) << c.name;
    }
}

TEST_F(CollectionRewardProgressTest, TheNextPopupCountsWhatIsLeftOrThatAllAreReceived) {
    // Reward 2 needs 40 cards, so 37 leaves 40 - 37 = 3.
    const auto next = CollectionRewardProgress::NextOf(CollectionRewardProgress::RewardOf(2).get(), 37);
    EXPECT_FALSE(next.isRewardMax);
    EXPECT_EQ(next.CollectionNumNow, 37);
    EXPECT_EQ(next.CollectionNext, 3);
    EXPECT_EQ(next.item.ItemId, 7);
    EXPECT_EQ(next.item.ItemNum, 1);
    // The first reward line in table order.
    const auto item = CollectionRewardProgress::ItemOf(*CollectionRewardProgress::RewardOf(1));
    EXPECT_EQ(item.ItemId, 3);
    EXPECT_EQ(item.ItemNum, 5);
    // No row has id -1, so NextOf receives null and takes it as nothing left to earn, whatever the
    // count.
    EXPECT_TRUE(CollectionRewardProgress::NextOf(CollectionRewardProgress::RewardOf(-1).get(), 37).isRewardMax);
}

}  // namespace
