/*
 * Checks the daily mission popup at two depths: the list model and the gauge as plain values, and
 * opening, collecting and closing through the live popup over Home. A test stocks the master
 * tables and the player's records first, then builds the model or opens the popup, which join
 * missions, reward lines, campaigns and records into rows. The popup answers through two callbacks
 * that append to vectors of the fixture, so a test sees both what was reported and how often.
 * Replies of the server are scripted before the press that asks for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/popups/HomePopupFixture.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionController.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionGetConfirmController.h"
#include "storage/master/StageMasters.h"
#include "ui/widgets/ItemIcon.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace DailyMissionTests {

using namespace ::HomePopupTests;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Scenes::Home::UIPopupDailyMissionController;
using Brevant::Scenes::Home::UIPopupDailyMissionGetConfirmController;
using Brevant::Scenes::Home::UIPopupDailyMissionListPrefab;
using Brevant::Scenes::Home::UIPopupDailyMissionModel;
using Record = Brevant::Data::Service::DailyMission::DailyMissionRecord;
using Row = UIPopupDailyMissionListPrefab::ClassData;
using Item = UIPopupDailyMissionListPrefab::ClassDataItem;
using ::testing::ElementsAre;

// Shared by the scripted reply and the lookup of the sent payload, which must name the same path
// to meet.
constexpr const char* ReceivePath = "/api/daily_mission/receive_reward_data";


// The row builders default to a window from longAgo to farAhead, so a test spells out a bound only
// where the bound is its subject.
class UIPopupDailyMissionTest : public HomePopupFixture {
protected:
    // Seconds from the fixture's now, negative for the past. at(0) is the bound itself, which can
    // be tested exactly only while holdClock keeps the server's time on that same now.
    static Solvane::DateTime at(int seconds) { return now + Solvane::TimeSpan(0, 0, seconds); }
    // rewardId names a group of lines and not a single one: mission(1, 50) pays every line built
    // with reward 50.
    static DailyMissionMst mission(std::int32_t id, std::int32_t rewardId, Solvane::DateTime from = longAgo,
                                   Solvane::DateTime to = farAhead, std::int32_t target = 10) {
        DailyMissionMst row;
        row.dailyMissionMstId = id;
        row.rewardId = rewardId;
        row.content = "Mission " + std::to_string(id);
        row.targetNum = target;
        row.startTime = from;
        row.endTime = to;
        return row;
    }
    // Two keys with different users: missions find the line by rewardId, campaigns by its own id.
    // A campaign can therefore boost one item of a group and leave its neighbours as they are.
    static DailyMissionRewardMst line(std::int32_t id, std::int32_t rewardId, std::int32_t item, std::int32_t num) {
        DailyMissionRewardMst row;
        row.dailyMissionRewardMstId = id;
        row.rewardId = rewardId;
        row.itemMstId = item;
        row.rewardNum = num;
        return row;
    }
    // value multiplies the quantity of one reward line, so campaign(1, 1, 2) turns the 100 of
    // line(1, 50, 901, 100) into 200.
    static DailyMissionCampaignMst campaign(std::int32_t id, std::int32_t line, std::int32_t value,
                                            Solvane::DateTime from = longAgo, Solvane::DateTime to = farAhead) {
        DailyMissionCampaignMst row;
        row.dailyMissionCampaignMstId = id;
        row.dailyMissionRewardMstId = line;
        row.value = value;
        row.startTime = from;
        row.endTime = to;
        return row;
    }
    // id is the key of the player's record and mission the master id; the two must not be mixed
    // up, as collecting sends the first. The tests use 7000000001, too large for 32 bits, so that
    // a narrowing anywhere on the way to the row or the request would show.
    static Record record(std::int64_t id, std::int32_t mission, std::int32_t progress, bool clear, bool received) {
        Record made;
        made.userDailyMissionDataId = id;
        made.dailyMissionMstId = mission;
        made.progress = progress;
        made.isEnabled = clear ? 1 : 0;
        made.receivedFlag = received ? 1 : 0;
        return made;
    }
    static Brevant::App::ClientData::Missions& missions() { return data().GetMissions(); }

    // Mission 1 cleared, not collected, paying three lines; mission 2 under way.
    void clearedWithThreeLines() {
        // Mission 2 has a reward group of its own, so the counts of three in the tests can come
        // from group 50 alone.
        fill<DailyMissionMstTable>(std::vector{mission(1, 50), mission(2, 60)});
        fill<DailyMissionRewardMstTable>(std::vector{line(1, 50, 901, 100), line(2, 50, 902, 5),
                                                     line(3, 50, 903, 1), line(4, 60, 904, 7)});
        // Only mission 1 has the clear flag, at 10 of 10; mission 2 stands at 3 of 10. Once
        // mission 1 is collected no reward is left waiting, which the closing report relies on.
        missions().UpdateDailyList(std::vector{record(7000000001LL, 1, 10, true, false), record(12, 2, 3, false, false)});
    }
    // Returns only after a dialog is up or the wait has run out, since callers go on to its rows
    // and buttons. The checks are EXPECT because gtest's ASSERT macros need a function returning
    // void.
    UIPopupDailyMissionController* open() {
        popup = UIPopupDailyMissionController::Create([this](int lines) { received.push_back(lines); },
                                                     [this](bool waiting) { closed.push_back(waiting); });
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(until([] { return !Dialogs().empty(); }));
        return popup;
    }
    // Searches by master id, because a row's DailyId changes meaning with the presence of a
    // record. Needs open() to have run; gives null when no row shows the mission, and passes over
    // empty entries.
    UIPopupDailyMissionListPrefab* rowOf(std::int32_t mission) const {
        for (const auto& row : popup->view->Rows()) {
            if (row && row->classData.DailyMasterId == mission) {
                return row.Get();
            }
        }
        return nullptr;
    }

    UIPopupDailyMissionController* popup = nullptr;
    // One entry for each successful collection, holding the number of reward lines paid.
    std::vector<int> received;
    // One entry for each closing, true when a cleared mission's reward still waits.
    std::vector<bool> closed;
};

TEST_F(UIPopupDailyMissionTest, TheListHoldsTheMissionsWhoseWindowHoldsNowWithTheirRecordsAndBoostedRewards) {
    // Missions 1 and 2 touch now with one end of their window and are listed; 3 begins a second
    // too late and 4 ended a second too early. Mission 5 has a target of zero and a reward group
    // without lines, yet keeps its row.
    fill<DailyMissionMstTable>(std::vector{mission(1, 50, at(0), farAhead), mission(2, 60, longAgo, at(0)),
                                           mission(3, 50, at(1), farAhead), mission(4, 50, longAgo, at(-1)),
                                           mission(5, 70, longAgo, farAhead, 0)});
    fill<DailyMissionRewardMstTable>(std::vector{line(1, 50, 901, 100), line(2, 50, 902, 5), line(3, 60, 903, 4)});
    // Two running campaigns on line 1 multiply in turn; one that has ended and one not yet begun do not.
    fill<DailyMissionCampaignMstTable>(std::vector{campaign(1, 1, 2), campaign(2, 1, 3), campaign(3, 2, 10, longAgo, at(-1)),
                                                   campaign(4, 3, 10, at(1), farAhead)});
    missions().UpdateDailyList(std::vector{record(7000000001LL, 2, 4, true, true)});
    // Comes after the stocking, since fill waits on time, and before the model, which compares the
    // windows with the clock.
    holdClock();
    const UIPopupDailyMissionModel model;
    const auto& rows = model.DataList();
    ASSERT_EQ(rows.size(), 3u) << "a window starting or ending exactly now is listed";
    EXPECT_EQ(rows[0].DailyMasterId, 1);
    EXPECT_EQ(rows[0].DailyId, 1) << "without a record the mission's own id";
    EXPECT_EQ(rows[0].ProgressNow, 0);
    EXPECT_EQ(rows[0].ProgressMax, 10);
    EXPECT_FALSE(rows[0].IsCanGet || rows[0].IsReceived);
    EXPECT_THAT(rows[0].ItemList, ElementsAre(Item{901, 600}, Item{902, 5}));
    EXPECT_TRUE(rows[0].IsCampaign);
    EXPECT_EQ(rows[1].DailyId, 7000000001LL);
    EXPECT_EQ(rows[1].ProgressNow, 4);
    EXPECT_TRUE(rows[1].IsCanGet && rows[1].IsReceived);
    EXPECT_THAT(rows[1].ItemList, ElementsAre(Item{903, 4}));
    EXPECT_FALSE(rows[1].IsCampaign);
    EXPECT_EQ(rows[2].DailyMasterId, 5);
    EXPECT_TRUE(rows[2].ItemList.empty());
    // Mission 2 is cleared but already received, and missions 1 and 5 have no record, so none of
    // the three counts as waiting.
    EXPECT_FALSE(model.HasWaitingReward());
}

TEST_F(UIPopupDailyMissionTest, OfNeighbouringCampaignMissionsOfOneRewardGroupOnlyTheFirstIsMarked) {
    fill<DailyMissionMstTable>(std::vector{mission(1, 50), mission(2, 50), mission(3, 60), mission(4, 50)});
    fill<DailyMissionRewardMstTable>(std::vector{line(1, 50, 901, 100), line(2, 60, 902, 1)});
    fill<DailyMissionCampaignMstTable>(std::vector{campaign(1, 1, 2), campaign(2, 2, 2)});
    const UIPopupDailyMissionModel model;
    std::vector<bool> marks;
    std::vector<std::int32_t> quantities;
    for (const Row& row : model.DataList()) {
        marks.push_back(row.IsCampaign);
        quantities.push_back(row.ItemList.front().ItemNum);
    }
    // The mark depends on the row just before, not on the whole list: mission 2 follows mission 1
    // of group 50 and loses it, while mission 4 has the same group but follows group 60 and is
    // marked again.
    EXPECT_THAT(marks, ElementsAre(true, false, true, true));
    EXPECT_THAT(quantities, ElementsAre(200, 200, 2, 200)) << "every one's quantity is boosted";
}

TEST_F(UIPopupDailyMissionTest, TheGaugeOfATargetOfZeroIsEmptyUntilClearedThenFull) {
    struct Case {
        std::int32_t now, max;
        bool cleared;
        float fraction;
    };
    // A target of zero leaves nothing to divide by, so there the cleared flag alone decides
    // between empty and full; with a target, 3 of 4 gives 0.75.
    for (const Case c : {Case{0, 0, false, 0.0f}, Case{0, 0, true, 1.0f}, Case{3, 4, false, 0.75f},
                         Case{4, 4, true, 1.0f}}) {
        Row row;
        row.ProgressNow = c.now;
        row.ProgressMax = c.max;
        row.IsCanGet = c.cleared;
        EXPECT_FLOAT_EQ(UIPopupDailyMissionListPrefab::ProgressFraction(row), c.fraction) << c.now << "/" << c.max;
    }
}

TEST_F(UIPopupDailyMissionTest, ClosingReportsAClearedMissionWhoseRewardWaits) {
    clearedWithThreeLines();
    open();
    UIPopupDailyMissionListPrefab* row = rowOf(1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->objCanGet->ActiveSelf());
    EXPECT_FALSE(row->objChallenge->ActiveSelf());
    EXPECT_EQ(row->textProgress->Text(), "10/10");
    EXPECT_TRUE(rowOf(2)->objChallenge->ActiveSelf());
    // One icon for each line of group 50.
    EXPECT_EQ(row->transGridItem->ChildCount(), 3);
    Dialogs().back()->BottomClose().Press();
    // The report may come some frames after the press, hence the wait before the vector is
    // compared.
    ASSERT_TRUE(until([this] { return !closed.empty(); }));
    EXPECT_THAT(closed, ElementsAre(true));
    EXPECT_TRUE(received.empty());
}

TEST_F(UIPopupDailyMissionTest, CollectingStoresTheReceiptReportsTheLinesAndConfirmsTheirIcons) {
    clearedWithThreeLines();
    script(ReceivePath, {{"payload", {{"receiveRewardData", {{"isReceive", true}, {"rewardId", 50}}}}}});
    open();
    UIPopupDailyMissionListPrefab* row = rowOf(1);
    ASSERT_NE(row, nullptr);
    row->OnClickGet();
    ASSERT_TRUE(until([this] { return !received.empty(); }));
    // The number of lines, not the sum of their quantities, which would be 106.
    EXPECT_THAT(received, ElementsAre(3));
    // The record's key goes out, not the master id 1 by which the row was found.
    EXPECT_EQ(sentPayload(ReceivePath)["userDailyMissionDataId"], 7000000001LL);
    EXPECT_TRUE(missions().GetUserDailyMissionData(1)->IsReceived());
    EXPECT_TRUE(row->objReceived->ActiveSelf());
    EXPECT_FALSE(row->objCanGet->ActiveSelf());
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentOfType<UIPopupDailyMissionGetConfirmController>(); }));
    auto* confirm = Engine::SceneObject::FindComponentOfType<UIPopupDailyMissionGetConfirmController>();
    EXPECT_EQ(confirm->transGridItem->ChildCount(), 3);
    // The confirmation lies over the list, so back() is the confirmation first and the list only
    // after the count has dropped to one. Closing in the other order would press the wrong button.
    ASSERT_TRUE(until([] { return Dialogs().size() == 2; }));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([] { return Dialogs().size() == 1; }));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([this] { return !closed.empty(); }));
    EXPECT_THAT(closed, ElementsAre(false)) << "nothing waits once the one cleared mission is collected";
}

TEST_F(UIPopupDailyMissionTest, ALogicalErrorLeavesTheRowCollectableAndARefusalEndsAtTheTitle) {
    clearedWithThreeLines();
    script(ReceivePath, {{"errors", Json::array({{{"domain", "d"}, {"code", 160001}, {"field", ""}, {"reason", "done"}}})}});
    open();
    rowOf(1)->OnClickGet();
    ASSERT_TRUE(until([] { return sentPayload(ReceivePath).is_object(); }));
    // The payload shows only that the request has left. Half a second of frames lets the reply
    // take effect before the test asserts that nothing changed.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(rowOf(1)->objCanGet->ActiveSelf());
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(missions().GetUserDailyMissionData(1)->IsReceived());

    // Replaces the error for a second press on the same row, which works only because the row
    // stayed collectable.
    script(ReceivePath, {{"payload", {{"receiveRewardData", {{"isReceive", false}, {"rewardId", 50}}}}}});
    rowOf(1)->OnClickGet();
    const std::string refused = Brevant::Localizer::LocalizeUtil::GetString(UIPopupDailyMissionController::NotReceiveKey);
    // Waits for the text and not merely for a dialog, as the list's own dialog is already up.
    ASSERT_TRUE(until([&refused] { return !DialogTexts().empty() && DialogTexts().back() == refused; }));
    EXPECT_TRUE(received.empty());
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(arrivedAt("Title"));
}

}  // namespace DailyMissionTests
}  // namespace
