/*
 * Listing the draws and playing one are checked here with answers from the test server. Listing
 * sorts the draws by their sort key and copies the balance of the first point draw that has one to
 * the user's GachaPoint. Playing sends the list's time stamp back and leaves that balance alone.
 * GachaPoint sits in the shared DataManager, so it outlives a single call and can carry a value
 * from one case into the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "services/ServiceFixture.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"
#include "services/calls/gacha/GachaPlayGachaDataService.h"

namespace {
namespace GachaServiceTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Record::Gacha::GachaListDataRecord;
using Brevant::Data::Service::Gacha::GachaGetGachaOpenListDataService;
using Brevant::Data::Service::Gacha::GachaPlayGachaDataService;
using Brevant::Define::GameDefine;
using namespace Brevant::Data::TypeMap::Gacha;

class GachaServiceTest : public ServiceTests::ServiceFixture {
protected:
    static ServiceTests::CallEnd<GachaGetGachaOpenListDataRes> list() {
        return run<GachaGetGachaOpenListDataRes>([](auto onSuccess, auto onError) {
            GachaGetGachaOpenListDataService::GetGachaOpenListData(onSuccess, onError);
        });
    }
    // Keeps the order of the draws, since the order is what the callers compare.
    static std::vector<std::int32_t> idsOf(const std::vector<GachaListDataRecord>& draws) {
        std::vector<std::int32_t> ids;
        for (const GachaListDataRecord& draw : draws) {
            ids.push_back(draw.gachaId);
        }
        return ids;
    }
    // Giving a balance is enough to make a point draw: draw(3, 7, 320) gets isPointGacha true and
    // a pointGachaInfo holding 320. With isPoint true and no balance the record calls itself a
    // point draw but has no pointGachaInfo.
    static Json draw(std::int32_t id, std::int64_t sortOrder, std::optional<std::int32_t> pointBalance = {},
                     bool isPoint = false) {
        Json record = {{"gachaId", id}, {"sortOrder", sortOrder}, {"isPointGacha", isPoint || pointBalance}};
        if (pointBalance) {
            record["pointGachaInfo"] = {{"pointBalance", *pointBalance}};
        }
        return record;
    }
};

TEST_F(GachaServiceTest, TheListComesInSortOrderWithTheBalanceOfItsFirstPointDraw) {
    // The ends of the 32-bit range lie 4294967295 apart, more than a signed 32-bit difference can
    // hold, so sorting by subtracting keys would get these cases wrong.
    constexpr std::int64_t lowest = INT32_MIN;
    constexpr std::int64_t highest = INT32_MAX;
    struct Case {
        const char* name;
        Json gachaList;
        std::vector<std::int32_t> ordered;
        std::int32_t balance;
    };
    // No case's answer contains this value, so finding it afterwards means that the list did not
    // touch the balance.
    constexpr std::int32_t held = 77;
    // The first point draw is the first after sorting. In the first case draw 1 leads the answer
    // with 900 points but has the highest key and ends up last, so draw 3 with key 7 supplies 320.
    // Draws 5, 6 and 7 share key 7 and must stay in the answer's order, which takes a stable sort
    // and gives 11 rather than 22.
    const std::vector<Case> cases = {
        {"a point draw after an ordinary one, a later one ignored",
         {draw(1, highest, 900), draw(2, 5), draw(3, 7, 320), draw(4, lowest)},
         {4, 2, 3, 1},
         320},
        {"none without point draws", {draw(1, 3), draw(2, 1)}, {2, 1}, held},
        {"a point draw without its data is skipped",
         {draw(1, 2, std::nullopt, true), draw(2, 3, 40)},
         {1, 2},
         40},
        {"equal keys keep the answer's order", {draw(5, 7, 11), draw(6, 7, 22), draw(7, 7)}, {5, 6, 7}, 11},
        {"the extremes of both ends",
         {draw(1, highest), draw(2, lowest), draw(3, highest), draw(4, lowest), draw(5, 0)},
         {2, 4, 5, 1, 3},
         held},
    };
    for (const Case& c : cases) {
        // Set again per case, because a balance written by one case would otherwise still be there
        // in the next.
        DataManager::Instance().User().GachaPoint = held;
        answer(GachaGetGachaOpenListDataService::GetGachaOpenList,
               {{"payload", {{"getGachaOpenList", {{"gachaList", c.gachaList}, {"getListTime", 9}}}}}});
        const auto listed = list();
        ASSERT_TRUE(listed.answer) << c.name;
        EXPECT_EQ(idsOf(listed.answer->getGachaOpenList.gachaList), c.ordered) << c.name;
        EXPECT_EQ(DataManager::Instance().User().GachaPoint, c.balance) << c.name;
    }
}

TEST_F(GachaServiceTest, ARefusedListReachesTheCallerAndLeavesTheBalance) {
    DataManager::Instance().User().GachaPoint = 77;
    // The refused answer still carries a point draw with 500, so a balance of 77 afterwards shows
    // that the payload was not applied.
    answer(
        GachaGetGachaOpenListDataService::GetGachaOpenList,
        {{"payload", {{"getGachaOpenList", {{"gachaList", {draw(1, 1, 500)}}}}}}, {"errors", error(10001)}});
    const auto refused = list();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 10001);
    EXPECT_EQ(DataManager::Instance().User().GachaPoint, 77);
}

TEST_F(GachaServiceTest, AMemberDrawsCostsAreOnePlayOfOneMemberNeverFreeAndWithoutMedals) {
    sample(GachaGetGachaOpenListDataService::GetGachaOpenList);
    const auto listed = list();
    ASSERT_TRUE(listed.answer);
    const auto& open = listed.answer->getGachaOpenList;
    EXPECT_EQ(open.getListTime, 1234567);
    ASSERT_EQ(open.memberList.size(), 1u);
    EXPECT_TRUE(open.memberList[0].pickup);
    ASSERT_EQ(open.informationList.size(), 1u);
    EXPECT_EQ(open.informationList[0].memberId, 1004);
    // The order is asserted because the indexes below depend on it: 0 is draw 15, 1 is draw 12 and
    // 3 is draw 14.
    ASSERT_EQ(idsOf(open.gachaList), (std::vector<std::int32_t>{15, 12, 13, 14, 11}));

    for (const GachaListDataRecord& record : open.gachaList) {
        EXPECT_FALSE(record.IsFree()) << record.gachaId;
        EXPECT_EQ(record.UseMedal(), 0) << record.gachaId;
        EXPECT_FALSE(record.IsDailyPlayLimitOver()) << record.gachaId;
        EXPECT_EQ(record.ResultCount(), 1) << record.gachaId;
        EXPECT_TRUE(record.IsContinuedPurchasable()) << record.gachaId;
    }
    // Besides its step-up and ticket data, this draw shows that the point getters answer with 0,
    // an empty list and an empty string when there is no point data to read.
    const GachaListDataRecord& stepup = open.gachaList[1];
    EXPECT_TRUE(stepup.IsStepup());
    EXPECT_TRUE(stepup.StepupFlag());
    EXPECT_EQ(stepup.StepupUseJewel(), 30);
    EXPECT_TRUE(stepup.IsTicket());
    EXPECT_EQ(stepup.TicketId(), 41);
    EXPECT_TRUE(stepup.DisplayTime());
    EXPECT_EQ(stepup.ImageId(), 0) << "no point data";
    EXPECT_TRUE(stepup.NeedPointList().empty());
    EXPECT_EQ(stepup.DisplayPointName(), "");
    EXPECT_EQ(open.gachaList[0].UseGold(), 100) << "the gold price";
    EXPECT_FALSE(open.gachaList[0].IsTicket());

    const GachaListDataRecord& points = open.gachaList[3];
    EXPECT_TRUE(points.IsDisplayPoint());
    EXPECT_EQ(points.DisplayPointBalance(), 320);
    EXPECT_EQ(points.NeedPointList(), (std::vector<std::int32_t>{100, 500}));
    EXPECT_EQ(points.PointGachaName(), "Star draw");
    EXPECT_EQ(points.ImageId(), 8);
    ASSERT_EQ(points.pointGachaInfo->rateList.size(), 1u);
    EXPECT_EQ(points.pointGachaInfo->rateList[0].itemList[0].itemNum, 2);
    // Listing has already copied the 320 of draw 14 to the user; no play is needed for that.
    EXPECT_EQ(DataManager::Instance().User().GachaPoint, 320);
}

TEST_F(GachaServiceTest, BothPlaysSendTheListStampAndTheMasterVersionStamped) {
    sample(GachaPlayGachaDataService::UrlPlayGacha);
    const auto played = run<GachaPlayGachaDataRes>([](auto onSuccess, auto onError) {
        GachaPlayGachaDataService::PlayGachaData(12, GameDefine::GachaType::Jewel, 1234567, onSuccess,
                                                 onError);
    });
    Json sent = sentPayload(GachaPlayGachaDataService::UrlPlayGacha);
    // The stamp comes from the clock, so the test checks that it is set and removes it before
    // comparing the rest exactly.
    EXPECT_GT(sent["executeTime"].get<std::uint64_t>(), 0u);
    sent.erase("executeTime");
    // GachaType::Jewel goes out as 2, and 1234567 is the getListTime that the sampled list
    // carries. The point play further down sends the same fields except useType.
    EXPECT_EQ(
        sent,
        Json({{"gachaId", 12}, {"useType", 2}, {"clientVersion", "0.0.0.0"}, {"getListTime", 1234567}}));
    ASSERT_TRUE(played.answer);
    const auto& result = played.answer->playGacha;
    EXPECT_TRUE(result.IsStepup());
    EXPECT_EQ(result.expInfo.afterExp, 10);
    ASSERT_TRUE(result.gachaPointInfo);
    EXPECT_TRUE(result.gachaPointInfo->IsGetGachaPoint());

    sample(GachaPlayGachaDataService::UrlPlayPointGacha);
    const auto pointPlayed = run<GachaPlayPointGachaDataRes>([](auto onSuccess, auto onError) {
        GachaPlayGachaDataService::PlayPointGachaData(14, 1234567, onSuccess, onError);
    });
    sent = sentPayload(GachaPlayGachaDataService::UrlPlayPointGacha);
    EXPECT_GT(sent["executeTime"].get<std::uint64_t>(), 0u);
    sent.erase("executeTime");
    EXPECT_EQ(sent, Json({{"gachaId", 14}, {"clientVersion", "0.0.0.0"}, {"getListTime", 1234567}}));
    ASSERT_TRUE(pointPlayed.answer);
    // The answer says that 220 points remain, but the last check shows that the play does not
    // write this number to the user.
    EXPECT_EQ(pointPlayed.answer->playPointGacha.afterPoint, 220);
    ASSERT_EQ(pointPlayed.answer->playPointGacha.itemInfo.size(), 1u);
    EXPECT_TRUE(pointPlayed.answer->playPointGacha.itemInfo[0].isTimeLimit);
    EXPECT_EQ(DataManager::Instance().User().GachaPoint, 0) << "a play changes nothing of the account";
}

TEST_F(GachaServiceTest, AGivenUpPlayReachesTheErrorCallbackOnceWithNothing) {
    for (const char* path :
         {GachaPlayGachaDataService::UrlPlayGacha, GachaPlayGachaDataService::UrlPlayPointGacha}) {
        answer(path, {{"payload", Json::object()}, {"errors", error(GivenUpCode)}});
    }
    // Shared rather than a plain local, so that a callback arriving late still has a live object
    // to count in.
    auto errors = std::make_shared<int>(0);
    // The plays take no cancel callback, which is why the third parameter is ignored and a give-up
    // has to arrive as an error.
    const auto givenUp = runCancellable<GachaPlayGachaDataRes>([errors](auto onSuccess, auto onError, auto) {
        GachaPlayGachaDataService::PlayGachaData(12, GameDefine::GachaType::Gold, 1, onSuccess,
                                                 [errors, onError](const auto& error, const auto& answer) {
                                                     ++*errors;
                                                     onError(error, answer);
                                                 });
    });
    ASSERT_TRUE(givenUp.error);
    // The give-up code itself is not passed on: the error is blank, with code 0 and no domain.
    EXPECT_EQ(givenUp.error->code, 0);
    EXPECT_EQ(givenUp.error->domain, "");
    EXPECT_FALSE(givenUp.answer);
    EXPECT_FALSE(givenUp.cancelled);
    // The condition is never true, so this just lets time pass for a second, unwanted callback to
    // arrive before the count is read.
    until([] { return false; }, 30);
    EXPECT_EQ(*errors, 1);

    const auto pointGivenUp =
        runCancellable<GachaPlayPointGachaDataRes>([](auto onSuccess, auto onError, auto) {
            GachaPlayGachaDataService::PlayPointGachaData(14, 1, onSuccess, onError);
        });
    ASSERT_TRUE(pointGivenUp.error);
    EXPECT_EQ(pointGivenUp.error->code, 0);
    EXPECT_FALSE(pointGivenUp.answer);
}

}  // namespace GachaServiceTests
}  // namespace
