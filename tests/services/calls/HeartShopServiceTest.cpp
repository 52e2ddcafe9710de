/*
 * Runs the heart shop and refund calls against the local server and checks both directions: the
 * payload that was posted and the answer or error that came back. The exchange test sets jewel
 * balances in the shared DataManager user first, because the request takes its jewel count from
 * there. The refund calls share one table-driven test, which folds their differing callback types
 * into a single done(bool). Replies come from sample, or from answer where a test needs an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "services/ServiceFixture.h"
#include "services/calls/heartshop/HeartShopService.h"
#include "services/calls/refund/RefundConfirmService.h"
#include "services/calls/refund/RefundFormService.h"
#include "services/calls/refund/RefundNotesService.h"
#include "services/calls/refund/RefundRegistService.h"

namespace {
namespace HeartShopServiceTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::HeartShop::HeartShopService;
using namespace Brevant::Data::TypeMap::HeartShop;
using namespace Brevant::Data::TypeMap::Refund;
namespace Refund = Brevant::Data::Service::Refund;

class HeartShopServiceTest : public ServiceTests::ServiceFixture {};

TEST_F(HeartShopServiceTest, TheExchangeSendsTheWholeJewelBalanceAsItStoodWhenTheRequestWasMade) {
    EXPECT_EQ(HeartExchangeReq().shopType, 1) << "the heart shop, even from the bare constructor";
    auto& user = DataManager::Instance().User();
    user.SetJewelFree(10);
    user.SetJewel(5);
    // Free 10 and paid 5 give a jewelNum of 15. The free balance is cleared only after the request
    // exists, so a request that read the balance later would show 5.
    const HeartExchangeReq made =
        HeartShopService::MakeExchangeRequest(HeartShopService::ShopType::Heart, 12);
    user.SetJewelFree(0);
    EXPECT_EQ(made.jewelNum, 15) << "free and paid, as they were when it was made";

    // Puts the total back to 15, since HeartExchange is given no request and has to take the
    // balance itself. The stamina of 2 is there to be found unchanged at the end.
    user.SetJewelFree(10);
    user.UpdateStamina(2, 300);
    sample(HeartShopService::UrlChangeShopTargetItem);
    const auto exchanged = run<HeartExchangeRes>([](auto onSuccess, auto onError) {
        HeartShopService::HeartExchange(HeartShopService::ShopType::Heart, 12, onSuccess, onError);
    });
    const Json sent = sentPayload(HeartShopService::UrlChangeShopTargetItem);
    EXPECT_EQ(sent["shopType"], 1);
    EXPECT_EQ(sent["itemTag"], 12);
    EXPECT_EQ(sent["jewelNum"], 15);
    EXPECT_EQ(sent["clientVersion"], "0.0.0.0");
    // The time differs from run to run, so only its being set can be checked.
    EXPECT_GT(sent["executeTime"].get<std::uint64_t>(), 0u) << "stamped";
    ASSERT_TRUE(exchanged.answer);
    EXPECT_TRUE(exchanged.answer->changeShopTargetItem.result);
    // The answer reports an actionNormal of 6 while the user's stamina stays at 2 below: applying
    // the answer is left to the caller.
    EXPECT_EQ(exchanged.answer->changeShopTargetItem.userData.actionNormal, 6);
    EXPECT_EQ(user.ToString(), "[User] Gold: 0, Stamina: 2")
        << "the service changes nothing of the account itself";
    EXPECT_EQ(user.JewelTotal(), 15u);
}

TEST_F(HeartShopServiceTest, ACampaignAddsHeartsOnlyToTheOfferItNames) {
    sample(HeartShopService::GetHeartShopApi);
    const auto listed = run<GetHeartShopRes>([](auto onSuccess, auto onError) {
        HeartShopService::GetHeartShop(HeartShopService::ShopType::Heart, onSuccess, onError);
    });
    EXPECT_EQ(sentPayload(HeartShopService::GetHeartShopApi), Json({{"shopType", 1}}));
    ASSERT_TRUE(listed.answer);
    const GetHeartShop& shop = listed.answer->selectShopItemList;
    // Has to stop the test on a mismatch, because both offers are indexed next.
    ASSERT_EQ(shop.itemList.size(), 2u);
    EXPECT_EQ(shop.AdditionFor(shop.itemList[0]), 0) << "no campaign on this offer";
    EXPECT_EQ(shop.AdditionFor(shop.itemList[1]), 2) << "the campaign for tag 99 matches no offer";
}

TEST_F(HeartShopServiceTest, TheRefundCallsPostTheirPathsWithoutALeadingSlash) {
    // One refund call: the service's own path constant, the literal it must equal, a way to run it
    // that reports through done(bool), and the payload expected. A null payload means that the
    // body is not checked.
    struct Case {
        const char* path;
        const char* expected;
        std::function<void(std::function<void(bool)>)> call;
        Json sent;
    };
    // Turns one done(bool) into the success and error callbacks a service wants. The parameters
    // are generic because each call has its own answer type, and done is copied so that the
    // callbacks can outlive this lambda's call. A success without an answer counts as false.
    auto ended = [](std::function<void(bool)> done) {
        return std::pair{[done](const auto& answer) { done(answer.has_value()); },
                         [done](const auto&, const auto&) { done(false); }};
    };
    const std::vector<Case> cases = {
        {Refund::RefundNotesService::RefundNotesUrl, "api/refund/notes",
         [&](auto done) {
             auto [ok, failed] = ended(done);
             Refund::RefundNotesService::RefundNotes(ok, failed);
         },
         Json()},
        {Refund::RefundFormService::RefundFormUrl, "api/refund/form",
         [&](auto done) {
             auto [ok, failed] = ended(done);
             Refund::RefundFormService::RefundForm(ok, failed);
         },
         Json()},
        {Refund::RefundConfirmService::RefundConfirmUrl, "api/refund/confirm",
         [&](auto done) {
             auto [ok, failed] = ended(done);
             // Two different addresses, so that swapping the fields would show in the payload.
             Refund::RefundConfirmService::RefundConfirm("a@example.test", "b@example.test", ok, failed);
         },
         Json({{"mailAddress", "a@example.test"}, {"mailAddressConfirm", "b@example.test"}})},
        {Refund::RefundRegistService::RefundRegistUrl, "api/refund/regist",
         [&](auto done) {
             auto [ok, failed] = ended(done);
             Refund::RefundRegistService::RefundRegist("player@example.test", ok, failed);
         },
         Json({{"mailAddress", "player@example.test"}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(c.path), c.expected);
        // The server knows its paths with a slash in front: "api/refund/notes" is served and
        // counted as "/api/refund/notes".
        const std::string served = std::string("/") + c.path;
        sample(served);
        bool answered = false;
        bool done = false;
        c.call([&](bool ok) {
            // Set before done, so that the result is already in place when the wait below sees
            // done.
            answered = ok;
            done = true;
        });
        ASSERT_TRUE(until([&] { return done; })) << c.path;
        EXPECT_TRUE(answered) << c.path;
        // Exactly one request, and at the path with a single slash.
        EXPECT_EQ(requestsTo(served), 1u) << c.path;
        if (!c.sent.is_null()) {
            EXPECT_EQ(sentPayload(served), c.sent) << c.path;
        }
    }
}

TEST_F(HeartShopServiceTest, TheRegistrationAnswerAndALogicalErrorReachTheCallerAsTheyCame) {
    // The literal path, slash included, rather than one put together from the service's constant.
    sample("/api/refund/regist");
    const auto registered = run<RefundRegistRes>([](auto onSuccess, auto onError) {
        Refund::RefundRegistService::RefundRegist("player@example.test", onSuccess, onError);
    });
    ASSERT_TRUE(registered.answer);
    EXPECT_EQ(registered.answer->regist.password, "K3y-issued");
    EXPECT_EQ(registered.answer->regist.sendMoney, 12800);

    // The payload has its confirm entry, yet the error beside it must decide the outcome.
    answer("/api/refund/confirm", {{"payload", {{"confirm", Json::object()}}}, {"errors", error(10001)}});
    const auto refused = run<RefundConfirmRes>([](auto onSuccess, auto onError) {
        Refund::RefundConfirmService::RefundConfirm("a@example.test", "a@example.test", onSuccess, onError);
    });
    ASSERT_TRUE(refused.error) << "a logical error reaches the caller unchanged";
    EXPECT_EQ(refused.error->code, 10001);
}

}  // namespace HeartShopServiceTests
}  // namespace
