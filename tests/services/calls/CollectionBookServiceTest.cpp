/*
 * Checks the collection book, its rewards, serial codes and the exchange booth, both over the wire
 * and as plain logic. The fixture tests give a path its sample answer, run the call, then inspect
 * the sent payload and the decoded records. The two plain TEST cases need no network and walk
 * tables of inputs through ReachedNext and SerialCodeText::Parse. Booth requests go through
 * postBooth, which posts them directly with ServicePost's helpers and not through a service class.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/ServiceFixture.h"
#include "services/calls/collection/CollectionBookService.h"
#include "services/calls/collection/CollectionRewardService.h"
#include "services/calls/serial/SerialCodeService.h"
#include "services/calls/ServicePost.h"
#include "services/exchange/ExchangeBoothMessages.h"
#include "services/serial/SerialCodeText.h"
#include "services/team/ServerMemberData.h"

namespace {
namespace CollectionBookServiceTests {

using Brevant::Data::Service::ServicePost;
using Brevant::Data::Service::CollectionBook::CollectionBookService;
using Brevant::Data::Service::CollectionBook::CollectionRewardService;
using Brevant::Data::Service::Menu::SerialCode::SerialCodeService;
using Brevant::Data::TypeMap::MasterData::CollectionRewardMst;
using Brevant::Data::TypeMap::Member::ServerMemberData;
using namespace Brevant::Data::TypeMap::CollectionBook;
using namespace Brevant::Data::TypeMap::Exchange;
using namespace Brevant::Data::TypeMap::Menu::SerialCode;

class CollectionBookServiceTest : public ServiceTests::ServiceFixture {
protected:
    // Posts the request to the path as the booth screens do, and waits for the answer.
    template <class Request, class Response>
    static ServiceTests::CallEnd<Response> postBooth(const std::string& path, Request request) {
        // The sample answer must be registered before the post, which is made inside run.
        sample(path);
        // The lambda captures by reference and moves the request out, so it can serve one post
        // only. That is enough because each postBooth call builds its own.
        return run<Response>([&](OnSuccess<Response> onSuccess, OnError<Response> onError) {
            NetworkManager::Post<Request, Response>(path, ServicePost::Prepared(std::move(request)),
                                                    ServicePost::Answer<Response>(onSuccess, onError));
        });
    }
};

TEST_F(CollectionBookServiceTest, TheBookListIsAskedWithoutALeadingSlashAndWithoutARequest) {
    EXPECT_EQ(std::string(CollectionBookService::GetCollectionBookUrl),
              "api/collection_book/get_collection_book_list");
    // The service constant has no leading slash, but the request arrives under the path with one.
    // Samples and lookups therefore use this form; the bare constant would not match.
    const std::string served = "/api/collection_book/get_collection_book_list";
    sample(served);
    const auto listed = run<CollectionBookDataRes>(
        [](auto onSuccess, auto onError) { CollectionBookService::GetCollectionBook(onSuccess, onError); });
    EXPECT_EQ(requestsTo(served), 1u);
    // The call has no parameters and posts no request record, which differs from posting a record
    // whose fields are empty.
    EXPECT_TRUE(sentEmpty(served));
    ASSERT_TRUE(listed.answer);
    const CollectionBookDataRecord& book = listed.answer->getCollectionBookList;
    EXPECT_EQ(book.cardMstIdList, (std::vector<std::int64_t>{101, 102, 2050}));
    EXPECT_EQ(book.nextCollectionRewardMstId, 4);
    ASSERT_EQ(book.favoriteCardList.size(), 2u);
    EXPECT_EQ(book.favoriteCardList[1].favoriteId, 3);
    EXPECT_EQ(book.favoriteCardList[1].cardMstId, 2050);
}

TEST_F(CollectionBookServiceTest, ARewardIsReceivedByIdAndALogicalErrorReachesTheCallerUnchanged) {
    EXPECT_EQ(std::string(CollectionRewardService::GetCollectionRewardUrl),
              "api/collection_book/receive_collection_reward");
    const std::string served = "/api/collection_book/receive_collection_reward";
    sample(served);
    const auto received = run<CollectionRewardDataRes>([](auto onSuccess, auto onError) {
        CollectionRewardService::GetCollectionReward(4, onSuccess, onError);
    });
    EXPECT_EQ(sentPayload(served), Json({{"collectionRewardMstId", 4}}));
    ASSERT_TRUE(received.answer);
    // Receiving reward 4 ends the chain in this sample, so the next id is the NoRewardLeft marker
    // and not the id of a row.
    EXPECT_EQ(received.answer->receiveCollectionReward.nextCollectionRewardMstId, NoRewardLeft);

    // The payload and the errors arrive together. The error must reach the caller with the
    // server's own code, 10001, and not be replaced by a general one.
    answer(served, {{"payload", {{"receiveCollectionReward", Json::object()}}}, {"errors", error(10001)}});
    const auto refused = run<CollectionRewardDataRes>([](auto onSuccess, auto onError) {
        CollectionRewardService::GetCollectionReward(5, onSuccess, onError);
    });
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 10001);
}

// ReachedNext takes the master row by pointer, and null stands for a missing row. The table
// changes one condition at a time, so a failing case names the rule that broke.
TEST(CollectionRewardChain, TheNextRewardShowsAtOnceOnlyWhenItsRowExistsAndItsTargetIsReached) {
    struct Case {
        const char* name;
        std::int32_t next;
        std::optional<CollectionRewardMst> row;
        std::size_t collected;
        bool reached;
    };
    // Returns an optional so that the result fits Case::row directly, next to the nullopt of the
    // case without a row.
    const auto row = [](std::int32_t id, std::int32_t target) {
        CollectionRewardMst mst;
        mst.collectionRewardMstId = id;
        mst.targetCount = target;
        return std::optional<CollectionRewardMst>(mst);
    };
    // In the first and third cases the count of 50 is far above the target, so only the marker or
    // the id mismatch can refuse them. The bound is inclusive: with 50 cards collected, a target
    // of 51 is not reached and a target of 50 is.
    const std::vector<Case> cases = {
        {"none left", NoRewardLeft, row(NoRewardLeft, 0), 50, false},
        {"no master row", 7, std::nullopt, 50, false},
        {"a row of another reward", 7, row(8, 1), 50, false},
        {"target above the count", 7, row(7, 51), 50, false},
        {"target just reached", 7, row(7, 50), 50, true},
        {"target passed", 7, row(7, 10), 50, true},
    };
    for (const Case& c : cases) {
        const ReceiveCollectionRewardRecord answer{.nextCollectionRewardMstId = c.next};
        // The message carries the case name, as the loop would otherwise not show which row of the
        // table failed.
        EXPECT_EQ(answer.ReachedNext(c.row ? &*c.row : nullptr, c.collected), c.reached) << c.name;
    }
}

TEST(SerialCodeTextCheck, OnlySixteenDigitsPassAndTheyReadAsOneNumber) {
    struct Case {
        const char* typed;
        std::optional<std::uint64_t> code;
    };
    // Several refused inputs are exactly sixteen bytes long, so a length check alone would let
    // them through: the sign, the space, the letter, and the full-width digit, which takes three
    // bytes before thirteen plain ones. That literal is split in two because the hex escape would
    // otherwise swallow the digits after it. Leading zeros are accepted and do not mean octal:
    // 0000000000000042 reads as 42.
    const std::vector<Case> cases = {
        {"123456789012345", std::nullopt},    // 15 digits
        {"12345678901234567", std::nullopt},  // 17 digits
        {"12345678901234a6", std::nullopt},
        {"+234567890123456", std::nullopt},
        {" 234567890123456", std::nullopt},
        {"1234567890123456\n", std::nullopt},
        {"", std::nullopt},
        {"\xef\xbc\x91"
         "2345678901234",
         std::nullopt},  // a full-width one, sixteen bytes
        {"9999999999999999", 9999999999999999ull},
        {"0000000000000042", 42ull},
        {"1234567890123456", 1234567890123456ull},
    };
    for (const Case& c : cases) {
        // Optionals are compared, so a refused text must give nullopt. A parser that returned 0
        // for bad input would fail.
        EXPECT_EQ(SerialCodeText::Parse(c.typed), c.code) << '"' << c.typed << '"';
    }
}

TEST_F(CollectionBookServiceTest, ASerialCodeGoesOutAsItsNumberWithTheCampaignAndItsRewardsComeBack) {
    // The largest code a player can type. It goes through the same parser first, so the test
    // covers the path from text to payload.
    const std::optional<std::uint64_t> largest = SerialCodeText::Parse("9999999999999999");
    ASSERT_TRUE(largest);
    sample(SerialCodeService::SendSerialCodeUrl);
    const auto sent = run<SerialCodeRes>([&](auto onSuccess, auto onError) {
        SerialCodeService::SendSerialCode(*largest, 3, onSuccess, onError);
    });
    const Json payload = sentPayload(SerialCodeService::SendSerialCodeUrl);
    // The code has to travel as an integer. 9999999999999999 lies above 2^53, and a double would
    // round it to 10000000000000000.
    EXPECT_EQ(payload["code"].get<std::uint64_t>(), 9999999999999999ull);
    EXPECT_EQ(payload["campaignType"], 3);
    ASSERT_TRUE(sent.answer);
    const ReceiveSerialCodeReward& reward = sent.answer->receiveSerialCodeReward;
    EXPECT_EQ(reward.resultCode, ReceiveSerialCodeReward::Accepted);
    ASSERT_EQ(reward.rewardList.size(), 2u);
    EXPECT_EQ(reward.rewardList[0].itemMstId, 7);
    EXPECT_EQ(reward.rewardList[0].num, 3);
    EXPECT_EQ(reward.rewardList[0].itemName, "Gold pack");
    EXPECT_EQ(reward.rewardList[1].itemName, "") << "what the server leaves out stays empty";
}

TEST_F(CollectionBookServiceTest, EveryBoothRequestButTheNewMarkCarriesItsMoment) {
    // Asks whether the key exists before reading it, so a payload without a stamp gives false
    // instead of failing in the conversion to a number. None of the requests below sets
    // executeTime itself.
    const auto stamped = [](const char* path) {
        return sentPayload(path).contains("executeTime") &&
               sentPayload(path)["executeTime"].get<std::uint64_t>() > 0;
    };
    const auto listed =
        postBooth<GetMerchandiseListReq, GetMerchandiseListRes>(ExchangeBoothPaths::GetMerchandiseList, {});
    EXPECT_TRUE(listed.answer);
    EXPECT_TRUE(stamped(ExchangeBoothPaths::GetMerchandiseList));

    const auto cleared =
        postBooth<ClearNewReq, ClearNewRes>(ExchangeBoothPaths::ClearNew, ClearNewReq{.ticketId = 61});
    ASSERT_TRUE(cleared.answer);
    EXPECT_TRUE(cleared.answer->clearNew);
    // Whole-object equality shows that the ticket id is the only thing sent, so this request has
    // no stamp.
    EXPECT_EQ(sentPayload(ExchangeBoothPaths::ClearNew), Json({{"ticketId", 61}}));

    ExchangeMerchandiseReq exchange;
    exchange.ticketId = 61;
    exchange.memberId = 1004;
    const auto exchanged = postBooth<ExchangeMerchandiseReq, ExchangeMerchandiseRes>(
        ExchangeBoothPaths::ExchangeMerchandise, exchange);
    EXPECT_TRUE(exchanged.answer);
    EXPECT_TRUE(stamped(ExchangeBoothPaths::ExchangeMerchandise));
    EXPECT_EQ(sentPayload(ExchangeBoothPaths::ExchangeMerchandise)["memberId"], 1004);

    PresentSkillTicketReq skill;
    skill.ticketId = 61;
    const auto given = postBooth<PresentSkillTicketReq, PresentSkillTicketRes>(
        ExchangeBoothPaths::PresentSkillTicket, skill);
    ASSERT_TRUE(given.answer);
    // The call succeeds although the flag is false. The outcome of the gift is part of the answer
    // and is not reported as an error, so callers must read it.
    EXPECT_FALSE(given.answer->presentSkillTicket);
    EXPECT_TRUE(stamped(ExchangeBoothPaths::PresentSkillTicket));
}

TEST_F(CollectionBookServiceTest, TheBoothListGroupsPrizesByTicketAndTheBoughtMemberIsNewAtItsSkillLevel) {
    const auto listed =
        postBooth<GetMerchandiseListReq, GetMerchandiseListRes>(ExchangeBoothPaths::GetMerchandiseList, {});
    ASSERT_TRUE(listed.answer);
    const MerchandiseLiset& booth = listed.answer->getMerchandiseList;
    ASSERT_EQ(booth.exchangeBoothList.size(), 1u);
    EXPECT_EQ(booth.exchangeBoothList[0].PictureId(), 10002) << "the first five digits of 1000203";
    // The members come back as 1004 and then 1002, so the order is not ascending by id and must
    // not be sorted on the way.
    EXPECT_EQ(booth.PrizesOf(61), (std::vector<std::int32_t>{1004, 1002})) << "whatever the two flags say";
    // A ticket with no prizes gives an empty list, so callers need no separate check for an
    // unknown id.
    EXPECT_TRUE(booth.PrizesOf(63).empty());
    ASSERT_EQ(booth.exchangeMyTicketList.size(), 1u);
    EXPECT_EQ(booth.exchangeMyTicketList[0].tableId, 9);

    // The request keeps its default values because the member read below comes from the path's
    // sample answer and not from what was asked.
    const auto exchanged = postBooth<ExchangeMerchandiseReq, ExchangeMerchandiseRes>(
        ExchangeBoothPaths::ExchangeMerchandise, ExchangeMerchandiseReq{});
    ASSERT_TRUE(exchanged.answer);
    ASSERT_FALSE(exchanged.answer->exchangeMerchandise.memberData.empty());
    const MerchandiseMemberData& bought = exchanged.answer->exchangeMerchandise.memberData[0];
    EXPECT_EQ(bought.expInfo.afterExp, 40);
    // The conversion starts a fresh member: the id and level are taken over, but the 40 in
    // expInfo.afterExp is not, and experience stays 0 like the active skill and limit levels.
    const ServerMemberData member(bought);
    EXPECT_EQ(member.memberId, 1004);
    EXPECT_EQ(member.memberLevel, 3);
    EXPECT_TRUE(member.isNew);
    EXPECT_EQ(member.experience, 0);
    EXPECT_EQ(member.skillActiveLevel, 0);
    EXPECT_EQ(member.limitLevel, 0);
}

}  // namespace CollectionBookServiceTests
}  // namespace
