/*
 * Drives the shared DataManager through server answers, master tables and a movable clock, and
 * checks the model that results. firstAnswer builds the answer that rebuilds the model and
 * visitAnswer the one that updates it later; tests alter a copy where their case needs it. Master
 * rows have to be filled before the call that reads them, because the row chosen by a sync or an
 * answer is held while the clock moves on. Many tests therefore follow one pattern: fill, apply,
 * move the time, then ask again or apply again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/prefs/DailyCache.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace DataManagerTests {

using Brevant::App::ClientData::Prefs::DailyCache;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::KvsManager;
using namespace Brevant::Data::TypeMap::Basic;
using namespace Brevant::Data::TypeMap::MasterData;
using EventState = DataManager::EventState;
using StageType = DataManager::StageType;
using Solvane::DateTime;
using Solvane::TimeSpan;

// In seconds, the unit of secondsFromNow. 1.5 * Hour further down is a double, 5400.0.
constexpr int Hour = 3600;

// Carries the three parts an answer is refused without, basicData, userMission and friendFollower,
// plus values that the tests look up again by number.
First::GetBasicDataFirst firstAnswer() {
    First::GetBasicDataFirst first;
    first.basicData = First::BasicDataRecord{.actionNormal = 5, .star = 12, .userName = "Mio"};
    UserMissionRecord missions;
    missions.stage = {StageMissionRecord{.stageId = 1, .missionId = 2, .isClear = 1}};
    // Stage 9 ends up in ExMissions and not in stages, whose size the rebuild test expects to stay
    // at 1.
    missions.openStage = {OpenStage{.stageId = 9, .stageType = {2}}};
    // Stage 1 is listed twice so that taking the last entry (8) or the sum (11) can be told from
    // the expected 3.
    missions.clearCountList.stage = {{.stageId = 1, .clearNum = 3}, {.stageId = 1, .clearNum = 8}};
    // The same stage id as in the normal list, so a count of 4 can come from this list alone.
    missions.clearCountList.secret = {{.stageId = 1, .clearNum = 4}};
    missions.clearCountList.ex = {{.stageId = 9, .clearNum = 5}};
    first.userMission = missions;
    first.titleMstId = 17;
    // The id 55 becomes the key under which the rebuild test finds this follower's heart flag.
    first.friendFollower = std::vector<First::FriendFollower>{{.followId = 55}};
    first.userDailyMission = {{.userDailyMissionDataId = 70, .dailyMissionMstId = 3}};
    return first;
}

// The thanks count is the one part that varies by argument. Tests that want a part absent reset or
// clear it on the returned copy.
Everytime::GetBasicDataEverytime visitAnswer(std::int32_t thanks) {
    Everytime::GetBasicDataEverytime visit;
    visit.basicData = Everytime::BasicData{.medal = 40};
    visit.presentData = PresentData{.presentDataCount = 6};
    visit.userMission = Everytime::UserMission{};
    visit.helperThanks = HelperThanks{.count = thanks};
    visit.miniEvent = {{.eventId = 4, .totalScore = 10}};
    return visit;
}

// The row builders take offsets in seconds from now, negative for the past, so a window reads the
// same whatever date the fixture sets.
class DataManagerTest : public PlayerTests::UserFixture {
protected:
    static DataManager& data() { return DataManager::Instance(); }
    // The seconds may exceed 59: 2 * Hour is passed as 7200 seconds with zero hours and minutes.
    static DateTime secondsFromNow(int seconds) { return now + TimeSpan(0, 0, seconds); }

    // The arguments run in time order, with the play window inside the open one. Nothing here
    // enforces that, and the overlap case makes use of it by passing a play end that lies before
    // the play start.
    static EventCycleMst event(std::int32_t id, int openFrom, int playFrom, int playTo, int openTo) {
        EventCycleMst row;
        row.eventCycleMstId = id;
        row.eventOpenStartTime = secondsFromNow(openFrom);
        row.eventStartTime = secondsFromNow(playFrom);
        row.eventEndTime = secondsFromNow(playTo);
        row.eventOpenEndTime = secondsFromNow(openTo);
        return row;
    }
    // A score attack period has a single window, without the separate open phase of an event.
    static ScoreAttackCycleMst period(std::int32_t id, int from, int to) {
        ScoreAttackCycleMst row;
        row.scoreAttackCycleMstId = id;
        row.startTime = secondsFromNow(from);
        row.endTime = secondsFromNow(to);
        return row;
    }
};

// Pins the defaults. With no event held the state is Closed and both event flags are false, since
// nothing is running and nothing has finished either.
TEST_F(DataManagerTest, BeforeAnyAnswerTheModelHoldsNothing) {
    EXPECT_EQ(data().GetEventState(), EventState::Closed);
    EXPECT_FALSE(data().IsOpenEvent());
    EXPECT_FALSE(data().IsFinishedEvent());
    // With no mission lists received yet, the count is 0 rather than a failure.
    EXPECT_EQ(data().GetClearMissionCount(1, false, StageType::Normal), 0);
    EXPECT_EQ(data().SellectedStageMstId, 0);
    EXPECT_FALSE(data().IsValidScoreAttackCycleMst());
    std::vector<First::HighScoreRewardRecord> rewards;
    EXPECT_FALSE(data().HasHighScoreReward(rewards));
}

// Offsets in seconds from now of the open start, play start, play end and open end.
struct EventCase {
    // Becomes the last part of the generated test name, so GoogleTest needs it to be unique and
    // made of letters, digits or underscores.
    const char* name;
    int openFrom, playFrom, playTo, openTo;
    EventState state;
};

// TEST_P needs a fixture that also has the parameter interface. Adding it here leaves
// DataManagerTest itself free for the plain TEST_F cases.
class EventStateTest : public DataManagerTest, public ::testing::WithParamInterface<EventCase> {};

// A boundary belongs to the later phase: a window is entered at its start second and left at its
// end second. Play that ends exactly now is thus Finished, and an open window that ends exactly
// now is Closed.
TEST_P(EventStateTest, ThePhaseFollowsTheWindowsBothEndsAsTheyFall) {
    const EventCase& c = GetParam();
    Fill(EventMasterTables::Current().eventCycles,
         std::vector<EventCycleMst>{event(1, c.openFrom, c.playFrom, c.playTo, c.openTo)});
    // The sync reports a change in the Closed case too, where the open window ends exactly now.
    // The row still counts as a new event there, although its state already reads Closed.
    ASSERT_TRUE(data().SyncEventCycleMst());
    EXPECT_EQ(data().GetEventState(), c.state);
    // Each flag stands for exactly one state, so Opened and Closed leave both false.
    EXPECT_EQ(data().IsOpenEvent(), c.state == EventState::Playable);
    EXPECT_EQ(data().IsFinishedEvent(), c.state == EventState::Finished);
}

// With offsets -10, 10, 20, 30 the event opened ten seconds ago and play begins in ten, so it is
// Opened. The next three rows put one edge at offset 0 in turn: play start, play end, open end.
INSTANTIATE_TEST_SUITE_P(
    Windows, EventStateTest,
    ::testing::Values(EventCase{"OpenBeforePlay", -10, 10, 20, 30, EventState::Opened},
                      EventCase{"AtEventStartTime", -10, 0, 10, 20, EventState::Playable},
                      EventCase{"AtEventEndTime", -20, -10, 0, 10, EventState::Finished},
                      EventCase{"AtEventOpenEndTime", -30, -20, -10, 0, EventState::Closed},
                      // The play window ends before it starts: the earlier test, Opened, wins.
                      EventCase{"OverlapGivesTheEarliestState", -10, 10, -5, 20, EventState::Opened}),
    [](const auto& info) { return std::string(info.param.name); });

// The result compares the event found now with the one held from the sync before, so the order of
// calls matters. None to event 1 is a change, 1 to 1 is not, 1 to none is one again, and none to
// none is not.
TEST_F(DataManagerTest, SyncingTellsOnlyAChangeOfTheRunningEvent) {
    Fill(EventMasterTables::Current().eventCycles,
         std::vector<EventCycleMst>{event(1, -Hour, -Hour, Hour, Hour)});
    EXPECT_TRUE(data().SyncEventCycleMst());
    EXPECT_FALSE(data().SyncEventCycleMst()) << "the same run";
    // The windows end one hour ahead, so two hours put them in the past without touching the
    // table.
    After(2 * Hour);
    EXPECT_TRUE(data().SyncEventCycleMst()) << "the run closed";
    EXPECT_EQ(data().GetEventCycleMst(), nullptr);
    EXPECT_EQ(data().GetEventState(), EventState::Closed);
    EXPECT_FALSE(data().SyncEventCycleMst()) << "still none";
}

// Validity asks whether the held row is still the one that would be picked now, not whether it
// covers now. At 1.5 h neither row does, so row 2 would be picked while row 1 is held, and the
// check fails. The next answer takes row 2 and the check passes, half an hour before that row
// starts.
TEST_F(DataManagerTest, TheScoreAttackPeriodFallsBackToTheLastRowBetweenPeriods) {
    Fill(EventMasterTables::Current().scoreAttackCycles,
         std::vector<ScoreAttackCycleMst>{period(1, -5 * Hour, Hour), period(2, 2 * Hour, 5 * Hour)});
    // The period is picked while the first answer is applied, which is why the schedule is filled
    // before it.
    ASSERT_TRUE(data().UpdateFromFirstResponse(firstAnswer()));
    ASSERT_NE(data().GetScoreAttackCycleMst(), nullptr);
    EXPECT_EQ(data().GetScoreAttackCycleMst()->scoreAttackCycleMstId, 1) << "covers now";
    EXPECT_TRUE(data().IsValidScoreAttackCycleMst());

    After(1.5 * Hour);
    EXPECT_FALSE(data().IsValidScoreAttackCycleMst()) << "no row covers now, so the last row is current";
    ASSERT_TRUE(data().UpdateFromFirstResponse(firstAnswer()));
    EXPECT_EQ(data().GetScoreAttackCycleMst()->scoreAttackCycleMstId, 2);
    EXPECT_TRUE(data().IsValidScoreAttackCycleMst());
    // The steps add up to 2.5 h, inside row 2's window of 2 to 5 h, so the covering row and the
    // fallback are now the same.
    After(Hour);
    EXPECT_TRUE(data().IsValidScoreAttackCycleMst()) << "now inside the last row itself";
}

// Without rows there is no last row to fall back to. The answer is still accepted, so an empty
// schedule is not an error.
TEST_F(DataManagerTest, AnEmptyScoreAttackScheduleHoldsNoPeriod) {
    ASSERT_TRUE(data().UpdateFromFirstResponse(firstAnswer()));
    EXPECT_EQ(data().GetScoreAttackCycleMst(), nullptr);
    EXPECT_FALSE(data().IsValidScoreAttackCycleMst());
}

// The name is set by hand so that the account from before can be recognised. After the answer
// UserCache has the old values and User() the new ones, so the two can be compared.
TEST_F(DataManagerTest, TheFirstAnswerRebuildsTheModelAndKeepsTheAccountFromBefore) {
    data().User().UserName = "before";
    ASSERT_TRUE(data().UpdateFromFirstResponse(firstAnswer()));
    ASSERT_NE(data().UserCache, nullptr);
    EXPECT_EQ(data().UserCache->UserName, "before");
    EXPECT_EQ(data().User().UserName, "Mio");
    EXPECT_EQ(data().User().TitleMstId, 17);
    ASSERT_EQ(data().stages.size(), 1u);
    EXPECT_EQ(data().stages[0].missionId, 2);
    ASSERT_EQ(data().ExMissions.size(), 1u);
    EXPECT_EQ(data().ExMissions[0].stageId, 9);
    ASSERT_EQ(data().GetMissions().DailyMissionList().size(), 1u);
    EXPECT_EQ(data().GetMissions().DailyMissionList()[0]->userDailyMissionDataId, 70);
    // Fails if the follower list is not carried over into the heart flags.
    EXPECT_NE(data().SendHeartFlags()->GetSingleByPrimaryKey(55), nullptr);
}

// The secret flag picks the secret list, Extra and Collabo share the ex list, and a Normal stage
// that is not secret uses the stage list.
TEST_F(DataManagerTest, ClearCountsComeFromTheListOfTheStageKind) {
    ASSERT_TRUE(data().UpdateFromFirstResponse(firstAnswer()));
    struct Case {
        // Compared with the stageId of the list entries, despite its name.
        std::int32_t musicId;
        bool isSecret;
        StageType type;
        std::int32_t count;
    };
    // Stage 1 asked for as Extra gives 0 although two other lists know it, so a miss in the chosen
    // list does not fall through to another. Stage 2 is in no list at all.
    for (const Case& c : std::vector<Case>{{1, false, StageType::Normal, 3},  // the first entry of the stage
                                           {1, true, StageType::Normal, 4},
                                           {9, false, StageType::Extra, 5},
                                           {9, false, StageType::Collabo, 5},
                                           {1, false, StageType::Extra, 0},
                                           {2, false, StageType::Normal, 0}}) {
        EXPECT_EQ(data().GetClearMissionCount(c.musicId, c.isSecret, c.type), c.count)
            << c.musicId << (c.isSecret ? " secret " : " ") << static_cast<int>(c.type);
    }
}

// HasHighScoreReward is more than a query: a true result also hands the rewards over, and the
// model then forgets them. On false the caller's vector is not cleared, so the return value has to
// be checked, not whether the vector is empty.
TEST_F(DataManagerTest, HighScoreRewardsAreHandedOutOnce) {
    auto first = firstAnswer();
    first.highScoreReward = {{.targetScore = 1000, .itemMstId = 5, .num = 2}};
    ASSERT_TRUE(data().UpdateFromFirstResponse(first));
    std::vector<First::HighScoreRewardRecord> rewards;
    ASSERT_TRUE(data().HasHighScoreReward(rewards));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].itemMstId, 5);
    EXPECT_FALSE(data().HasHighScoreReward(rewards));
    EXPECT_EQ(rewards.size(), 1u) << "left as it was";

    // An answer whose reward list is empty gives nothing to hand out, so false is returned even on
    // the first call.
    first.highScoreReward.clear();
    ASSERT_TRUE(data().UpdateFromFirstResponse(first));
    std::vector<First::HighScoreRewardRecord> none;
    EXPECT_FALSE(data().HasHighScoreReward(none));
}

// A refused answer must leave the model whole, so the needed parts have to be checked before
// anything is written. The other changes made to each answer are there to show up if part of it
// were applied.
TEST_F(DataManagerTest, AFirstAnswerWithoutAPartTheModelNeedsChangesNothing) {
    ASSERT_TRUE(data().UpdateFromFirstResponse(firstAnswer()));
    // Lambdas without captures convert to plain function pointers, so they fit in one vector. Each
    // one removes a single needed part.
    auto clearOne = std::vector<void (*)(First::GetBasicDataFirst&)>{
        [](First::GetBasicDataFirst& a) { a.basicData.reset(); },
        [](First::GetBasicDataFirst& a) { a.userMission.reset(); },
        [](First::GetBasicDataFirst& a) { a.friendFollower.reset(); }};
    for (auto clear : clearOne) {
        auto answer = firstAnswer();
        // Has to come before clear, which in the first round empties basicData and leaves nothing
        // to dereference.
        answer.basicData->userName = "changed";
        answer.titleMstId = 99;
        answer.userDailyMission.clear();
        clear(answer);
        EXPECT_FALSE(data().UpdateFromFirstResponse(answer));
        EXPECT_EQ(data().User().UserName, "Mio");
        EXPECT_EQ(data().User().TitleMstId, 17);
        EXPECT_EQ(data().GetMissions().DailyMissionList().size(), 1u);
    }
}

// The first count of a day wins: 3 is stored, and the later 8 is accepted but not written. Thanks
// are therefore required only while the day has no count, and a visit without them succeeds or
// fails depending on what is stored.
TEST_F(DataManagerTest, TheHelperThanksAreStoredOncePerServerDay) {
    ASSERT_TRUE(data().UpdateFromResponse(visitAnswer(3)));
    ASSERT_TRUE(data().UpdateFromResponse(visitAnswer(8)));
    // Reads the stored DailyCache itself, not a value kept in DataManager.
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<DailyCache>().HelpedCount, 3);

    auto withoutThanks = visitAnswer(0);
    withoutThanks.helperThanks.reset();
    EXPECT_TRUE(data().UpdateFromResponse(withoutThanks)) << "today's count is stored already";

    // A full 24 hours reaches the next day whatever time of day the test starts at.
    After(24 * Hour);
    EXPECT_FALSE(data().UpdateFromResponse(withoutThanks)) << "a new day wants the count";
    ASSERT_TRUE(data().UpdateFromResponse(visitAnswer(8)));
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<DailyCache>().HelpedCount, 8);
}

TEST_F(DataManagerTest, AVisitAppliesThePresentCountTheRunningEventTheMiniEventsAndTheMedals) {
    Fill(EventMasterTables::Current().eventCycles,
         std::vector<EventCycleMst>{event(4, -Hour, -Hour, Hour, Hour)});
    std::uint64_t medalRaised = 0;
    // The listener has to be in place before the visit is applied, as it is told of the medals
    // while that happens. The 40 expected below is the medal count of visitAnswer.
    data().User().OnUpdateMedal().AddListener(
        Solvane::Signals::Delegate<std::uint64_t>([&](std::uint64_t medal) { medalRaised = medal; }));
    ASSERT_TRUE(data().UpdateFromResponse(visitAnswer(1)));
    EXPECT_EQ(data().PresentBoxCountCache, 6);
    EXPECT_TRUE(data().IsOpenEvent());
    ASSERT_EQ(data().User().MiniEventInfo.size(), 1u);
    EXPECT_EQ(medalRaised, 40u);

    // This visit lacks its present data and is refused as a whole. Its emptied mini event list
    // does not replace the held one, and the event is not synced again although its window ended
    // an hour ago.
    auto withoutPresents = visitAnswer(1);
    withoutPresents.presentData.reset();
    withoutPresents.miniEvent.clear();
    After(2 * Hour);
    EXPECT_FALSE(data().UpdateFromResponse(withoutPresents));
    EXPECT_EQ(data().PresentBoxCountCache, 6);
    EXPECT_EQ(data().GetEventCycleMst()->eventCycleMstId, 4) << "kept, though its window has closed";
    EXPECT_EQ(data().User().MiniEventInfo.size(), 1u);
}

TEST_F(DataManagerTest, EachPresentListReplacesTheBoxAndItsHistory) {
    using Brevant::App::ClientData::PresentRecordModel;
    using Status = PresentRecordModel::ItemStatus;
    // The box exists, empty, before the first list has arrived.
    ASSERT_NE(data().Present(), nullptr);
    EXPECT_TRUE(data().Present()->Records().empty());

    const auto present = [](std::int64_t id) {
        Brevant::Data::Record::Present::PresentDataRecord record;
        record.presentDataId = id;
        return record;
    };
    Brevant::Data::Record::Present::PresentHistoryDataRecord received;
    received.presentDataId = 3;
    Brevant::Data::TypeMap::Present::PresentBoxDataRes list;
    list.getPresentData.receipt = {present(8), present(9)};
    // Far above the two records in the list, so the checks can tell the server's total from the
    // number of records held.
    list.getPresentData.recieptAllCount = 140;
    data().UpdateFromResponse(list);
    // The history is set after the list because applying a list drops it, as the second list below
    // shows.
    data().Present()->SetPresentHistoryData({received});
    EXPECT_EQ(data().RecieptAllCount, 140);
    EXPECT_EQ(data().PresentBoxCountCache, 0) << "the badge follows only when asked to";
    data().UpdatePresentBoxCountCache();
    EXPECT_EQ(data().PresentBoxCountCache, 140);

    // One record after two: a count of 1 shows replacement, where merging would give 3.
    list.getPresentData.receipt = {present(10)};
    data().UpdateFromResponse(list);
    EXPECT_EQ(data().Present()->GetCount(Status::Receipt), 1);
    EXPECT_EQ(data().Present()->GetCount(Status::History), 0) << "a new list comes without the old history";
}

// Amounts are added to the stock, not overwritten: the same receipt applied twice gives 3 + 3 = 6.
// The row of category 1 must not turn up among the items at all.
TEST_F(DataManagerTest, ReceivedPresentsJoinTheItemStock) {
    Brevant::Data::TypeMap::Present::PresentBoxReceiveDataRes receipt;
    receipt.receivePresentData.result = {{.itemId = 501, .itemCategory = 5, .itemNum = 3},
                                         {.itemId = 1, .itemCategory = 1, .itemNum = 900}};
    data().UpdateFromResponse(receipt);
    data().UpdateFromResponse(receipt);
    const auto tickets = data().User().UserItems->GetByItemId(501);
    ASSERT_TRUE(tickets.has_value());
    EXPECT_EQ(tickets->itemNum, 6);
    EXPECT_FALSE(data().User().UserItems->GetByItemId(1).has_value()) << "gold reaches the account otherwise";
}

// The configured number is a minimum that counts as reached when equal: with 10 configured, 9
// stars are too few and 10 are enough.
TEST_F(DataManagerTest, TheOpeningLevelsCompareTheStarsWithTheConfiguredNumber) {
    // The value is kept as text, so the number has to be parsed out of it and the parse can fail.
    auto config = [](std::int32_t id, const char* name, const char* value) {
        BrevantConfigMst row;
        row.brevantConfigMstId = id;
        row.configName = name;
        row.configData = value;
        return row;
    };
    Fill(MemberMasterTables::Current().configs,
         std::vector<BrevantConfigMst>{config(1, "release_ScoreMode", "10"),
                                       config(2, "release_EventMode", "1x")});
    data().User().Star = 9;
    EXPECT_FALSE(data().IsScoreAttackPlayable());
    data().User().Star = 10;
    EXPECT_TRUE(data().IsScoreAttackPlayable());
    // The 10 stars would pass if the leading 1 of "1x" were read, so text that is not a number
    // throughout keeps the mode closed.
    EXPECT_FALSE(data().IsEventPlayable()) << "not a decimal number";
}

}  // namespace DataManagerTests
}  // namespace
