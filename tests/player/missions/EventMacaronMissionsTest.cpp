/*
 * Builds event missions from master rows and a prepare response, then follows the set through a
 * clear, the move to the next mission and the answer at the end of a play. The response names the
 * current mission by id, and the set turns that into an index into its list, with -1 when the id
 * is unknown. Flag, count and index belong to each set, while the mission list is shared between a
 * set and its clone; the clear check relies on this to compare the state before and after a play.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "player/UserFixture.h"
#include "player/missions/EventMacaronMissions.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace EventMacaronMissionsTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::MasterDBManager;
using Prepare = EventMacaronMissions::Prepare;
using Macaron = EventMacaronMissions::EventData::Macaron;

// The reward id is derived as 30 plus the mission id, so mission 1 points at reward 31 and
// missions 2 and 3 at 32 and 33.
EventMissionMacaronMst macaronRow(std::int32_t key, std::int32_t missionId, std::string target) {
    EventMissionMacaronMst row;
    row.eventMissionMacaronMstId = key;
    row.eventId = 6;
    row.missionId = missionId;
    row.actionTarget = std::move(target);
    row.rewardMstId = 30 + missionId;
    return row;
}

// Event 6 has three missions needing 50, 100 and (an empty text) no macarons; mission 1's reward is a
// card.
class EventMacaronMissionsTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        Fill(MasterDBManager::Instance().Get<EventMissionMacaronMstTable>(),
             std::vector<EventMissionMacaronMst>{macaronRow(1, 1, "macaron 50"), macaronRow(2, 2, "100"),
                                                 macaronRow(3, 3, "")});
        // Reward 31 is the single row filled, which leaves missions 2 and 3 without a reward. It
        // is matched through rewardId, not through the primary key.
        RewardMst card;
        card.primaryKey = 1;
        card.rewardId = 31;
        card.cardMstId = 9'000'000'001;
        card.num = 1;
        Fill(MasterDBManager::Instance().Get<RewardMstTable>(), std::vector<RewardMst>{card});
    }

    static EventMacaronMissions preparedAt(std::int32_t missionId, bool isClear, std::string count = "0",
                                           std::vector<Prepare::Reward> normal = {}) {
        Prepare response;
        // The assignment returns the optional itself, so the reference points at the value inside
        // the response and the lines below write straight into it.
        auto& holding = *(response.getHoldingEvent = Prepare::Parameter{});
        holding.eventId = 6;
        holding.userMission = {.missionId = missionId, .actionData = std::move(count), .isClear = isClear};
        holding.rewardList.normalReward = std::move(normal);
        // This uncleared extra reward is part of each prepared set, so any all-clear check that
        // counted it would come out false.
        holding.rewardList.extraReward = {{.missionId = 5, .isClear = false}};
        EventMacaronMissions set;
        set.CreateMissionList(response);
        return set;
    }
};

TEST_F(EventMacaronMissionsTest, TheSequenceWithItsNeedsRewardsAndTheServersCurrentMission) {
    // The count is the leading number of the text, 40 from "40/100", and mission 2 sits at index
    // 1.
    const EventMacaronMissions set = preparedAt(2, false, "40/100");
    ASSERT_EQ(set.MaxMissionCount(), 3);
    const auto& list = set.EventMissionList();
    // The number is found behind leading words too: "macaron 50" needs 50.
    EXPECT_EQ(list[0]->NecessaryCount, 50);
    EXPECT_EQ(list[2]->NecessaryCount, 0) << "an empty text needs none";
    EXPECT_EQ(list[0]->CardMstId, 9'000'000'001);
    EXPECT_EQ(list[0]->ItemCount, 1);
    EXPECT_EQ(list[1]->ItemMstId, 0) << "no reward row";
    EXPECT_EQ(set.CurrentIndex, 1);
    EXPECT_EQ(set.MissionCount, 40);
    EXPECT_FALSE(set.IsComplete());

    // Mission 8 is not among the event's rows, so there is no current mission and the set reports
    // itself as not complete.
    const EventMacaronMissions lost = preparedAt(8, false);
    EXPECT_EQ(lost.CurrentIndex, -1);
    EXPECT_EQ(lost.CurrentMision(), nullptr);
    EXPECT_FALSE(lost.IsComplete());
}

TEST_F(EventMacaronMissionsTest, FreePlayAndNextMissionOnlyBeforeTheLast) {
    struct Case {
        std::int32_t missionId;
        bool freePlay;
        bool hasNext;
    };
    // Mission 1 at index 0 has successors, so moving on goes to index 1 and resets the count from
    // 60 to 0. Mission 3 is the last: the index stays at 2, and both the flag and the 60 survive.
    for (const Case& cleared : {Case{1, true, true}, Case{3, false, false}}) {
        EventMacaronMissions set = preparedAt(cleared.missionId, true, "60");
        EXPECT_EQ(set.IsFreePlay(), cleared.freePlay) << cleared.missionId;
        EXPECT_EQ(set.HasNext(), cleared.hasNext);
        // Read before NextMission, which changes the index it is compared with.
        const std::int32_t index = set.CurrentIndex;
        EXPECT_EQ(set.NextMission(), cleared.hasNext);
        EXPECT_EQ(set.CurrentIndex, index + (cleared.hasNext ? 1 : 0));
        EXPECT_EQ(set.IsClear, !cleared.hasNext) << "moving on clears the flag";
        EXPECT_EQ(set.MissionCount, cleared.hasNext ? 0 : 60);
    }
}

TEST_F(EventMacaronMissionsTest, AllClearCountsOnlyTheNormalRewards) {
    // An empty list of normal rewards counts as all clear, as there is none left open.
    EXPECT_TRUE(preparedAt(1, false).IsAllClear()) << "no normal rewards";
    EXPECT_TRUE(preparedAt(1, false, "0", {{.missionId = 1, .isClear = true}}).IsAllClear())
        << "the extra reward is not cleared";
    EXPECT_FALSE(
        preparedAt(1, false, "0", {{.missionId = 1, .isClear = true}, {.missionId = 2, .isClear = false}}).IsAllClear());
}

TEST_F(EventMacaronMissionsTest, OnlyEventTypeFourMarksABonusStage) {
    EventMacaronMissions set;
    set.SetBonusStage(1);
    EXPECT_FALSE(set.IsBonusStage);
    set.SetBonusStage(4);
    EXPECT_TRUE(set.IsBonusStage);
    EXPECT_FALSE(set.Clone()->IsBonusStage) << "a copy starts unmarked";
}

TEST_F(EventMacaronMissionsTest, TheEndAnswerMovesTheLiveSetNotTheCopy) {
    EventMacaronMissions set = preparedAt(1, false, "20");
    const auto before = set.Clone();
    // An answer without entries must neither be stored as a response nor touch the count.
    Macaron empty;
    set.SetClearInfo(empty);
    EXPECT_FALSE(set.HasResponse()) << "no result entries: nothing changes";
    EXPECT_EQ(set.MissionCount, 20);

    Macaron answer;
    // The count takes the "after" value, 55, which passes the 50 that mission 1 needs.
    answer.eventResult = {{.missionId = 1, .macaron = {.before = 20, .after = 55}, .isClear = true}};
    set.SetClearInfo(answer);
    EXPECT_EQ(set.MissionCount, 55);
    EXPECT_TRUE(set.IsClear);
    EXPECT_TRUE(set.IsComplete());
    EXPECT_EQ(before->MissionCount, 20);
    EXPECT_FALSE(before->IsClear);
    EXPECT_EQ(&before->EventMissionList(), &set.EventMissionList());
    bool cleared = false;
    // The callback runs because the snapshot is not clear while the live set is, so the copy has
    // to be taken before SetClearInfo.
    set.CheckClear(before.get(), [&cleared] { cleared = true; });
    EXPECT_TRUE(cleared);

    // With false the response is read and stays, so the next line can read it again; with true it
    // is handed out and removed.
    EXPECT_TRUE(set.PopResponse(false));
    EXPECT_EQ(set.PopResponse(false)->eventResult.at(0).macaron.after, 55);
    EXPECT_TRUE(set.PopResponse(true));
    EXPECT_FALSE(set.HasResponse());
}

}  // namespace
}  // namespace EventMacaronMissionsTests
