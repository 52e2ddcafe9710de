/*
 * Checks the daily mission list, the receipt of a mission's reward and the photography permission.
 * Each test sets the path's answer, runs the call and reads the typed result. Two themes run
 * through them: mission ids need 64 bits in both directions, and a part missing from an answer
 * must stay distinguishable or read as a refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "services/ServiceFixture.h"
#include "services/calls/daily/DailyMissionListGetService.h"
#include "services/calls/daily/DailyMissionRewardReceiveService.h"
#include "services/calls/daily/UpdatePhotoService.h"

namespace {
namespace DailyMissionServiceTests {

using namespace Brevant::Data::TypeMap::DailyMission;
using Brevant::Data::Service::DailyMission::DailyMissionListGetService;
using Brevant::Data::Service::DailyMission::DailyMissionRewardReceiveService;
using Brevant::Data::Service::Photo::UpdatePhotoService;
using Brevant::Data::TypeMap::Photo::UpdatePhotoRes;

// Equals 2147483655, eight more than the largest signed 32-bit value. The 1 is widened before the
// shift, since shifting a 32-bit int that far would not give a positive number.
constexpr std::int64_t Above32Bits = (std::int64_t{1} << 31) + 7;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class DailyMissionServiceTest : public ServiceTests::ServiceFixture {};

TEST_F(DailyMissionServiceTest, TheListDecodesWideIdsAndOnlyOneCountsAsReceivedOrClear) {
    sample(DailyMissionListGetService::GetDailyMissionDataListUrl);
    const auto heard = run<DailyMissionDataListRes>(DailyMissionListGetService::GetDailyMissionDataList);
    // The list is an optional inside an optional answer, so both are tested before the reference
    // below is bound to it.
    ASSERT_TRUE(heard.answer && heard.answer->getUserDailyMissionDataList);
    const auto& missions = *heard.answer->getUserDailyMissionDataList;
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].userDailyMissionDataId, Above32Bits);
    EXPECT_FALSE(missions[0].IsReceived());
    EXPECT_FALSE(missions[0].IsClear());
    EXPECT_TRUE(missions[1].IsReceived());
    EXPECT_EQ(missions[1].progress, 0) << "absent";
}

// A payload without the list still counts as an answer, but the list has no value. Callers must
// check for it before dereferencing, and can tell it from a list with no missions.
TEST_F(DailyMissionServiceTest, AListAnswerWithoutTheListHasNone) {
    answer(DailyMissionListGetService::GetDailyMissionDataListUrl, {{"payload", Json::object()}});
    const auto heard = run<DailyMissionDataListRes>(DailyMissionListGetService::GetDailyMissionDataList);
    ASSERT_TRUE(heard.answer);
    EXPECT_FALSE(heard.answer->getUserDailyMissionDataList.has_value());
}

TEST_F(DailyMissionServiceTest, TheReceiptSendsAWideIdUnchanged) {
    sample(DailyMissionRewardReceiveService::DailyMissionRewardReceiveUrl);
    const auto heard = run<DailyMissionRewardReceiveRes>([](auto onSuccess, auto onError) {
        DailyMissionRewardReceiveService::DailyMissionRewardReceive(Above32Bits, onSuccess, onError);
    });
    // Squeezed into a signed 32-bit field, this id would go out as -2147483641, and the comparison
    // would catch it.
    EXPECT_EQ(sentPayload(DailyMissionRewardReceiveService::DailyMissionRewardReceiveUrl),
              Json({{"userDailyMissionDataId", Above32Bits}}));
    ASSERT_TRUE(heard.answer);
    // The flag and the reward id are decoded independently: an id of 9 does not imply that the
    // reward was received.
    EXPECT_FALSE(heard.answer->receiveRewardData.isReceive);
    EXPECT_EQ(heard.answer->receiveRewardData.rewardId, 9);
}

TEST_F(DailyMissionServiceTest, ThePhotographyAnswerSaysWhetherTheShotMayBeTaken) {
    sample(UpdatePhotoService::UpdatePhotoServiceApi);
    const auto allowed = run<UpdatePhotoRes>(UpdatePhotoService::UpdatePhoto);
    ASSERT_TRUE(allowed.answer);
    EXPECT_TRUE(allowed.answer->photography.isOk);

    answer(UpdatePhotoService::UpdatePhotoServiceApi,
           {{"payload", {{"photography", Json::object()}}}, {"errors", error(10001)}});
    const auto refused = run<UpdatePhotoRes>(UpdatePhotoService::UpdatePhoto);
    ASSERT_TRUE(refused.error);
    // Holds whether the refusal brings no answer at all or one whose empty record leaves isOk
    // false. Either way, no shot may be taken.
    EXPECT_FALSE(refused.answer && refused.answer->photography.isOk);
}

}  // namespace DailyMissionServiceTests
}  // namespace
