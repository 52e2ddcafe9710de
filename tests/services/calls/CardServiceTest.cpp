/*
 * Runs the card calls end to end. Each test gives a path its answer, runs the service call to its
 * finish, then checks the payload that went out and the typed answer that came back. The answer
 * has to be in place before the call runs. Payloads that carry executeTime are checked key by key
 * against an earlier clock reading, while the others are compared whole. ASSERT checks come before
 * an optional is dereferenced, so a missing answer ends the test instead of reading an empty
 * value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "services/ServiceFixture.h"
#include "services/calls/card/CardEvolutionService.h"
#include "services/calls/card/CardLimitService.h"
#include "services/calls/card/CardSellService.h"
#include "services/calls/card/CardService.h"
#include "services/calls/card/CardStrengthService.h"

namespace {
namespace CardServiceTests {

using Brevant::Data::Service::Card::CardService;
using Brevant::Data::Service::CardEvolution::CardEvolutionService;
using Brevant::Data::Service::CardLimit::CardLimitService;
using Brevant::Data::Service::CardSell::CardSellService;
using Brevant::Data::Service::CardStrength::CardStrengthService;
using namespace Brevant::Data::TypeMap;

class CardServiceTest : public ServiceTests::ServiceFixture {
protected:
    // Gives the clock in Unix seconds, the unit of executeTime, so a reading taken just before a
    // call is a lower bound for the stamp in its request.
    static std::uint64_t nowSeconds() {
        return Brevant::Extensions::DateTimeExtension::ToUnixTime(Brevant::Common::Utility::DateUtil::Now());
    }
};

TEST_F(CardServiceTest, TheCardListSendsNoListAndDecodesEveryCard) {
    sample(CardService::GetCardDataListUrl);
    const auto heard = run<Card::UserCardDataRes>(CardService::GetCardDataList);
    // The whole object is compared, so the key must be present with an explicit null. Leaving the
    // key out or sending an empty list would both fail.
    EXPECT_EQ(sentPayload(CardService::GetCardDataListUrl), Json({{"cardIdList", nullptr}}));
    ASSERT_TRUE(heard.answer);
    const auto& cards = heard.answer->cardDataList;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].cardMstId, std::int64_t{10'001'010'011}) << "past 32 bits";
    EXPECT_EQ(cards[0].protectedFlag, 1);
    EXPECT_EQ(cards[1].userCardId, 502);
    EXPECT_EQ(cards[1].level, 0) << "absent";

    // Answering the same path again replaces the sample. A list that is present but empty must
    // still count as an answer, one whose vector has no elements.
    answer(CardService::GetCardDataListUrl, {{"payload", {{"cardDataList", Json::array()}}}});
    const auto none = run<Card::UserCardDataRes>(CardService::GetCardDataList);
    ASSERT_TRUE(none.answer);
    EXPECT_TRUE(none.answer->cardDataList.empty());
}

TEST_F(CardServiceTest, StrengtheningByCardsIsNotStampedAndByItemsIs) {
    sample(CardStrengthService::GetCardStrengthDataUrl);
    sample(CardStrengthService::GetCardStrengthDataByItemUrl);
    const auto byCards = run<CardStrength::CardStrengthDataRes>([](auto onSuccess, auto onError) {
        CardStrengthService::GetCardStrengthData(501, {502, 503}, onSuccess, onError);
    });
    // Read after the first call and directly before the stamped one, which keeps the lower bound
    // as tight as possible.
    const std::uint64_t before = nowSeconds();
    const auto byItems = run<CardStrength::CardStrengthDataByItemRes>([](auto onSuccess, auto onError) {
        CardStrengthService::GetCardStrengthDataByItem(501, 3, onSuccess, onError);
    });

    // Equality over the whole payload also proves that no executeTime is sent here, since one
    // extra key would make the objects differ.
    EXPECT_EQ(sentPayload(CardStrengthService::GetCardStrengthDataUrl),
              Json({{"baseCardId", 501}, {"materialIdList", {502, 503}}}));
    const Json items = sentPayload(CardStrengthService::GetCardStrengthDataByItemUrl);
    EXPECT_EQ(items["baseCardId"], 501);
    EXPECT_EQ(items["num"], 3);
    EXPECT_GE(items["executeTime"].get<std::uint64_t>(), before);
    ASSERT_TRUE(byCards.answer && byCards.answer->enhance.baseCard);
    // The text is compared character by character, so renaming, reordering or reformatting a field
    // in ToString breaks this check.
    EXPECT_EQ(
        byCards.answer->enhance.baseCard->ToString(),
        "afterExperience: 900, afterLevel: 15, afterScore: 1500, beforeExperience: 340, beforeLevel: 12, "
        "beforeScore: 1200");
    ASSERT_TRUE(byItems.answer && byItems.answer->enhanceByItem.baseCard);
    EXPECT_EQ(byItems.answer->enhanceByItem.baseCard->afterLevel, 13);
    EXPECT_EQ(byItems.answer->enhanceByItem.baseCard->afterScore, 0) << "absent";
}

TEST_F(CardServiceTest, AnEvolutionAnswerWithoutItsCardSaysSo) {
    sample(CardEvolutionService::GetCardEvolutionDataUrl);
    const auto evolved = run<CardEvolution::CardEvolutionDataRes>([](auto onSuccess, auto onError) {
        CardEvolutionService::GetCardEvolutionData(501, 504, onSuccess, onError);
    });
    EXPECT_EQ(sentPayload(CardEvolutionService::GetCardEvolutionDataUrl),
              Json({{"baseCardId", 501}, {"materialId", 504}}));
    ASSERT_TRUE(evolved.answer && evolved.answer->evolve.evolved);
    EXPECT_EQ(evolved.answer->evolve.evolved->ToString(),
              "afterRarity: 4,afterScore: 2000, beforeRarity: 3, beforeScore: 1500, cardMstId: 3101, "
              "experience: 0, "
              "level: 1, passiveSkillLevel: 2, skillExperience: 40, specialSkillLevel: 3");

    // The evolve record is present but holds only its result code. The card must then stay an
    // empty optional, so that callers can tell a missing card from one whose fields are all zero.
    answer(CardEvolutionService::GetCardEvolutionDataUrl, {{"payload", {{"evolve", {{"resultCode", 1}}}}}});
    const auto missing = run<CardEvolution::CardEvolutionDataRes>([](auto onSuccess, auto onError) {
        CardEvolutionService::GetCardEvolutionData(501, 504, onSuccess, onError);
    });
    ASSERT_TRUE(missing.answer);
    EXPECT_FALSE(missing.answer->evolve.evolved.has_value());
}

TEST_F(CardServiceTest, TheBoxExpansionIsStampedWhenItsRequestIsMade) {
    // The server clock is set before the request is built because the constructor reads it:
    // 2024-01-02 03:04:05 UTC is 1704164645 in Unix seconds.
    Solvane::Http::Util::ServerTime::SetNow(
        Solvane::DateTime(2024, 1, 2, 3, 4, 5, Solvane::DateTimeKind::Utc));
    const CardLimit::CardLimitReq made("1.2.3.4", 50);
    EXPECT_EQ(made.executeTime, 1'704'164'645u);
    EXPECT_EQ(made.jewelNum, 50);

    sample(CardLimitService::CardLimitUrl);
    const auto heard = run<CardLimit::CardLimitRes>(
        [](auto onSuccess, auto onError) { CardLimitService::CardLimit(50, onSuccess, onError); });
    const Json sent = sentPayload(CardLimitService::CardLimitUrl);
    EXPECT_EQ(sent["clientVersion"], "0.0.0.0");
    EXPECT_EQ(sent["jewelNum"], 50);
    // Only a lower bound is checked, as the clock may have moved on by the time the service builds
    // its own request.
    EXPECT_GE(sent["executeTime"].get<std::uint64_t>(), 1'704'164'645u);
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(heard.answer->refill.refillNum, 5);
}

// An empty sale still goes out, with an empty array and not the null that the card list sends. The
// result code and the proceeds are read straight from the answer, with no record in between.
TEST_F(CardServiceTest, ASaleOfNothingSendsAnEmptyListAndItsAnswerHasNoPayloadRecord) {
    sample(CardSellService::SellCardUrl);
    const auto heard = run<CardSell::UserCardSellRes>(
        [](auto onSuccess, auto onError) { CardSellService::SellCard({}, onSuccess, onError); });
    EXPECT_EQ(sentPayload(CardSellService::SellCardUrl), Json({{"targetIdList", Json::array()}}));
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(heard.answer->resultCode, 1);
    EXPECT_EQ(heard.answer->proceeds, 300);
}

}  // namespace CardServiceTests
}  // namespace
