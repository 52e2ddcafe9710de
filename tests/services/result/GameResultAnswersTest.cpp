/*
 * Fetches the test server's answers for game results and team formation and checks that they
 * decode into their records, nested ones included. Each answer is asserted to be there before its
 * fields are read, and fields marked absent must come out as zero. The last test sends nothing: it
 * sets the server time and checks which ways of making a request stamp it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "foundation/time/ServerTime.h"
#include "services/ServiceFixture.h"
#include "services/result/GameResultRecords.h"
#include "services/team/MemberMessages.h"

namespace {
namespace GameResultAnswersTests {

using namespace Brevant::Data::TypeMap::GameResult;
using namespace Brevant::Data::TypeMap::Member;

// Adds nothing to the service fixture; it gives these tests a suite name of their own.
class GameResultAnswersTest : public ServiceTests::ServiceFixture {};

TEST_F(GameResultAnswersTest, AMissionResultDecodesWithItsNestedRecords) {
    const auto heard = answerOf<GameResultRes::Mission>("/api/mission/result_puzzle");
    ASSERT_TRUE(heard.answer);
    const Parameter::Mission& played = heard.answer->resultPuzzle.value();
    EXPECT_EQ(played.Type(), Parameter::ResponseType::Mission);
    EXPECT_EQ(played.EventData(), nullptr);
    EXPECT_EQ(played.boostCount, 2);
    // This score and the missionNeed below, 1 << 40, do not fit in 32 bits, so a field narrowed on
    // the way would fail here.
    EXPECT_EQ(played.miniEvent.at(0).playScore, std::int64_t{1} << 33);
    EXPECT_EQ(played.member.at(0).experienceNext, 1000);
    EXPECT_EQ(played.member.at(0).scoreRise, 0) << "absent";
    EXPECT_TRUE(played.result.starUpRewardItem.empty());
    EXPECT_EQ(played.mission.stage.missionNeed, std::int64_t{1} << 40);
    EXPECT_EQ(played.mission.daily.at(0).dailyStar, 1);
    EXPECT_EQ(played.openSecretMission.at(0).missionId, 9);
    EXPECT_TRUE(played.tutorialData->isStageClear);
    EXPECT_EQ(played.treasureList.at(0).itemName, "gem");
}

TEST_F(GameResultAnswersTest, ScoreAttackAndEventResultsDecodeWithTheirEventData) {
    const auto scored = answerOf<GameResultRes::ScoreAttack>("/api/score_attack/result_puzzle");
    ASSERT_TRUE(scored.answer);
    EXPECT_EQ(scored.answer->resultPuzzle->Type(), Parameter::ResponseType::ScoreAttack);
    // The largest unsigned 64-bit value would be lost in a signed field. The reward's 2^63 + 5
    // would also be rounded in a double, which has 53 bits of precision.
    EXPECT_EQ(scored.answer->resultPuzzle->scoreAttack.totalScore, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(scored.answer->resultPuzzle->scoreAttack.scoreReward.at(0).totalScore,
              (std::uint64_t{1} << 63) + 5);

    const auto macaron = answerOf<GameResultRes::Macaron>("/api/event/result_event_mission");
    ASSERT_TRUE(macaron.answer);
    // A copy that can be changed, since FormatMember writes into the event data. EventData() must
    // then point into this copy and not into the answer it was taken from.
    Parameter::Macaron event = macaron.answer->resultEventMission.value();
    EXPECT_EQ(event.Type(), Parameter::ResponseType::Macaron);
    ASSERT_EQ(event.EventData(), &event.eventData);
    // The last id, 2001, is the helper's, so it comes back from GetHelperBonus and not among the
    // two bonuses of the team.
    event.eventData.FormatMember({1001, 1002, 1003, 2001});
    EXPECT_EQ(event.eventData.GetMemberBonus().size(), 2u);
    EXPECT_EQ(event.eventData.GetHelperBonus()->memberMstId, 2001);
    EXPECT_TRUE(event.eventData.macaron.isExtraPeriod);
    EXPECT_EQ(event.eventData.bonusResult.at(0).macaron.before, 0) << "absent";
    EXPECT_EQ(event.dailyCampaign.Type(), 3);

    const auto tower = answerOf<GameResultRes::Tower>("/api/event/result_event_tower_mission");
    ASSERT_TRUE(tower.answer);
    const Parameter::Tower& climbed = tower.answer->resultEventTowerMission;
    EXPECT_EQ(climbed.Type(), Parameter::ResponseType::Tower);
    EXPECT_FALSE(climbed.eventData.stage.isClear()) << "the area-complete notice is still to show";
    EXPECT_FALSE(climbed.eventData.GetHelperBonus());
    EXPECT_EQ(climbed.totalEventPoint, 320);
}

TEST_F(GameResultAnswersTest, TheTeamFormationLoadAndALevelUpDecode) {
    const auto loaded = answerOf<MemberGetRes>("/api/team_formation/get_scene_team_formation");
    ASSERT_TRUE(loaded.answer);
    const auto& formation = loaded.answer->getSceneTeamFormation;
    EXPECT_EQ(formation.team.at(0).PrimaryKey(), 1);
    EXPECT_EQ(formation.team.at(0).support2Id, 1003);
    EXPECT_EQ(formation.member.at(0).limitLevel, 40);
    EXPECT_EQ(formation.member.at(0).skillActiveExperience, 0) << "absent";
    EXPECT_EQ(formation.cardDeck.at(0).slotId, 2);

    const auto levelled = answerOf<MemberLevelUpRes>("/api/team_formation/use_member_levelup_ticket");
    ASSERT_TRUE(levelled.answer);
    const auto& used = levelled.answer->useMemberLevelUpTicket;
    EXPECT_TRUE(used.isLevelUp);
    EXPECT_EQ(used.userItem.itemNum, 2);
    // A level-up result and the client's member record name their fields differently, so this
    // conversion is where a value could be lost: experienceNext has to arrive as nextExperience. A
    // field that the result lacks stays 0.
    const ServerMemberData member(used.member.at(0));
    EXPECT_EQ(member.memberLevel, 13);
    EXPECT_EQ(member.nextExperience, 1200) << "from the result's experienceNext";
    EXPECT_EQ(member.limitLevel, 0) << "not carried by a result";
}

TEST(MemberRequestsTest, TheSkillAndLevelUpsAreStampedWhenTheirRequestsAreMade) {
    // The time is set before the requests are made, because their constructors with arguments read
    // it. 2024-01-02 03:04:05 UTC is 1'704'067'200 for the start of the year, plus 86'400 for one
    // day, plus 11'045 for the time of day: 1'704'164'645.
    Solvane::Http::Util::ServerTime::SetNow(
        Solvane::DateTime(2024, 1, 2, 3, 4, 5, Solvane::DateTimeKind::Utc));
    const MemberLevelUpReq levelUp(1001, 2);
    const MemberSkillLevelUpCenterReq skillUp(1001);
    EXPECT_EQ(levelUp.executeTime, 1'704'164'645u);
    EXPECT_EQ(levelUp.itemNum, 2);
    EXPECT_EQ(skillUp.executeTime, 1'704'164'645u);
    EXPECT_EQ(MemberLevelUpReq{}.executeTime, 0u)
        << "the plain record, as a decoder makes it, is not stamped";
}

}  // namespace GameResultAnswersTests
}  // namespace
