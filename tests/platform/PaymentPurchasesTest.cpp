/*
 * Checks buying through Payment: age groups, products, orders, restored orders, history, purchase
 * alerts and tickets. The fixture freezes the clock and signs in, and its helpers turn each
 * callback query into a returned value by running one frame. A purchase takes two steps, since
 * queryOrder opens an order and submit completes it and grants the jewels. Age, spending and
 * orders build up within a test, so the order of its purchases matters. Refusals are read through
 * failure, which keeps its value until it is reset or overwritten.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "platform/PaymentFixture.h"
#include "platform/quenta/LocalShop.h"
#include "support/TempDir.h"

namespace PlatformTests {
namespace {
namespace PurchaseTests {

using QuentaGameLib::AgeVerification;
using QuentaGameLib::Balance;
using QuentaGameLib::ErrorLevelType;
using QuentaGameLib::LocalPaymentPlugin;
using QuentaGameLib::LocalShop;
using QuentaGameLib::Order;
using QuentaGameLib::Payment;
using QuentaGameLib::Product;
using QuentaGameLib::ProductList;
using QuentaGameLib::PurchaseAlert;
using QuentaGameLib::PurchaseAlertSetting;
using QuentaGameLib::Ticket;
using QuentaGameLib::TransactionHistory;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A signed-in device whose clock reads 2023-11-15 07:13:20 in a zone 9 hours ahead of UTC.
class PaymentPurchasesTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // 1,700,000,000 seconds after the epoch is 2023-11-14 22:13:20 UTC, and 9 hours more give
        // the local time above. Ages, dates in the history and the end of a pass are all checked
        // against this moment.
        Engine::DeviceClock::FreezeForTests(
            Engine::DeviceClock::TimePoint(std::chrono::seconds(1'700'000'000)));
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(9));
        SignIn();
    }

    // Runs the query and the frames its answer needs, and gives what reached its success callback.
    template <class Answer>
    std::optional<Answer> answered(const std::function<void(std::function<void(const Answer&)>)>& query) {
        // An empty result means that the success callback was not called, whether the query failed
        // or its answer went elsewhere. The callback writes to this local, so the answer has to
        // arrive within the one frame run here; a longer answer delay must not be combined with
        // this helper.
        std::optional<Answer> answer;
        query([&](const Answer& a) { answer = a; });
        Frames(1);
        return answer;
    }

    // With a caution callback, an order that needs the warning goes there and the result is empty
    // although nothing failed. Without one, the same order comes back as the result.
    std::optional<Order> order(const std::string& productId, Payment::OnOrder caution = {}) {
        return answered<Order>([&](auto onSuccess) {
            // Moving caution is fine because answered runs the query exactly once.
            Payment::queryOrder(productId, onSuccess, KeepFailure(), std::move(caution));
        });
    }
    // True only if the submission succeeded within the frame; a refusal leaves its code in
    // failure.
    bool submit(const Order& opened) {
        bool done = false;
        Payment::submit(
            opened, [&] { done = true; }, KeepFailure());
        Frames(1);
        return done;
    }
    // Stops when no order could be opened. The caller sees one false for both steps and learns the
    // reason from failedWith.
    bool buy(const std::string& productId) {
        std::optional<Order> opened = order(productId);
        return opened && submit(*opened);
    }
    bool registerAge(bool isMinor, const std::string& birthday) {
        bool done = false;
        Payment::registerAge(
            isMinor, birthday, [&] { done = true; }, KeepFailure());
        Frames(1);
        return done;
    }
    // Dereferences the answer unchecked and passes no failure callback, so it is only for a
    // signed-in device where verifyAge is sure to answer.
    std::int32_t ageGroup() {
        return answered<AgeVerification>([](auto onSuccess) { Payment::verifyAge(onSuccess, {}); })
            ->getGroup();
    }
    Balance balance() {
        return *answered<Balance>([](auto onSuccess) { Payment::queryBalance(-1, onSuccess, {}); });
    }
    // The result is dereferenced without a check, so the paging arguments must be valid. Arguments
    // meant to be refused have to go to Payment directly.
    TransactionHistory history(std::int32_t offset, std::int32_t limit) {
        return *answered<TransactionHistory>([&](auto onSuccess) {
            Payment::queryTransactionHistory(offset, limit, onSuccess, KeepFailure());
        });
    }
    // The alert query wants a Product and not an id, so the product is first looked up in the
    // current list. An id that is not on sale marks the test as failed and returns false, but the
    // test runs on.
    bool alertFor(const std::string& productId) {
        const ProductList list =
            *answered<ProductList>([](auto onSuccess) { Payment::queryProductList(onSuccess, {}); });
        for (std::int32_t i = 0; i < list.getProductCount(); ++i) {
            if (list.getProduct(i).getProductId() == productId) {
                return answered<PurchaseAlert>([&](auto onSuccess) {
                           Payment::queryPurchaseAlert(list.getProduct(i), onSuccess, KeepFailure());
                       })
                    ->DisplayAlert;
            }
        }
        ADD_FAILURE() << productId << " is not on sale";
        return false;
    }
    // 0 stands for no recorded failure. A later success does not clear an older code, so reset
    // failure before relying on this.
    std::int32_t failedWith() const { return failure ? failure->code : 0; }
};

TEST_F(PaymentPurchasesTest, TheRegisteredAgeGivesTheGroup) {
    EXPECT_EQ(ageGroup(), AgeVerification::AGE_GROUP_UNSUBMITTED);
    struct Case {
        bool isMinor;
        const char* birthday;
        std::int32_t group;
    };
    // Today is 2023-11-15. Someone born on 2007-11-16 turns 16 tomorrow and is still in the junior
    // group, while someone born on 2007-11-15 turns 16 today and is already in the senior one. A
    // change to the frozen date moves this boundary.
    for (const Case& c : {Case{false, "1990-04-01", AgeVerification::AGE_GROUP_ADULT},
                          Case{true, "2010-01-01", AgeVerification::AGE_GROUP_MINOR_JUNIOR},
                          Case{true, "2007-11-16", AgeVerification::AGE_GROUP_MINOR_JUNIOR},
                          Case{true, "2007-11-15", AgeVerification::AGE_GROUP_MINOR_SENIOR}}) {
        ASSERT_TRUE(registerAge(c.isMinor, c.birthday)) << c.birthday;
        EXPECT_EQ(ageGroup(), c.group) << c.birthday;
    }
    // Besides the wrong separators there are a day that does not exist, a birthday that is
    // tomorrow, and trailing text. "+007-11-15" and "2007-1-015" have the right length of ten
    // characters, so a check of the length alone would let them through.
    for (const char* bad :
         {"2007/11/15", "2007-02-30", "2023-11-16", "", "2007-11-15x", "+007-11-15", "2007-1-015"}) {
        failure.reset();
        EXPECT_FALSE(registerAge(false, bad)) << bad;
        EXPECT_EQ(failedWith(), LocalShop::MalformedBirthday) << bad;
        EXPECT_EQ(ageGroup(), AgeVerification::AGE_GROUP_MINOR_SENIOR) << "the last good one stands";
    }
}

TEST_F(PaymentPurchasesTest, AnOrderOfAListedProductIsSubmittedOnceAndGrantsItsJewels) {
    const ProductList list =
        *answered<ProductList>([](auto onSuccess) { Payment::queryProductList(onSuccess, {}); });
    ASSERT_EQ(list.getProductCount(), 3);
    const Product& pack = list.getProduct(1);
    EXPECT_EQ(pack.getProductId(), "jewel_500");
    EXPECT_EQ(pack.getPrice(), 980.0);
    EXPECT_EQ(pack.getFree(), 20) << "sent as text";
    EXPECT_EQ(pack.getConsumable(), 1);
    EXPECT_EQ(pack.getProductType(), 0);
    EXPECT_EQ(pack.getCurrencyCode(), "JPY");
    // The valid indexes are 0 to 2. One past the end throws instead of giving an empty product.
    EXPECT_THROW(list.getProduct(3), std::out_of_range);

    std::optional<Order> opened = order("jewel_500");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getProductId(), "jewel_500");
    EXPECT_EQ(balance().balance_charge_gem, 0) << "nothing before the submission";
    ASSERT_TRUE(submit(*opened));
    EXPECT_EQ(balance().balance_charge_gem, 500);
    EXPECT_EQ(balance().balance_free_gem, 20);

    // The same order is handed in again. It is no longer known after its completion, so the
    // balance stays at 500 and is not raised to 1000.
    EXPECT_FALSE(submit(*opened)) << "an order completes once";
    EXPECT_EQ(failedWith(), LocalShop::UnknownOrder);
    EXPECT_EQ(balance().balance_charge_gem, 500);

    failure.reset();
    EXPECT_FALSE(order("no_such_pack"));
    EXPECT_EQ(failedWith(), LocalShop::UnknownProduct);
}

TEST_F(PaymentPurchasesTest, AMinorIsWarnedAtEachOrderAndStoppedAtTheGroupsLimit) {
    // Born in 2012, the buyer is 11 at the frozen date and so in the junior group.
    ASSERT_TRUE(registerAge(true, "2012-05-05"));
    std::vector<std::string> heard;
    auto caution = [&](const Order&) { heard.push_back("caution"); };
    std::optional<Order> opened = order("jewel_500", caution);
    EXPECT_FALSE(opened) << "the caution form only";
    EXPECT_THAT(heard, ElementsAre("caution"));
    EXPECT_TRUE(order("jewel_500")) << "without a caution form the order comes to onSuccess";

    int bought = 0;
    while (buy("jewel_500")) {
        ++bought;
    }
    // Each pack costs 980 and the division rounds down: a limit of 5000, for instance, would allow
    // 5 packs for 4900 and refuse the sixth. The orders opened above without being submitted do
    // not use up the limit.
    EXPECT_EQ(bought, LocalShop::JuniorLimit / 980);
    EXPECT_EQ(failedWith(), LocalShop::ExceededMaxAmount);

    // A new registration replaces the old one, so the same account is an adult from here on.
    ASSERT_TRUE(registerAge(false, "1980-01-01"));
    heard.clear();
    EXPECT_TRUE(order("jewel_500", caution));
    EXPECT_THAT(heard, IsEmpty()) << "an adult is not warned";
}

TEST_F(PaymentPurchasesTest, APaidButUnfinishedOrderIsFoundAndRestoredOnce) {
    struct Outcome {
        bool done = false;
    };
    // Tells whether the restoration succeeded; a refusal leaves its code in failure.
    auto restore = [&] {
        Outcome outcome;
        Payment::restoreOrder([&] { outcome.done = true; }, KeepFailure());
        Frames(1);
        return outcome.done;
    };
    EXPECT_FALSE(
        answered<Order>([&](auto onSuccess) { Payment::queryUnfinishedOrder(onSuccess, KeepFailure()); }));
    EXPECT_EQ(failedWith(), LocalShop::NoRemainOrder);
    failure.reset();
    EXPECT_FALSE(restore());
    EXPECT_EQ(failedWith(), LocalShop::NoRemainOrder);

    // Two paid orders wait at the same time. The query shows the one left first, but a single
    // restoration grants both, 60 + 500 = 560 jewels, and leaves nothing for a second one.
    server->Shop().LeaveUnfinished(Payment::getUUID(), "jewel_60");
    server->Shop().LeaveUnfinished(Payment::getUUID(), "jewel_500");
    std::optional<Order> unfinished =
        answered<Order>([&](auto onSuccess) { Payment::queryUnfinishedOrder(onSuccess, KeepFailure()); });
    ASSERT_TRUE(unfinished);
    EXPECT_EQ(unfinished->getProductId(), "jewel_60");
    EXPECT_FALSE(submit(*unfinished)) << "a paid order is restored, not submitted";

    ASSERT_TRUE(restore());
    EXPECT_EQ(balance().balance_charge_gem, 560);
    // Clears the code left by the refused submission, so that the one read next can only come from
    // this restoration.
    failure.reset();
    EXPECT_FALSE(restore());
    EXPECT_EQ(failedWith(), LocalShop::NoRemainOrder);
}

TEST_F(PaymentPurchasesTest, TheHistoryComesInPagesNewestFirst) {
    // The clock stands still, so all three purchases carry the same time. Newest first must
    // therefore follow the order in which they were made; sorting by date could not tell them
    // apart.
    ASSERT_TRUE(buy("jewel_60"));
    ASSERT_TRUE(buy("jewel_500"));
    ASSERT_TRUE(buy("jewel_60"));

    const TransactionHistory first = history(0, 2);
    ASSERT_EQ(first.getTransactions().size(), 2u);
    // Two of three entries were given, so more remain. The page from offset 2 holds the third and
    // ends the history.
    EXPECT_TRUE(first.hasMore());
    EXPECT_EQ(first.getTransactions()[0].getCharge(), 60);
    EXPECT_EQ(first.getTransactions()[1].getCharge(), 500);
    EXPECT_EQ(first.getTransactions()[1].getFree(), 20);
    EXPECT_EQ(first.getTransactions()[1].getReason(), "ジュエル500個");
    EXPECT_EQ(first.getTransactions()[0].getDate(), "2023-11-15T07:13:20+09:00");

    const TransactionHistory last = history(2, 2);
    ASSERT_EQ(last.getTransactions().size(), 1u);
    EXPECT_FALSE(last.hasMore());
    // An offset past the end is an empty page and not a failure.
    EXPECT_TRUE(history(5, 2).getTransactions().empty());

    // The setting takes the place of the frozen clock for movements made from now on, and the
    // newest entry shows that time unchanged.
    Engine::Settings::Override(LocalShop::MovementTimeSetting, "2019-04-01T12:00:00+09:00");
    ASSERT_TRUE(buy("jewel_60"));
    EXPECT_EQ(history(0, 1).getTransactions()[0].getDate(), "2019-04-01T12:00:00+09:00")
        << "a run that fixes the movements' time";
    Engine::Settings::Override(LocalShop::MovementTimeSetting, "");

    // A negative offset and a limit of 0 are refused. They are asked directly because the history
    // helper would dereference an answer that never comes; the local answered hides the fixture's
    // helper of that name.
    for (auto [offset, limit] : {std::pair{-1, 2}, std::pair{0, 0}}) {
        failure.reset();
        bool answered = false;
        Payment::queryTransactionHistory(
            offset, limit, [&](const TransactionHistory&) { answered = true; }, KeepFailure());
        Frames(1);
        EXPECT_FALSE(answered);
        EXPECT_EQ(failedWith(), LocalPaymentPlugin::BadArgument) << offset << " " << limit;
    }
}

TEST_F(PaymentPurchasesTest, TheAlertFollowsItsSettingAndWhatWasSpent) {
    // Read before any update, so these are the values an account starts with.
    const PurchaseAlertSetting initial = *answered<PurchaseAlertSetting>(
        [](auto onSuccess) { Payment::queryPurchaseAlertSetting(onSuccess, {}); });
    EXPECT_TRUE(initial.AlertPurchase);
    EXPECT_EQ(initial.ThresholdAmount, 100000.0);

    bool updated = false;
    Payment::updatePurchaseAlertSetting(
        PurchaseAlertSetting(true, 1000), [&] { updated = true; }, KeepFailure());
    Frames(1);
    ASSERT_TRUE(updated);
    // The alert compares what was spent so far plus the price with the threshold: 0 + 980 stays
    // within 1000, but after the pack for 120 it is 120 + 980 = 1100.
    EXPECT_FALSE(alertFor("jewel_500")) << "980 stays within 1000";
    ASSERT_TRUE(buy("jewel_60"));
    EXPECT_TRUE(alertFor("jewel_500")) << "120 spent and 980 more pass 1000";

    // With the alert switched off, the same 1100 over the same threshold gives no warning. The
    // threshold is stored all the same.
    Payment::updatePurchaseAlertSetting(PurchaseAlertSetting(false, 1000), {}, KeepFailure());
    Frames(1);
    EXPECT_FALSE(alertFor("jewel_500"));
    const PurchaseAlertSetting stored = *answered<PurchaseAlertSetting>(
        [](auto onSuccess) { Payment::queryPurchaseAlertSetting(onSuccess, {}); });
    EXPECT_FALSE(stored.AlertPurchase);
    EXPECT_EQ(stored.ThresholdAmount, 1000.0);
}

TEST_F(PaymentPurchasesTest, ABoughtPassIsATicketForThirtyDays) {
    auto tickets = [&] {
        return *answered<std::vector<Ticket>>(
            [](auto onSuccess) { Payment::queryTicketStatus(onSuccess, {}); });
    };
    EXPECT_TRUE(tickets().empty());
    ASSERT_TRUE(buy("jewel_500"));
    EXPECT_TRUE(tickets().empty()) << "a jewel pack is no pass";
    ASSERT_TRUE(buy("jewel_pass"));
    const std::vector<Ticket> held = tickets();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].AmenityLabel, "ジュエルパス") << "named by the product's name without a label";
    // Thirty days from 2023-11-15 run through the end of November to 2023-12-15, at the same time
    // of day and in the same zone.
    EXPECT_EQ(held[0].TicketEndDatetime, "2023-12-15T07:13:20+09:00");

    nlohmann::json products = Products();
    // Index 2 is the pass in the fixture's catalogue. Once it has a label, the ticket takes that
    // instead of the product's name.
    products[2]["amenity_label"] = "JEWEL_PASSPORT_01_30X100";
    server->Shop().SetProducts(products);
    ASSERT_TRUE(buy("jewel_pass"));
    // Tickets are listed with the latest purchase last, the other way round from the history.
    EXPECT_EQ(tickets().back().AmenityLabel, "JEWEL_PASSPORT_01_30X100");
}

// The shop of a new account server sells the catalogue file its setting names; a file it cannot read
// sells nothing rather than stopping the application.
TEST_F(PaymentPurchasesTest, TheShopSellsTheCatalogueItsSettingNames) {
    const TestSupport::TempDir folder;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before a server reads them.
    std::ofstream(folder / "products.json") << Products().dump();
    std::ofstream(folder / "object.json") << R"({"products": []})";
    std::ofstream(folder / "broken.json") << R"([{"product_id": )";
    struct Case {
        const char* name;
        std::string file;
        int count;
    };
    for (const Case& c : {Case{"a list of products", (folder / "products.json").string(), 3},
                          Case{"no file", (folder / "none.json").string(), 0},
                          Case{"no list", (folder / "object.json").string(), 0},
                          Case{"cut short", (folder / "broken.json").string(), 0},
                          Case{"no setting", "", 0}}) {
        Engine::Settings::Override(LocalShop::CatalogueSetting, c.file);
        // The setting must be in place before the server is made, as this server's shop takes its
        // products from it. The new plugin knows nothing of the earlier sign-in, so SignIn has to
        // follow.
        Payment::SetPlugin(std::make_shared<LocalPaymentPlugin>(std::make_shared<QuentaGameLib::LocalAccountServer>()));
        SignIn();
        const std::optional<ProductList> list =
            answered<ProductList>([](auto onSuccess) { Payment::queryProductList(onSuccess, {}); });
        // A catalogue that cannot be used still gives a successful answer with an empty list, so
        // the query itself must not fail.
        ASSERT_TRUE(list) << c.name;
        EXPECT_EQ(list->getProductCount(), c.count) << c.name;
    }
    Engine::Settings::Override(LocalShop::CatalogueSetting, "");
}

// Every purchase call answers on a later frame, can be scripted, fails by an injected code whose level
// getError then reports, and needs an authorised device.
TEST_F(PaymentPurchasesTest, EveryPurchaseCallIsScriptableAndFailsByCodeAndLevel) {
    // The name is the one the plugin knows the call by, which can differ from the name in Payment:
    // restoreOrder is "restorePurchaseTransaction" and queryTransactionHistory is "queryHistory".
    // Scripts and injected failures need the plugin's name.
    struct Call {
        const char* native;
        std::function<void(Payment::OnDone, Payment::OnFailure)> run;
    };
    // Turns a callback without arguments into one that takes any answer and ignores it, so that
    // calls with different answer types fit the one signature of run.
    auto done = [](Payment::OnDone d) { return [d](const auto&) { d(); }; };
    const std::vector<Call> calls = {
        {"registerAge", [](auto d, auto f) { Payment::registerAge(false, "1990-01-01", d, f); }},
        {"verifyAge", [&](auto d, auto f) { Payment::verifyAge(done(d), f); }},
        {"queryProductList", [&](auto d, auto f) { Payment::queryProductList(done(d), f); }},
        {"queryOrder", [&](auto d, auto f) { Payment::queryOrder("jewel_60", done(d), f); }},
        {"submit", [](auto d, auto f) { Payment::submit(Order(), d, f); }},
        {"queryUnfinishedOrder", [&](auto d, auto f) { Payment::queryUnfinishedOrder(done(d), f); }},
        {"restorePurchaseTransaction", [](auto d, auto f) { Payment::restoreOrder(d, f); }},
        {"queryHistory", [&](auto d, auto f) { Payment::queryTransactionHistory(0, 10, done(d), f); }},
        {"queryPurchaseAlert", [&](auto d, auto f) { Payment::queryPurchaseAlert(Product(), done(d), f); }},
        {"queryPurchaseAlertSetting",
         [&](auto d, auto f) { Payment::queryPurchaseAlertSetting(done(d), f); }},
        {"updatePurchaseAlertSetting",
         [](auto d, auto f) { Payment::updatePurchaseAlertSetting(PurchaseAlertSetting(true, 5), d, f); }},
        {"queryTicketStatus", [&](auto d, auto f) { Payment::queryTicketStatus(done(d), f); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.native);
        // Both callbacks count here, so a call that answered twice, or with success and failure
        // together, would go past the expected number.
        int answers = 0;
        auto succeeded = [&] { ++answers; };
        auto failed = [&](std::int32_t code, const std::string&) {
            ++answers;
            failure = Failure{code, ""};
        };

        failure.reset();
        plugin->InjectFailure(call.native, 12345, ErrorLevelType::Warning);
        call.run(succeeded, failed);
        EXPECT_EQ(answers, 0) << "never inside the call";
        Frames(1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(failedWith(), 12345);
        EXPECT_EQ(Payment::getError(12345).error_level, ErrorLevelType::Warning);

        failure.reset();
        // An empty object must be readable as the answer of every call. The script also skips the
        // plugin's own checks, which is why submitting an empty Order succeeds here.
        plugin->ScriptAnswer(call.native, nlohmann::json::object());
        call.run(succeeded, failed);
        Frames(1);
        EXPECT_EQ(answers, 2);
        EXPECT_FALSE(failure) << "a scripted answer stands in for the stand-in's own";
    }

    // The scripts and injected failures are used up by now, so the plugin answers for itself.
    // Authorisation is checked before the arguments: even an empty Order or Product gives
    // NotAuthorized.
    Payment::resetAuthorization();
    for (const Call& call : calls) {
        failure.reset();
        call.run([] {}, KeepFailure());
        Frames(1);
        EXPECT_EQ(failedWith(), LocalPaymentPlugin::NotAuthorized) << call.native;
    }
}

TEST_F(PaymentPurchasesTest, AScriptedCautionMayComeAsText) {
    std::vector<std::string> heard;
    // No age is registered in this test and "p" is not a product of the shop, so the caution can
    // only come from the scripted need_caution, sent as the text "1".
    plugin->ScriptAnswer("queryOrder", {{"order_id", "o"}, {"product_id", "p"}, {"need_caution", "1"}});
    Payment::queryOrder(
        "p", [&](const Order&) { heard.push_back("plain"); }, {},
        [&](const Order& o) { heard.push_back("caution " + o.getProductId()); });
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("caution p"));
}

}  // namespace PurchaseTests
}  // namespace
}  // namespace PlatformTests
