/*
 * Decodes the sample answers that precede a puzzle in four modes and compares the fields with the
 * values the samples hold. Each test asks answerOf() for the response type at that mode's path,
 * stops if nothing was decoded, then reads the parameter block inside. The modes share parts such
 * as helpers, hearts and puzzle items, so these are checked in detail once and more briefly
 * afterwards. Fields marked absent are missing from the sample and must come out as zero or false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "foundation/time/DateTimeExtension.h"
#include "services/ServiceFixture.h"
#include "services/game/GamePrepareMessages.h"

namespace {
namespace GamePrepareAnswersTests {

using namespace Brevant::Data::TypeMap::Game;

constexpr std::int64_t SomeTime = 1'700'000'000;  // as the samples write it

// The cast brings the time into the signed type of SomeTime, so sums such as SomeTime + 60 compare
// without mixing signed and unsigned.
std::int64_t unixSeconds(const Solvane::DateTime& time) {
    return static_cast<std::int64_t>(Brevant::Extensions::DateTimeExtension::ToUnixTime(time));
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GamePrepareAnswersTest : public ServiceTests::ServiceFixture {};

TEST_F(GamePrepareAnswersTest, AStagePrepareDecodesWithItsHelpersAndMissions) {
    const auto heard = answerOf<GamePrepareRes>("/api/mission/prepare_puzzle");
    ASSERT_TRUE(heard.answer);
    const GamePrepareRes::Parameter& prepared = heard.answer->preparePuzzle.value();
    EXPECT_EQ(prepared.stageScore, 9000);
    ASSERT_EQ(prepared.stage.size(), 2u);
    // The progress stays text: "3/5" is not split into a count and a goal while decoding.
    EXPECT_EQ(prepared.stage.at(0).actionData, "3/5");
    EXPECT_EQ(prepared.baseHeartBoostRate, 150);
    EXPECT_EQ(prepared.dailyCampaign.Type(), 2);
    // Both checks read the same mission, one field that the sample sets and one that it leaves
    // out, so the zero is a default within an entry that was otherwise decoded.
    EXPECT_EQ(prepared.secretMission.at(0).isFirstPlay, 1);
    EXPECT_EQ(prepared.secretMission.at(0).isClear, 0) << "absent";
    EXPECT_EQ(prepared.puzzleItem.at(0).itemNum, 2);

    // The size is asserted because both entries are read below. The first helper is complete; the
    // second carries little more than a player id, so its member id falls back to 0.
    ASSERT_EQ(prepared.helper.size(), 2u);
    const GamePrepareRes::Helper& helper = prepared.helper.at(0);
    EXPECT_EQ(helper.userName, "Rin");
    EXPECT_TRUE(helper.isFollow);
    EXPECT_FALSE(helper.isGetReward) << "absent";
    EXPECT_EQ(unixSeconds(helper.lastLoginTime), SomeTime);
    EXPECT_EQ(helper.skillActiveLevel, 4);
    EXPECT_EQ(prepared.helper.at(1).userId, 89);
    EXPECT_EQ(prepared.helper.at(1).memberId, 0) << "a helper with only its player";

    EXPECT_EQ(prepared.followBonusGold.follow, 200);
    EXPECT_EQ(prepared.followBonusGold.nonFollow, 50);
    EXPECT_EQ(prepared.userData.value().actionNormal, 4);
    EXPECT_EQ(prepared.userData.value().actionNormalToTime, 95);
}

TEST_F(GamePrepareAnswersTest, AScoreAttackPrepareCarriesTheFullWeeklyTotal) {
    const auto heard = answerOf<GameScoreAttackRes>("/api/score_attack/prepare_puzzle");
    ASSERT_TRUE(heard.answer);
    const GameScoreAttackRes::Parameter& prepared = heard.answer->preparePuzzle.value();
    // The largest 64-bit value, 18446744073709551615, fits neither a signed 64-bit integer nor a
    // double exactly, so a detour through either type would change the total.
    EXPECT_EQ(prepared.totalScore, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(prepared.helper.at(0).memberLevel, 30);
    EXPECT_EQ(prepared.followBonusGold.follow, 200);
    EXPECT_EQ(prepared.userData.value().actionNormal, 4);
}

TEST_F(GamePrepareAnswersTest, AMacaronEventPrepareDecodesItsMissionRewardsRankingsAndChanceTime) {
    const auto heard = answerOf<GameEventPrepareRes>("/api/event/get_holding_event");
    ASSERT_TRUE(heard.answer);
    const GameEventPrepareRes::Parameter& prepared = heard.answer->getHoldingEvent.value();
    EXPECT_EQ(prepared.eventId, 77);
    EXPECT_EQ(prepared.eventType, 1);
    EXPECT_EQ(prepared.userMission.actionData, "2/4");
    // The times in this answer lie at different distances from SomeTime: 60, 600 and 3600 seconds.
    // A time decoded into the wrong field would therefore not match.
    EXPECT_EQ(unixSeconds(prepared.userMission.missionNextTime), SomeTime + 60);
    EXPECT_EQ(prepared.helper.at(0).titleMstId, 3);
    // One list has an entry and the other has none, which shows that normal and extra rewards are
    // filled independently and that an empty list is a valid answer.
    ASSERT_EQ(prepared.rewardList.normalReward.size(), 1u);
    EXPECT_TRUE(prepared.rewardList.normalReward.at(0).isClear);
    EXPECT_TRUE(prepared.rewardList.extraReward.empty());
    EXPECT_EQ(prepared.rankingData.rank, 8);
    // The weekly ranking has its period but no total, so the missing score becomes 0 without
    // disturbing the field beside it.
    EXPECT_EQ(prepared.weeklyRankingData.period, 2);
    EXPECT_EQ(prepared.weeklyRankingData.totalScore, 0) << "absent";
    EXPECT_EQ(prepared.chanceTimeData.restNum, 1);
    EXPECT_EQ(unixSeconds(prepared.chanceTimeData.endTime), SomeTime + 600);
    EXPECT_EQ(prepared.bonusMission.missionTitle, "Combo 20");
    EXPECT_TRUE(prepared.bonusMission.isAppearing);
    EXPECT_EQ(prepared.bonusMission.missionMax, 5);
    EXPECT_EQ(unixSeconds(prepared.bonusMission.missionNextTime), SomeTime + 3600);
    EXPECT_TRUE(prepared.isRankingRewardPeriod);
}

TEST_F(GamePrepareAnswersTest, ATowerEventPrepareDecodesItsEffectsMissionsAndHardModes) {
    const auto heard = answerOf<GameTowerEventPrepareRes>("/api/event/get_holding_event_tower");
    ASSERT_TRUE(heard.answer);
    const GameTowerEventPrepareRes::Parameter& prepared = heard.answer->getHoldingEventTower.value();
    EXPECT_EQ(prepared.eventId, 78);
    EXPECT_EQ(prepared.totalEventPoint, 420);
    EXPECT_EQ(prepared.eventEffect.at(0).bonusAreaId, 3);
    EXPECT_EQ(prepared.userMissionList.at(0).step, 7);
    // The two flags differ in this entry: hard mode is on but not completed, so swapping them
    // would fail both checks.
    const auto& hard = prepared.hardModeMissionList.at(0);
    EXPECT_FALSE(hard.isCompleteHard);
    EXPECT_EQ(hard.stepNumMaxHard, 9);
    EXPECT_TRUE(hard.isHard);
    EXPECT_EQ(prepared.puzzleItem.at(0).itemCategory, 0) << "absent";
    // The tower answer has its own parameter type, so the shared helper and heart parts are
    // checked again here for their presence.
    EXPECT_EQ(prepared.helper.size(), 2u);
    EXPECT_EQ(prepared.userData.value().actionNormalToTime, 95);
}

}  // namespace GamePrepareAnswersTests
}  // namespace
