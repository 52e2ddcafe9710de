/*
 * Tests single mission objects and the team rules attached to them. A mission takes its goal and
 * limitation from JSON text in its master row, and its progress from the text in a server record,
 * cut to that goal. The plain tests mostly build missions straight from rows, while the fixture
 * tests fill the master tables first, because records and members are resolved through them. Team
 * rules are checked twice, directly through the extension and through the verdict a mission keeps
 * after SetValidateUnit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "player/Member.h"
#include "player/UserFixture.h"
#include "player/missions/ExMission.h"
#include "player/missions/MissionWraperExtension.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "player/teams/Unit.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/MissionMasterTables.h"

namespace {
namespace StageMissionTests {

using namespace Brevant::App::ClientData::Mission;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Data::TypeMap::Basic::StageMissionRecord;
using RewardState = MissionBase::RewardState;

// The row id is 100 plus the mission id, so mission 2 is found as 102. The score is spliced into
// the JSON as a number, and an empty limitation means that no team rule applies.
MissionStageMst goalRow(std::int32_t missionId, std::int64_t score, std::int32_t period,
                        std::string limitation = "") {
    MissionStageMst row;
    row.missionStageMstId = 100 + missionId;
    row.stageId = 7;
    row.missionId = missionId;
    row.periodCount = period;
    row.limitationType = std::move(limitation);
    row.actionTarget = R"({"value":{"score":)" + std::to_string(score) + "}}";
    return row;
}

// The row is a temporary that ends with this statement, so the mission has to own whatever it
// keeps of it.
std::shared_ptr<MusicMission> scoreMission(std::int64_t goal, std::int32_t period = 1) {
    return MusicMission::FromMst(goalRow(1, goal, period));
}

// The expected progress is the value after the cut to the goal, not the number read from the text.
struct ProgressCase {
    std::string actionData;
    std::int64_t progress;
    bool firstPlay;
};

TEST(StageMissionTest, ProgressIsTheTextsFirstDigitRunCutToTheGoal) {
    // Reading stops at the first non-digit after the run, so "x7y10" gives 7 and not 710 or 10.
    // Twenty nines overflow and give 0, while the largest signed 64-bit number still fits and is
    // then cut to 20. Only the empty text leaves the mission on its first play; a text without
    // digits counts as played with progress 0.
    const std::vector<ProgressCase> cases{
        {"7 of 10", 7, false},
        {"x7y10", 7, false},
        {"25", 20, false},
        {"no digits", 0, false},
        {"99999999999999999999", 0, false},
        {"9223372036854775807", 20, false},
        {"", 0, true},
    };
    for (const ProgressCase& text : cases) {
        // Each text gets a new mission, because a first play ended by one text would otherwise
        // carry over to the next.
        const auto mission = scoreMission(20);
        mission->SetProgressFromAction(text.actionData);
        EXPECT_EQ(mission->ProgressCurrent(), text.progress) << text.actionData;
        EXPECT_EQ(mission->IsFirstPlay(), text.firstPlay) << text.actionData;
    }
    // 25 is cut to 20, so the rate is exactly 1 and does not rise above it. The goal is met and
    // the reward not yet received, which is the Issued state.
    const auto reached = scoreMission(20);
    reached->SetProgressFromAction("25");
    EXPECT_TRUE(reached->IsComplete());
    EXPECT_FLOAT_EQ(reached->ProgressRate(), 1.0F);
    EXPECT_EQ(reached->CurrentRewardState(), RewardState::Issued);
}

// The number itself, before the goal cuts it: the range ends at the largest signed 64-bit number.
TEST(StageMissionTest, TheFirstDigitRunIsReadInTheSigned64BitRange) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // One past the maximum gives 0 and is not clamped. Leading zeros do not count towards
    // overflow, so a long run ending in 42 reads as 42. When the first run overflows, the later 5
    // is not tried instead. A minus sign is just another non-digit, so "-15" gives 15.
    const std::vector<Case> cases{
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", 0},
        {"at 9223372036854775806 and 3", 9223372036854775806},
        {"123456789012345678", 123456789012345678},
        {"1234567890123456789", 1234567890123456789},
        {"0000000000000000000000042 left", 42},
        {"12345678901234567890 then 5", 0},
        {"-15", 15},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstNumberIn(c.text), c.value) << c.text;
    }
}

TEST(StageMissionTest, AMissionWithoutGoalIsCompleteAtFullRate) {
    // With a goal of 0 the rate cannot be a quotient, so both rates are fixed at 1 and the mission
    // counts as complete.
    const MusicMission nullable;
    EXPECT_EQ(nullable.ProgressMax(), 0);
    EXPECT_TRUE(nullable.IsComplete());
    EXPECT_FLOAT_EQ(nullable.ProgressRate(), 1.0F);
    EXPECT_FLOAT_EQ(nullable.PreviousProgressRate(), 1.0F);
    // No row is found for this record, so the goal is 0 and the progress of 4 is cut down to it.
    EXPECT_EQ(MusicMission::FromRecord(StageMissionRecord{.stageId = 7, .missionId = 1, .actionData = "4"})
                  ->ProgressCurrent(),
              0)
        << "a record of no row";
}

TEST(StageMissionTest, PreviousProgressAndCopies) {
    // The second argument is the row's periodCount. At 1 the saved previous progress stays 0; at 2
    // the mission accumulates over plays and saves the 40 it had reached.
    const auto once = scoreMission(100, 1);
    once->SetProgressFromAction("40");
    once->SavePreviousProgress();
    EXPECT_EQ(once->PreviousProgress(), 0) << "a one-play mission counts from 0";
    const auto total = scoreMission(100, 2);
    total->SetProgressFromAction("40");
    total->SavePreviousProgress();
    EXPECT_EQ(total->PreviousProgress(), 40);
    // 40 of 100 gives 0.4.
    EXPECT_FLOAT_EQ(total->PreviousProgressRate(), 0.4F);
    // Set before cloning, so that the copy can be seen not to take the flag over.
    total->SetReceivedReward(true);

    // Clone returns a base pointer, and the cast checks that the copy kept its concrete type. The
    // copy takes current and previous progress but starts again as a first play with no reward
    // received.
    const auto copy = std::dynamic_pointer_cast<MusicMission>(total->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ProgressCurrent(), 40);
    EXPECT_EQ(copy->PreviousProgress(), 40);
    EXPECT_TRUE(copy->IsFirstPlay());
    EXPECT_FALSE(copy->IsReceivedReward());
    // The addresses are compared, not the contents: both missions must point at one and the same
    // row object.
    EXPECT_EQ(&copy->MissionMst(), &total->MissionMst()) << "the record is shared";
    EXPECT_EQ(total->CurrentRewardState(), RewardState::Received) << "received even when not complete";
}

TEST(StageMissionTest, ASecretMissionTakesOpennessAndFirstPlayFromItsRecord) {
    MissionSecretMst row;
    row.missionSecretMstId = 9;
    row.stageId = 7;
    row.missionId = 2;
    row.actionTarget = R"({"value":{"combo":50}})";
    // The second argument is the open flag in the server's integer form, where 0 is closed and 1
    // is open.
    const auto closed = SecretMission::FromMst(row, 0);
    // The same call on a stage mission would end its first play. Here that state comes from the
    // record alone.
    closed->SetProgressFromAction("12");
    EXPECT_TRUE(closed->IsFirstPlay()) << "a progress text does not mark a secret mission played";
    EXPECT_FALSE(closed->IsOpen());
    EXPECT_EQ(SecretMission::FromMst(row, 1)->IsStartableFromPuzzle(), true);

    // This path passes openness as a bool and wraps the row through a pointer, so the local row
    // has to outlive the wrapping call.
    const auto open = std::make_shared<SecretMission>(MissionWraper::SecretFromData(&row), true);
    open->SetProgressFromAction("30");
    open->SavePreviousProgress();
    // A secret mission's copy keeps its openness along with its progress.
    const auto copy = std::dynamic_pointer_cast<SecretMission>(open->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsOpen());
    EXPECT_EQ(copy->ProgressCurrent(), 30);
    EXPECT_EQ(copy->Category(), MissionBase::ReceiveCategory::Secret);
}

// Used by the tests whose lookups go through the master tables.
class StageMissionTablesTest : public PlayerTests::UserFixture {};

TEST_F(StageMissionTablesTest, RecordsFindTheirRowsByStageAndMission) {
    auto& tables = MissionMasterTables::Current();
    // Stage 7, mission 2 exists in both the stage and the secret table. The type whose FromRecord
    // is called decides which table is searched, so the same pair finds row 102 in one and row 1
    // in the other.
    Fill(tables.stageMissions, std::vector<MissionStageMst>{goalRow(1, 10, 1), goalRow(2, 30, 2)});
    MissionSecretMst secret;
    secret.missionSecretMstId = 1;
    secret.stageId = 7;
    secret.missionId = 2;
    secret.actionTarget = R"({"value":{"gold":9}})";
    Fill(tables.secretMissions, std::vector<MissionSecretMst>{secret});
    MissionExtraMst extra;
    extra.missionExtraMstId = 3;
    extra.stageId = 7;
    extra.missionId = 1;
    extra.actionTarget = R"({"value":{"gold":9}})";
    Fill(tables.extraMissions, std::vector<MissionExtraMst>{extra});

    // The goal of row 102 is 30, so the 12 read from the text is kept whole.
    const auto stage = MusicMission::FromRecord({.stageId = 7, .missionId = 2, .actionData = "12 points"});
    EXPECT_EQ(stage->MstId(), 102);
    EXPECT_EQ(stage->ProgressCurrent(), 12);
    EXPECT_FALSE(stage->IsFirstPlay());

    // The record says first play although it also carries progress, and both must survive: the
    // flag is not derived from the text.
    const auto found = SecretMission::FromRecord(
        {.stageId = 7, .missionId = 2, .actionData = "5", .isFirstPlay = 1, .isOpen = 1});
    EXPECT_EQ(found->MstId(), 1);
    EXPECT_TRUE(found->IsOpen());
    EXPECT_TRUE(found->IsFirstPlay());
    EXPECT_EQ(found->ProgressCurrent(), 5);

    // The goal is 9, so a progress of 20 is cut to 9.
    const auto ex = ExMission::FromRecord({.stageId = 7, .missionId = 1, .actionData = "20"});
    EXPECT_EQ(ex->MstId(), 3);
    EXPECT_EQ(ex->ProgressCurrent(), 9);
    EXPECT_EQ(ex->Category(), MissionBase::ReceiveCategory::Extra);
}

// Sets only the two values most rules look at; the remaining ones keep their defaults.
MissionMember member(std::int32_t personal, std::int32_t group) {
    MissionMember values;
    values.personalMstId = personal;
    values.groupId = group;
    return values;
}

// Position 0 of the team is the leader, positions 1 and 2 are the supports.
struct TeamCase {
    std::string limitation;
    MissionTeam team;
    bool valid;
    std::string why;
};

TEST(TeamRuleTest, ATeamIsValidatedRuleByRule) {
    const MissionTeam groupOne{member(1, 1), member(2, 1), member(3, 1)};
    // The outer key picks who is tested: All, Leader, Support or Target. Within a rule the entries
    // of one list are alternatives, but every non-empty list must be met, and every rule of the
    // text must pass. In the last case member 1 meets Personal and member 2 meets Group, yet no
    // single member meets both, so Target fails. A repeated character fails only under All with a
    // rule that is not empty.
    const std::vector<TeamCase> cases{
        {"", groupOne, true, "no limitation"},
        {R"({"All":{"Group":[1]}})", groupOne, true, "every member in the group"},
        {R"({"All":{"Group":[1]}})", {member(1, 1), member(2, 1), member(1, 1)}, false, "a character twice"},
        {R"({"All":{"Group":[1]}})", {member(1, 1), member(2, 2), member(3, 1)}, false, "one member outside"},
        {R"({"Leader":{"Personal":[1]}})",
         {member(1, 1), member(2, 1), member(1, 1)},
         true,
         "the repeat test belongs to All"},
        {R"({"Leader":{"Personal":[2]}})", groupOne, false, "another leader"},
        {R"({"Support":{"Personal":[3]}})", groupOne, true, "one passing support"},
        {R"({"Support":{"Personal":[1]}})", groupOne, false, "only the leader passes"},
        {R"({"Target":{"Personal":[1]}})", groupOne, true, "the leader alone meets the target"},
        {R"({"Target":{"Personal":[9]}})", groupOne, false, "no member meets the target"},
        {R"({"All":{"Group":[]}})",
         {member(1, 1), member(1, 1), member(1, 1)},
         true,
         "an empty rule is skipped"},
        {R"({"Leader":{"Personal":[1]},"Support":{"Group":[2]}})", groupOne, false, "every rule counts"},
        {R"({"All":{"Group":[1],"Personal":[3,2,1]}})", groupOne, true, "any entry of each list"},
        {R"({"Target":{"Group":[2],"Personal":[1]}})",
         {member(1, 1), member(2, 2), member(3, 1)},
         false,
         "one member must meet every list of the rule"},
    };
    for (const TeamCase& team : cases) {
        MissionStageMst row = goalRow(1, 10, 1, team.limitation);
        const auto mission = MusicMission::FromMst(row);
        EXPECT_EQ(MissionWraperExtension::IsValidate(mission->MissionMst(), team.team), team.valid)
            << team.why;
        // The mission stores the verdict at this call and IsSatisfyLimitation reads it back, so it
        // must agree with the direct check above.
        mission->SetValidateUnit(team.team);
        EXPECT_EQ(mission->IsSatisfyLimitation(), team.valid) << team.why;
    }
}

TEST_F(StageMissionTablesTest, AMembersRuleValuesComeFromTheMasterTables) {
    auto& tables = MemberMasterTables::Current();
    // Group, unit and class come from the character's row, which is found through the member row's
    // personalMstId.
    PersonalMst personal;
    personal.personalMstId = 3;
    personal.groupId = 1;
    personal.unitId = 2;
    personal.classId = 4;
    Fill(tables.personals, std::vector<PersonalMst>{personal});
    // Skills are found by member id. The active skill contributes its type, 6, whereas the passive
    // one contributes its own row id, 77.
    SkillActiveMst active;
    active.skillActiveMstId = 1;
    active.memberMstId = 50;
    active.type = 6;
    Fill(tables.skillActives, std::vector<SkillActiveMst>{active});
    SkillPassiveMst passive;
    passive.skillPassiveMstId = 77;
    passive.memberMstId = 50;
    Fill(tables.skillPassives, std::vector<SkillPassiveMst>{passive});
    MemberMst row;
    row.memberMstId = 50;
    row.personalMstId = 3;
    // The costume needs no lookup and is copied from the member row.
    row.costumeMstId = 8;

    const MissionMember values = MissionMember::FromMst(row);
    EXPECT_EQ(values.personalMstId, 3);
    EXPECT_EQ(values.groupId, 1);
    EXPECT_EQ(values.unitId, 2);
    EXPECT_EQ(values.classId, 4);
    EXPECT_EQ(values.activeSkillType, 6);
    EXPECT_EQ(values.passiveSkillId, 77);
    EXPECT_EQ(values.costumeMstId, 8);
    // Neither member 51 nor character 4 has rows in the tables. The lookups then leave zeros and
    // do not fail.
    row.memberMstId = 51;
    row.personalMstId = 4;
    const MissionMember unknown = MissionMember::FromMst(row);
    EXPECT_EQ(unknown.groupId, 0);
    EXPECT_EQ(unknown.activeSkillType, 0);
}

// The player's team is judged through each member's row: characters 1 to 3, all of group 1 but the
// third, which is of group 2.
TEST_F(StageMissionTablesTest, APlayersTeamIsJudgedByItsMembersRows) {
    std::vector<PersonalMst> personals;
    // The unit below is given raw pointers, so this vector has to keep the members alive as long
    // as the unit is used.
    std::vector<std::shared_ptr<Brevant::App::ClientData::Member>> members;
    for (std::int32_t character = 1; character <= 3; ++character) {
        PersonalMst personal;
        personal.personalMstId = character;
        personal.groupId = character == 3 ? 2 : 1;
        personals.push_back(personal);
        auto row = std::make_shared<MemberMst>();
        row->memberMstId = 10 * character;
        row->personalMstId = character;
        members.push_back(std::make_shared<Brevant::App::ClientData::Member>(row));
    }
    // Group ids are read from this table when a team is built, so it must be filled before the
    // first TeamOf.
    Fill(MemberMasterTables::Current().personals, personals);
    Brevant::App::ClientData::Unit unit;
    unit.SetLeader(members[0].get());
    unit.SetSupport1(members[1].get());
    unit.SetSupport2(members[2].get());

    const MissionTeam team = MissionWraperExtension::TeamOf(unit);
    EXPECT_EQ(team[2].personalMstId, 3);
    EXPECT_EQ(team[2].groupId, 2);

    struct Case {
        const char* limitation;
        bool valid;
    };
    // The third member sits in a support position. It breaks "all of group 1", satisfies a support
    // rule for group 2, and cannot help a leader rule, since the leader is of group 1.
    for (const Case& c :
         {Case{R"({"All":{"Group":[1]}})", false}, Case{R"({"All":{"Group":[1,2]}})", true},
          Case{R"({"Support":{"Group":[2]}})", true}, Case{R"({"Leader":{"Group":[2]}})", false}}) {
        const auto mission = MusicMission::FromMst(goalRow(1, 10, 1, c.limitation));
        EXPECT_EQ(MissionWraperExtension::IsValidate(mission->MissionMst(), unit), c.valid) << c.limitation;
        mission->SetValidateUnit(unit);
        EXPECT_EQ(mission->IsSatisfyLimitation(), c.valid) << c.limitation;
    }

    // A null pointer empties the position. TeamOf still fills that slot with a member whose values
    // are zero, so the team keeps its length of three.
    unit.SetSupport2(nullptr);
    EXPECT_EQ(MissionWraperExtension::TeamOf(unit)[2].personalMstId, 0) << "an empty position has no values";
    MissionSecretMst secretRow;
    // Target needs one member of group 2. Only the removed member had it, so the remaining two
    // cannot pass.
    secretRow.limitationType = R"({"Target":{"Group":[2]}})";
    secretRow.actionTarget = R"({"value":{"combo":5}})";
    const auto secret = SecretMission::FromMst(secretRow, 1);
    ASSERT_NE(secret, nullptr);
    // The verdict belongs to the team as it is at this call, so a changed unit has to be set
    // again.
    secret->SetValidateUnit(unit);
    EXPECT_FALSE(secret->IsUnlimitation()) << "the group-2 member left the team";
}

}  // namespace StageMissionTests
}  // namespace
