/*
 * Covers the card-draw calls, namely the open list, a play and the time-limited tickets, together
 * with the cost records they carry. The purchase rules of CostRecord are tested on hand-built
 * records without the server; the other tests script the path's answer first and then wait in run
 * or runCancellable until the call has ended. A play succeeds only when its answer holds exactly
 * one cost record, and giving it up at the error dialog also ends in onError, once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "foundation/records/MsgPackSerializer.h"
#include "services/ServiceFixture.h"
#include "services/calls/carddraw/CardGachaGetLimitDateItemListService.h"
#include "services/calls/carddraw/CardGachaGetOpenListService.h"
#include "services/calls/carddraw/CardGachaPlayGachaService.h"

namespace {
namespace CardGachaServiceTests {

using Brevant::Data::Record::CardGacha::CardGachaListRecord;
using Brevant::Data::Record::CardGacha::CostRecord;
using Brevant::Data::Service::CardGacha::CardGachaGetLimitDateItemListService;
using Brevant::Data::Service::CardGacha::CardGachaGetOpenListService;
using Brevant::Data::Service::CardGacha::CardGachaPlayGachaService;
using Brevant::Define::GameDefine;
using Solvane::Http::MsgPackSerializer;
using namespace Brevant::Data::TypeMap::CardGacha;

class CardGachaServiceTest : public ServiceTests::ServiceFixture {
protected:
    // The arguments are the draw's id, the way of paying, the card count and the list time. They
    // come back in the payload as cardGachaId 22, useType 2, cardCount 10 and getListTime 7654321.
    static ServiceTests::CallEnd<CardGachaPlayGachaDataRes> play() {
        return run<CardGachaPlayGachaDataRes>([](auto onSuccess, auto onError) {
            CardGachaPlayGachaService::PlayGacha(22, GameDefine::GachaType::Jewel, 10, 7654321, onSuccess,
                                                 onError);
        });
    }
};

TEST(CardGachaCostRules, TheLimitAndTheFurtherPlayFollowTheDrawTypeAndTheStepup) {
    struct Case {
        bool serverSaysOver;
        std::int32_t cardGachaType;
        bool stepupFlag;
        bool over;
        bool continued;
    };
    // The limit is over when the server says so, and also for type 2 with stepupFlag off: {false,
    // 2, false} is over, {false, 2, true} is not. Further play follows the type: both type 1 rows
    // allow it, even the one whose limit is over, and types 0 and 2 do not.
    const std::vector<Case> cases = {
        {false, 2, false, true, false},  // a step-up whose steps are done
        {false, 2, true, false, false},  {false, 1, false, false, true},
        {false, 0, false, false, false}, {true, 1, true, true, true},
    };
    for (const Case& c : cases) {
        CostRecord cost;
        cost.isDailyPlayLimitOver = c.serverSaysOver;
        cost.cardGachaType = c.cardGachaType;
        cost.stepupFlag = c.stepupFlag;
        EXPECT_EQ(cost.IsDailyPlayLimitOver(), c.over) << c.cardGachaType << c.stepupFlag << c.serverSaysOver;
        EXPECT_EQ(cost.IsContinuedPurchasable(), c.continued) << c.cardGachaType;
    }
}

TEST_F(CardGachaServiceTest, TheListComesInSortOrderAndACloneOfACostLeavesOnlyThePointDataBehind) {
    sample(CardGachaGetOpenListService::GetGachaOpenList);
    const auto listed = run<CardGachaGetGachaOpenListDataRes>([](auto onSuccess, auto onError) {
        CardGachaGetOpenListService::GetGachaOpenListData(onSuccess, onError);
    });
    EXPECT_TRUE(sentEmpty(CardGachaGetOpenListService::GetGachaOpenList));
    ASSERT_TRUE(listed.answer);
    const auto& open = listed.answer->getCardGachaOpenList;
    // play() sends this same number back as the time of the list it draws from.
    EXPECT_EQ(open.getListTime, 7654321);
    ASSERT_EQ(open.cardGachaList.size(), 2u);
    // draw and the costs taken from it refer into listed.answer, so listed has to outlive them.
    const CardGachaListRecord& draw = open.cardGachaList[0];
    EXPECT_EQ(draw.GachaId(), 22) << "the lowest sortOrder first";
    EXPECT_EQ(draw.CardPackId(), 101);
    EXPECT_EQ(draw.DisplayPointBalance(), 40);
    EXPECT_EQ(draw.ImageId(), 6);
    ASSERT_EQ(draw.confirmRarityList.size(), 1u);
    EXPECT_EQ(draw.confirmRarityList[0].rarityList[0].rarity, 4);
    EXPECT_TRUE(open.cardGachaList[1].IsTicket());

    ASSERT_EQ(draw.costList.size(), 3u);
    const CostRecord& free = draw.costList[0];
    EXPECT_TRUE(free.IsFree());
    // Without pointGachaInfoRecord the point accessors fall back to 0, an empty name or an empty
    // list, so a caller can ask a free draw too.
    EXPECT_EQ(free.ImageId(), 0) << "no point data";
    EXPECT_TRUE(free.NeedPointList().empty());
    EXPECT_EQ(draw.costList[1].ResultCount(), 10);

    const CostRecord& stepup = draw.costList[2];
    EXPECT_EQ(stepup.UseGold(), 0) << "gold never pays for a card draw";
    EXPECT_EQ(stepup.ImageId(), 6);
    EXPECT_EQ(stepup.PointGachaName(), "Card point draw");
    // Clone is not a full copy: it drops pointGachaInfoRecord. The copy constructor used for
    // withoutPoints keeps it, which is why that one needs a reset before the two can match.
    const CostRecord copy = stepup.Clone();
    EXPECT_FALSE(copy.pointGachaInfoRecord);
    EXPECT_EQ(copy.PointName(), "");
    CostRecord withoutPoints = stepup;
    withoutPoints.pointGachaInfoRecord.reset();
    // Comparing the packed bytes covers the serialized fields at once, so a field added to the
    // record but forgotten in Clone shows here, provided the sample gives it a value other than
    // the default.
    EXPECT_EQ(MsgPackSerializer::Pack(copy), MsgPackSerializer::Pack(withoutPoints))
        << "every other field is copied";
    // The byte comparison would also pass if both records lacked a value from the start, so two
    // fields are checked against the sample's numbers.
    EXPECT_EQ(copy.discount, 20);
    EXPECT_EQ(copy.loopCount, 2);
}

TEST_F(CardGachaServiceTest, APlaySendsItsButtonAndHandsOnTheAnswerOfOneCostRecord) {
    sample(CardGachaPlayGachaService::UrlPlayGacha);
    const auto played = play();
    Json sent = sentPayload(CardGachaPlayGachaService::UrlPlayGacha);
    // The time of the play differs on every run, so it is only checked to be above zero and then
    // removed, which lets the rest be compared as a whole object.
    EXPECT_GT(sent["executeTime"].get<std::uint64_t>(), 0u);
    sent.erase("executeTime");
    EXPECT_EQ(sent, Json({{"cardGachaId", 22},
                          {"cardCount", 10},
                          {"useType", 2},
                          {"clientVersion", "0.0.0.0"},
                          {"getListTime", 7654321}}));
    ASSERT_TRUE(played.answer);
    const auto& result = played.answer->playCardGacha;
    // The largest unsigned 64-bit value, which a signed or narrower field would not return
    // unchanged.
    EXPECT_EQ(result.medal, std::numeric_limits<std::uint64_t>::max());
    ASSERT_EQ(result.resultCardList.size(), 2u);
    EXPECT_TRUE(result.resultCardList[0].newFlag);
    EXPECT_EQ(result.resultCardList[0].userCardId, 601);
    EXPECT_TRUE(result.resultCardList[1].presentBoxFlag);
    EXPECT_TRUE(result.isUseTicket);
}

TEST_F(CardGachaServiceTest, AnAnswerWithoutExactlyOneCostRecordOrAGivenUpPlayIsAFailure) {
    // Zero and two cost records, the counts on either side of the one that is accepted.
    for (const Json& costs : {Json::array(), Json::array({{{"cardCount", 1}}, {{"cardCount", 10}}})}) {
        answer(CardGachaPlayGachaService::UrlPlayGacha,
               {{"payload", {{"playCardGacha", {{"cardGachaList", {{"costList", costs}}}}}}}});
        const auto refused = play();
        ASSERT_TRUE(refused.error) << costs.size();
        EXPECT_EQ(refused.error->code, Brevant::Data::Service::ServicePost::ClientErrorCode) << costs.size();
    }

    answer(CardGachaPlayGachaService::UrlPlayGacha,
           {{"payload", Json::object()}, {"errors", error(GivenUpCode)}});
    // The callback shares ownership of the counter, so a late second call would still find it
    // alive.
    auto errors = std::make_shared<int>(0);
    // PlayGacha has no callback for giving up, so the third one stays unused. Closing the dialog
    // has to arrive through onError, or the wait would run out.
    const auto givenUp =
        runCancellable<CardGachaPlayGachaDataRes>([errors](auto onSuccess, auto onError, auto) {
            CardGachaPlayGachaService::PlayGacha(22, GameDefine::GachaType::Free, 1, 1, onSuccess,
                                                 [errors, onError](const auto& error, const auto& answer) {
                                                     ++*errors;
                                                     onError(error, answer);
                                                 });
        });
    ASSERT_TRUE(givenUp.error);
    // Giving up reports a blank error, code 0 with an empty domain and no answer, and not the
    // GivenUpCode the server sent.
    EXPECT_EQ(givenUp.error->code, 0);
    EXPECT_EQ(givenUp.error->domain, "");
    EXPECT_FALSE(givenUp.answer);
    // The condition never holds, so this only lets frames pass, up to the given limit, for a
    // second onError to arrive before the count is read.
    until([] { return false; }, 30);
    EXPECT_EQ(*errors, 1);
}

TEST_F(CardGachaServiceTest, TheTimeLimitedTicketsComeAsListed) {
    sample(CardGachaGetLimitDateItemListService::GetLimitDateItemList);
    const auto listed = run<CardGachaGetLimitDateItemListDataRes>([](auto onSuccess, auto onError) {
        CardGachaGetLimitDateItemListService::GetGachaLimitDateItemListData(onSuccess, onError);
    });
    ASSERT_TRUE(listed.answer);
    // Asserted before the row is read, as index 0 of an empty list would be undefined.
    ASSERT_EQ(listed.answer->getLimitDateItemList.myTicketList.size(), 1u);
    EXPECT_EQ(listed.answer->getLimitDateItemList.myTicketList[0].tableId, 17);
}

}  // namespace CardGachaServiceTests
}  // namespace
