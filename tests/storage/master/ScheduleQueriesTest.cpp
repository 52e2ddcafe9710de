/*
 * Checks how the queries choose among rows with time windows: event runs, score-attack cycles,
 * stage seasons, event boosts and the windows in which a character may be drawn at random. Times
 * are written as whole hours from the fixture's now, so many rows start or end exactly at the
 * moment asked about and show that both bounds belong to the window. Where several rows fit, the
 * expected answer is the first in table order, so the order in which the rows are filled in is
 * part of each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "storage/master/EventMasters.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/master/queries/EventCycleMstExtension.h"
#include "storage/master/queries/EventEffectMstExtension.h"
#include "storage/master/queries/MissionMstTableExtension.h"
#include "storage/master/queries/PersonalMstTableExtension.h"
#include "storage/master/queries/ScoreAttackCycleMstExtension.h"
#include "support/LogCapture.h"

namespace ScheduleQueriesTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Solvane::DateTime;

// Keeps order and repeats, so a stage with two seasons in the list appears twice.
std::vector<std::int32_t> idsOf(const ScheduleMstTable::List& list) {
    std::vector<std::int32_t> ids;
    for (const ScheduleMst* row : list) {
        ids.push_back(row->stageMstId);
    }
    return ids;
}

// A stage's mission set as the season lookup sees it: only its stage id.
struct StageMissionSet {
    std::int32_t stageId;
    // Lets the season lookup take the set itself in place of a bare stage id.
    std::int32_t StageId() const { return stageId; }
};

class ScheduleQueriesTest : public MasterQueryTests::MasterQueryFixture {
protected:
    // Run 1 opens an hour ago and closes now; run 2 overlaps it and outlasts it; run 3 is a bonus run
    // playing now after a run of the same stage that has ended.
    EventCycleMst run(std::int32_t id, std::int32_t stage, std::int32_t type, int openFrom, int openTo,
                      int playFrom, int playTo) {
        // The two pairs of hours set the opening window and the play window separately. The event
        // id is ten times the run id, so the two cannot be mistaken for each other in a check.
        EventCycleMst row;
        row.eventCycleMstId = id;
        row.eventId = id * 10;
        row.stageMstId = stage;
        row.eventType = type;
        row.eventOpenStartTime = hoursFromNow(openFrom);
        row.eventOpenEndTime = hoursFromNow(openTo);
        row.eventStartTime = hoursFromNow(playFrom);
        row.eventEndTime = hoursFromNow(playTo);
        return row;
    }

    void SetUp() override {
        MasterQueryFixture::SetUp();
        // In hours from now, run 1 covers -1 to 0 and run 2 covers -2 to 5, both on stage 500. On
        // stage 700, run 3 of type 1 ended eight hours ago and run 4 of type 4 covers -1 to 1.
        Fill(events,
             std::vector<EventCycleMst>{run(1, 500, 1, -1, 0, -1, 0), run(2, 500, 1, -2, 5, -2, 5),
                                        run(3, 700, 1, -9, -8, -9, -8), run(4, 700, 4, -1, 1, -1, 1)});
    }

    EventCycleMstTable events;
};

// Runs 1 and 2 both fit now and an hour ago, and run 1 is expected each time though run 2 opened
// first: the earlier row wins, not the earlier start. Two hours ago only run 2 fits, exactly on
// its opening time, and in six hours every run is over.
TEST_F(ScheduleQueriesTest, EventRunsGiveTheEarlierOfOverlappingRunsAndIncludeBothEnds) {
    EXPECT_EQ(EventCycleMstExtension::GetCurrentEvent(events, now)->eventCycleMstId, 1)
        << "now is its open end";
    EXPECT_EQ(EventCycleMstExtension::GetCurrentEvent(events, hoursFromNow(-2))->eventCycleMstId, 2);
    EXPECT_EQ(EventCycleMstExtension::GetCurrentEvent(events, hoursFromNow(-1))->eventCycleMstId, 1)
        << "an open start counts";
    EXPECT_EQ(EventCycleMstExtension::GetCurrentEvent(events, hoursFromNow(6)), nullptr);

    EXPECT_EQ(EventCycleMstExtension::GetActiveEvent(events)->eventCycleMstId, 1);
    EXPECT_EQ(EventCycleMstExtension::FindSchedule(events, 500)->eventCycleMstId, 1);
    EXPECT_EQ(EventCycleMstExtension::FindSchedule(events, 700)->eventCycleMstId, 4) << "run 3 has ended";
    EXPECT_EQ(EventCycleMstExtension::FindSchedule(events, 999), nullptr);
    // Run 4 is the one row of the bonus type, so it is found although runs 1 and 2 come before it
    // and are playing too.
    EXPECT_EQ(EventCycleMstExtension::GetCurrentBonus(events)->eventCycleMstId, 4);
}

TEST_F(ScheduleQueriesTest, ScoreAttackCyclesByTimeAndByStage) {
    auto cycle = [](std::int32_t id, std::int32_t stage, int from, int to) {
        ScoreAttackCycleMst row;
        row.scoreAttackCycleMstId = id;
        row.stageId = stage;
        row.startTime = hoursFromNow(from);
        row.endTime = hoursFromNow(to);
        return row;
    };
    ScoreAttackCycleMstTable cycles;
    Fill(cycles,
         std::vector<ScoreAttackCycleMst>{cycle(1, 30, -5, -1), cycle(2, 31, -1, 3), cycle(3, 30, 0, 3)});

    // One hour ago is both the end of cycle 1 and the start of cycle 2; both bounds count, so the
    // first row is given. At now cycles 2 and 3 fit, and cycle 2 comes first.
    EXPECT_EQ(ScoreAttackCycleMstExtension::GetByDate(cycles, hoursFromNow(-1))->scoreAttackCycleMstId, 1);
    EXPECT_EQ(ScoreAttackCycleMstExtension::GetByDate(cycles, now)->scoreAttackCycleMstId, 2);
    EXPECT_EQ(ScoreAttackCycleMstExtension::GetByDate(cycles, hoursFromNow(4)), nullptr);
    // Cycle 1 has the same stage and comes first but ended an hour ago, so the lookup has to pass
    // over it.
    EXPECT_EQ(ScoreAttackCycleMstExtension::FindSchedule(cycles, 30)->scoreAttackCycleMstId, 3)
        << "a cycle starting now is in force";
}

TEST_F(ScheduleQueriesTest, ASeasonStartingNowIsCurrentAndNotFuture) {
    auto season = [](std::int32_t stage, int from, int to) {
        ScheduleMst row;
        row.stageMstId = stage;
        row.seasonStartTime = hoursFromNow(from);
        row.seasonEndTime = hoursFromNow(to);
        return row;
    };
    ScheduleMstTable seasons;
    // The seasons run, in hours from now, 0 to 2 and -2 to 4 for stage 10, 1 to 2 for stage 11, -3
    // to -1 for stage 12 and -2 to 0 for stage 13.
    Fill(seasons, std::vector<ScheduleMst>{season(10, 0, 2), season(11, 1, 2), season(12, -3, -1),
                                           season(10, -2, 4), season(13, -2, 0)});

    // The season that starts now and the one that ends now are both current, in table order. The
    // first of them is therefore absent from the future list, which holds only stage 11.
    EXPECT_EQ(idsOf(MissionMstTableExtension::GetCurrentScheduledList(seasons)),
              (std::vector<std::int32_t>{10, 10, 13}));
    EXPECT_EQ(idsOf(MissionMstTableExtension::GetFutureScheduledList(seasons)),
              (std::vector<std::int32_t>{11}));
    const auto first = MissionMstTableExtension::FindSchedule(seasons, 10);
    ASSERT_NE(first, nullptr);
    // Earlier means earlier in the table: the other season of stage 10 began two hours ago but
    // stands in a later row.
    EXPECT_EQ(first->seasonStartTime, now) << "the earlier of two seasons in force";
    EXPECT_EQ(MissionMstTableExtension::FindSchedule(seasons, 12), nullptr) << "its season is over";
    EXPECT_EQ(MissionMstTableExtension::FindSchedule(seasons, 11), nullptr) << "its season has not begun";
    EXPECT_EQ(MissionMstTableExtension::FindSchedule(seasons, StageMissionSet{10})->seasonStartTime, now);
    EXPECT_EQ(MissionMstTableExtension::FindSchedule(seasons, StageMissionSet{11}), nullptr);
}

TEST_F(ScheduleQueriesTest, EventBoostsGoToMembersWhoseSkillHasReachedTheLevel) {
    auto effects = [](std::int32_t id, std::int32_t event, int from, int to, const char* json) {
        EventEffectMst row;
        row.eventEffectMstId = id;
        row.eventId = event;
        row.eventEffect = json;
        row.eventEffectStartTime = hoursFromNow(from);
        row.eventEffectEndTime = hoursFromNow(to);
        return row;
    };
    EventEffectMstTable table;
    // Row 1 would give member 1 a boost of 90 but ended an hour ago. The text of row 2 is built
    // from three adjacent literals that join into one JSON array with three entries.
    Fill(table,
         std::vector<EventEffectMst>{
             effects(1, 7, -3, -1, R"([{"memberId":1,"skillLv":1,"effect":90,"icon":0,"isPickup":false}])"),
             effects(2, 7, -1, 1,
                     R"([{"memberId":1,"skillLv":3,"effect":20,"icon":1,"isPickup":true},)"
                     R"({"memberId":2,"skillLv":1,"effect":15,"icon":0,"isPickup":false},)"
                     R"({"memberId":2,"skillLv":2,"effect":30,"icon":0,"isPickup":false}])"),
             effects(3, 8, -1, 1, "not json")});
    using Member = EventEffectMstExtension::BoostedMember;
    // Each entry is a member id and a skill level. Member 1 appears twice, at level 2 and at level
    // 3, to stand on both sides of the level 3 its boost asks for.
    const std::vector<Member> team{{1, 2}, {2, 5}, {1, 3}, {9, 10}};

    // One value per team entry, in team order: member 1 at level 2 misses level 3 and gets 0,
    // member 2 at level 5 reaches both its boosts and gets 30, not 15 or their sum, member 1 at
    // level 3 gets 20, and member 9 has no boost.
    EXPECT_EQ(EventEffectMstExtension::GetValues(table, 7, team), (std::vector<std::int32_t>{0, 30, 20, 0}))
        << "the lapsed row is passed over and the later boost of member 2 wins";
    EXPECT_TRUE(EventEffectMstExtension::GetValues(table, 7, {}).empty());
    // An event without rows still gives one zero per team entry, so the result can be matched to
    // the team by position.
    EXPECT_EQ(EventEffectMstExtension::GetValues(table, 6, team), (std::vector<std::int32_t>{0, 0, 0, 0}));
    {
        // The capture lives only in this block. One error is expected for the whole call, not one
        // per team entry, and it has to name the table and the row id so the bad row can be found.
        TestSupport::LogCapture log;
        EXPECT_EQ(EventEffectMstExtension::GetValues(table, 8, team), (std::vector<std::int32_t>{0, 0, 0, 0}))
            << "a boost text that is no JSON gives no boosts";
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("EventEffectMst 3"), std::string::npos);
    }
    // Parsing keeps all entries in the order of the text, including both for member 2; choosing
    // between them is left to GetValues.
    const auto parsed = EventEffectMstExtension::parse(*table.GetSingleData(std::int32_t{2}));
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0].icon, 1);
    EXPECT_TRUE(parsed[0].isPickup);
}

TEST_F(ScheduleQueriesTest, RandomPickWindowsWithOpenEndsAndGroupsInIdOrder) {
    auto character = [](std::int32_t id, std::int32_t group, DateTime from, DateTime to) {
        PersonalMst row;
        row.personalMstId = id;
        row.groupId = group;
        row.randomSelectStartTime = from;
        row.randomSelectEndTime = to;
        return row;
    };
    // A default DateTime stands for a missing bound: as a start it means since ever, as an end it
    // means for ever.
    const DateTime open;
    PersonalMstTable characters;
    Fill(characters,
         std::vector<PersonalMst>{character(101, 1, open, open), character(102, 1, now, open),
                                  character(103, 1, open, now), character(104, 1, hoursFromNow(1), open),
                                  character(105, 1, open, hoursFromNow(-1)),
                                  character(106, 2, hoursFromNow(-1), hoursFromNow(1))});
    std::vector<std::int32_t> eligible;
    for (const PersonalMst* row : PersonalMstTableExtension::GetRandomMemberList(characters, now)) {
        eligible.push_back(row->personalMstId);
    }
    // 102 starts exactly now and 103 ends exactly now, so both are in; 104 starts in an hour and
    // 105 ended an hour ago, so both are out. The group plays no part, as 106 of group 2 shows.
    EXPECT_EQ(eligible, (std::vector<std::int32_t>{101, 102, 103, 106})) << "both bounds inclusive";

    std::vector<std::int32_t> group1;
    for (const PersonalMst* row : PersonalMstTableExtension::GetByGroup(characters, 1)) {
        group1.push_back(row->personalMstId);
    }
    // The group query ignores the windows: 104 and 105 are listed although they cannot be drawn
    // now.
    EXPECT_EQ(group1, (std::vector<std::int32_t>{101, 102, 103, 104, 105}));
}

}  // namespace
}  // namespace ScheduleQueriesTests
