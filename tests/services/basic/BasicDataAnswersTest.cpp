/*
 * Decodes the server's sample answers of the four basic-data calls and checks their members,
 * without a service applying them to the player's model. Each answer is fetched with answerOf,
 * which scripts the sample, posts to the path and waits for a callback. The expected numbers are
 * those of the samples, so a change there has to be matched here. Two kinds of absence are told
 * apart: a plain member left out reads as zero, while an optional one stays without a value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "foundation/time/DateTimeExtension.h"
#include "services/ServiceFixture.h"
#include "services/basic/BasicDataMessages.h"

namespace {
namespace BasicDataAnswersTests {

using namespace Brevant::Data::TypeMap::Basic;

constexpr std::int64_t Above32Bits = (std::int64_t{1} << 31) + 7;
// Above the largest signed 64-bit value, so a signed type anywhere on the way could not hold it as
// a positive number.
constexpr std::uint64_t Above63Bits = (std::uint64_t{1} << 63) + 5;
constexpr std::uint64_t Uint64Max = std::numeric_limits<std::uint64_t>::max();

class BasicDataAnswersTest : public ServiceTests::ServiceFixture {};

TEST_F(BasicDataAnswersTest, TheFirstAnswerDecodesWithItsAbsentMembersZero) {
    const auto heard = answerOf<GetBasicDataFirstRes>("/api/home/get_basic_data_first");
    ASSERT_TRUE(heard.answer);
    const First::GetBasicDataFirst& first = heard.answer->getBasicDataFirst;
    // These parts can be missing. ASSERT ends the test here, whereas EXPECT would go on to
    // dereference an empty one below.
    ASSERT_TRUE(first.basicData && first.userMission && first.friendFollower);
    EXPECT_EQ(first.basicData->gold, Above63Bits);
    EXPECT_EQ(first.basicData->weeklyHighScore, std::uint64_t{1} << 40);
    EXPECT_EQ(first.basicData->userName, "Mio");
    ASSERT_EQ(first.basicData->userItem.size(), 2u);
    EXPECT_EQ(first.basicData->userItem[1].PrimaryKey(), 9);
    EXPECT_EQ(first.presentData.presentDataCount, 4);
    EXPECT_EQ(first.titleMstId, 0) << "absent";
    ASSERT_EQ(first.userMission->stage.size(), 2u);
    EXPECT_TRUE(first.userMission->stage[0].IsClear());
    EXPECT_FALSE(first.userMission->stage[1].IsClear()) << "absent isClear";
    EXPECT_TRUE(first.userMission->clearCountList.secret.empty());
    // at(0) throws on an empty list, which the test framework reports as a failure, where [0]
    // would be undefined.
    EXPECT_EQ(first.userMission->openStage.at(0).stageType, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Brevant::Extensions::DateTimeExtension::ToUnixTime(first.friendFollower->at(0).sendHeartTime),
              1'700'000'000u);
    ASSERT_EQ(first.userDailyMission.size(), 2u);
    EXPECT_EQ(first.userDailyMission[0].userDailyMissionDataId, Above32Bits);
    // The flags are integers and 2 does not count as set, so a plain non-zero check in the record
    // would fail here.
    EXPECT_FALSE(first.userDailyMission[0].IsReceived()) << "receivedFlag 2";
    EXPECT_FALSE(first.userDailyMission[0].IsClear()) << "isEnabled 2";
    EXPECT_TRUE(first.userDailyMission[1].IsClear());
    EXPECT_EQ(first.userDailyMission[1].progress, 0) << "absent";
}

TEST_F(BasicDataAnswersTest, TheEverytimeAnswerDecodesAndLeavesAbsentMissionsMissing) {
    const auto heard = answerOf<GetBasicDataEverytimeRes>("/api/home/get_basic_data_everytime");
    ASSERT_TRUE(heard.answer);
    const Everytime::GetBasicDataEverytime& visit = heard.answer->getBasicDataEverytime;
    EXPECT_TRUE(visit.isHoldingMissionTreasure);
    ASSERT_TRUE(visit.basicData && visit.userMission);
    EXPECT_EQ(visit.basicData->medal, Uint64Max);
    EXPECT_EQ(visit.userMission->dailyCampaign.Type(), 2);
    EXPECT_EQ(visit.userMission->daily.at(0).missionId, 8);
    // Should the part be missing, a default HelperThanks is compared instead of an empty optional
    // being read.
    EXPECT_EQ(visit.helperThanks.value_or(HelperThanks{}).count, 3);
    EXPECT_EQ(visit.popupNotice.at(0).assetBundleName, "notice_11");
    EXPECT_EQ(visit.cheeringBoost.totalBoost, 30);
    EXPECT_EQ(visit.tundrelPassportList.at(0).validDays, 30);
    EXPECT_EQ(visit.tundrelPassportList.at(0).amount, 0) << "absent";
    // Cut to its low 32 bits this score would read 1.
    EXPECT_EQ(visit.miniEvent.at(0).TotalScore(), (std::int64_t{1} << 40) + 1);
    EXPECT_FALSE(visit.userDailyMission.has_value()) << "absent, so the missions held stay";
    EXPECT_EQ(visit.chanceTimeData.restNum, 3);
    EXPECT_EQ(visit.serialCodeTypeList, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(visit.exchangeData.pointName, "points");
}

TEST_F(BasicDataAnswersTest, TheAfterPuzzleAndItemAnswersDecode) {
    const auto after = answerOf<GetBasicDataAfterPuzzleRes>("/api/home/get_basic_data_after_puzzle");
    ASSERT_TRUE(after.answer);
    const AfterPuzzle::GetBasicDataAfterPuzzle& play = after.answer->getBasicDataAfterPuzzle;
    EXPECT_EQ(play.weeklyHighScore, Uint64Max);
    ASSERT_TRUE(play.userMission && play.presentData);
    // The stage list belongs to a base type; decoding that covered the derived type's own members
    // alone would leave it empty.
    EXPECT_EQ(play.userMission->stage.size(), 2u) << "the base's members";
    EXPECT_EQ(play.userMission->dailyCampaign.Type(), 1);
    EXPECT_EQ(play.presentData->presentDataCount, 2);

    const auto items = answerOf<GetBasicDataItemRes>("/api/home/get_basic_data_item");
    ASSERT_TRUE(items.answer);
    EXPECT_EQ(items.answer->getBasicDataItem.gold, 1500);
    EXPECT_EQ(items.answer->getBasicDataItem.userItem.at(0).itemNum, 8);
}

}  // namespace BasicDataAnswersTests
}  // namespace
