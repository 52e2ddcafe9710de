/*
 * Drives the purchase sequences against a local payment service and checks what a screen hears and
 * which native calls go out. A test starts an operation, runs frames so that pending answers
 * arrive, then reads the recorder's events and the plugin's call log. A completed operation is
 * heard as start, finish and an outcome, a failed one as start and its failure event. Age and
 * balance are kept in static managers that outlive a single sequence, so tests clear them before
 * steps that have to reach the service again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "platform/PaymentFixture.h"
#include "platform/quenta/LocalShop.h"
#include "scenes/shop/PurchaseRecorder.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeSequence.h"
#include "scenes/shop/purchase/PurchaseGameLibAlertSequence.h"
#include "scenes/shop/purchase/PurchaseGameLibBalanceManager.h"
#include "scenes/shop/purchase/PurchaseGameLibCoinLogSequence.h"
#include "scenes/shop/purchase/PurchaseGameLibOrderSequence.h"
#include "scenes/shop/purchase/PurchaseGameLibProductSequence.h"
#include "scenes/shop/purchase/PurchaseGameLibUnfinishedOrderSequence.h"

namespace PurchaseTests {
namespace {

using Platform::NativeCall;
using QuentaGameLib::AgeVerification;
using QuentaGameLib::ErrorLevelType;
using QuentaGameLib::LocalShop;
using QuentaGameLib::Payment;
using QuentaGameLib::Product;
using Solvane::Purchase::GameLibProductType;
using Solvane::Purchase::PurchaseGameLibAgeManager;
using Solvane::Purchase::PurchaseGameLibAgeSequence;
using Solvane::Purchase::PurchaseGameLibAlertSequence;
using Solvane::Purchase::PurchaseGameLibBalanceManager;
using Solvane::Purchase::PurchaseGameLibCoinLogSequence;
using Solvane::Purchase::PurchaseGameLibOrderSequence;
using Solvane::Purchase::PurchaseGameLibProductSequence;
using Solvane::Purchase::PurchaseGameLibUnfinishedOrderSequence;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Events = std::vector<std::string>;

// A signed-in device of the payment stand-in, on 2023-11-15 in a zone 9 hours ahead of UTC, with a
// screen that hears every purchase flow.
class PurchaseSequencesTest : public PlatformTests::PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // The clock is set before the sign-in, so everything after it sees the frozen time.
        // 1,700,000,000 seconds is 22:13:20 UTC on 14 November 2023; nine hours more make it
        // 07:13:20 on the 15th, so the zone decides the date. Someone born on 2007-11-15 turns 16
        // on that local day but is still 15 by the UTC date.
        Engine::DeviceClock::FreezeForTests(
            Engine::DeviceClock::TimePoint(std::chrono::seconds(1'700'000'000)));
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(9));
        SignIn();
    }

    // Registers straight with the service, behind the layer's back, as an earlier run would have.
    void registerAge(bool isMinor, const char* birthday) {
        // Set by the success callback alone, so it tells an answered registration from a refused
        // or pending one. A failed ASSERT leaves only this helper; the calling test goes on.
        bool done = false;
        Payment::registerAge(
            isMinor, birthday, [&] { done = true; }, KeepFailure());
        Frames(1);
        ASSERT_TRUE(done) << birthday;
    }
    // Writes the setting without an alert sequence, so the screen hears nothing of it.
    void setAlert(bool on, double threshold) {
        bool done = false;
        Payment::updatePurchaseAlertSetting(
            {on, threshold}, [&] { done = true; }, KeepFailure());
        Frames(1);
        ASSERT_TRUE(done);
    }
    // Runs the frames that the answers of a chain of calls need.
    void answer() { Frames(4); }
    // The events heard since the last look, which they are taken out of.
    Events heard() { return std::exchange(screen->events, {}); }
    std::vector<NativeCall> callsOf(const std::string& method) const {
        std::vector<NativeCall> found;
        for (const NativeCall& call : plugin->Calls()) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }

    static Product product(const char* id, int price) {
        return Product(nlohmann::json{{"product_id", id}, {"price", price}});
    }

    // The fixture's pointer has to stay the only lasting owner of the recorder: the last test
    // resets it and expects the recorder to be gone although a sequence still lives.
    std::shared_ptr<PurchaseRecorder> screen = std::make_shared<PurchaseRecorder>();
};

// The chain asks for the age, then the order, then, for an adult only, the alert. An unregistered
// age ends it before any order query.
TEST_F(PurchaseSequencesTest, TheOrderChainFollowsTheAgeGroup) {
    const Events toPurchase{"start", "finish", "OnOrderPurchase"};
    struct Case {
        const char* name;
        bool isMinor;
        const char* birthday;  // none: no age registered
        bool alertShows;
        Events events;
        std::size_t orderQueries;
        std::size_t alertQueries;
    };
    // Both minor rows set a threshold that the price exceeds and still expect no alert query, so
    // it is the age group that skips it. The unregistered row has to come first: the others
    // register an age at the service, and nothing in the loop takes it back.
    const Case cases[] = {
        {"unregistered", false, nullptr, false, {"start", "finish", "OnOrderFailureByUnregisteredAge"}, 0, 0},
        {"junior", true, "2010-01-01", true, toPurchase, 1, 0},
        {"senior", true, "2007-11-15", true, toPurchase, 1, 0},
        {"adult, no alert", false, "1990-04-01", false, toPurchase, 1, 1},
        {"adult, alert", false, "1990-04-01", true, {"start", "finish", "OnPurchaseAlertLimitation"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the age kept from the row before could answer the check, and the new
        // registration would go unseen.
        PurchaseGameLibAgeManager::ClearCache();
        if (c.birthday) {
            registerAge(c.isMinor, c.birthday);
        }
        // The product costs 120, so a threshold of 50 shows the alert and one of 100000 does not.
        setAlert(true, c.alertShows ? 50 : 100000);
        // The plugin's counts run on over all rows, so each row measures the difference from a
        // reading taken before its own chain.
        const std::size_t orders = plugin->CountOf("queryOrder");
        const std::size_t alerts = plugin->CountOf("queryPurchaseAlert");
        PurchaseGameLibOrderSequence sequence(screen);
        sequence.OrderPropriety(product("jewel_60", 120));
        answer();
        EXPECT_THAT(heard(), ElementsAreArray(c.events));
        EXPECT_EQ(plugin->CountOf("queryOrder") - orders, c.orderQueries);
        EXPECT_EQ(plugin->CountOf("queryPurchaseAlert") - alerts, c.alertQueries);
        if (c.orderQueries != 0) {
            ASSERT_TRUE(screen->order);
            EXPECT_EQ(screen->order->getProductId(), "jewel_60");
        }
    }
}

TEST_F(PurchaseSequencesTest, TheRetryOfAnUnregisteredAgeStartsAgainFromTheAgeCheck) {
    PurchaseGameLibOrderSequence order(screen);
    order.OrderPropriety(product("jewel_60", 120));
    answer();
    ASSERT_THAT(heard(), ElementsAre("start", "finish", "OnOrderFailureByUnregisteredAge"));

    PurchaseGameLibAgeSequence age(screen);
    age.RegisterAge(true, "2010-01-01");
    answer();
    ASSERT_THAT(heard(), ElementsAre("start", "finish", "OnRegisterAgeFinished"));

    // The registration has already refilled the kept age, so the retried chain needs no further
    // verifyAge and goes on to the order query. That query is the only one, because the first
    // attempt ended at the age.
    screen->retry();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnOrderPurchase"));
    EXPECT_EQ(screen->age->getGroup(), AgeVerification::AGE_GROUP_MINOR_JUNIOR);
    EXPECT_EQ(plugin->CountOf("verifyAge"), 2u) << "the first check, and the one of the registration";
    EXPECT_EQ(plugin->CountOf("queryOrder"), 1u);
}

// An order of 6000 by a junior is refused by the service, and the sequence turns that refusal into
// an outcome with a finish and no error model. The two later parts inject the same code into other
// calls of the chain, where it has to stay a plain failure without a finish.
TEST_F(PurchaseSequencesTest, TheMinorLimitIsAnOutcomeOfTheOrderQueryOnly) {
    server->Shop().SetProducts(nlohmann::json::array(
        {{{"product_id", "jewel_big"}, {"price", 6000}, {"charge_gem", 6000}, {"product_type", "0"}}}));
    registerAge(true, "2010-01-01");
    PurchaseGameLibOrderSequence sequence(screen);
    sequence.OrderPropriety(product("jewel_big", 6000));
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnPurchaseMinorChargeLimitation"));
    EXPECT_EQ(screen->age->getGroup(), AgeVerification::AGE_GROUP_MINOR_JUNIOR);
    EXPECT_FALSE(screen->error);

    // The same code from any other call is a failure like any other.
    PurchaseGameLibAgeManager::ClearCache();
    // The cache was cleared first because a kept age would spare the verifyAge call, and the
    // injected failure would not be met.
    plugin->InjectFailure("verifyAge", LocalShop::ExceededMaxAmount, ErrorLevelType::Error);
    sequence.OrderPropriety(product("jewel_big", 6000));
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "OnOrderProprietyFailure"));

    // An adult is needed from here on, since the alert query is not sent for a minor.
    registerAge(false, "1990-04-01");
    PurchaseGameLibAgeManager::ClearCache();
    plugin->InjectFailure("queryPurchaseAlert", LocalShop::ExceededMaxAmount, ErrorLevelType::Error);
    sequence.OrderPropriety(product("jewel_big", 6000));
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "OnOrderProprietyFailure"));
    ASSERT_TRUE(screen->error);
    EXPECT_EQ(screen->error->paymentError.error_code, LocalShop::ExceededMaxAmount);
}

TEST_F(PurchaseSequencesTest, ASubmittedOrderAddsItsJewelsAndFreshensTheBalance) {
    registerAge(false, "1990-04-01");
    PurchaseGameLibProductSequence shop(screen);
    shop.GetBalance();
    answer();
    ASSERT_THAT(heard(), ElementsAre("start", "finish", "OnQueryBalance"));
    const int before = screen->balance->balance_charge_gem;

    // No frames run between the call and the check, so the callback has to be called inside
    // QueryBalance itself.
    bool kept = false;
    PurchaseGameLibBalanceManager::QueryBalance([&](const auto&) { kept = true; }, {});
    EXPECT_TRUE(kept) << "a kept balance answers at once";
    EXPECT_EQ(plugin->CountOf("queryBalance"), 1u);

    PurchaseGameLibOrderSequence order(screen);
    order.OrderPropriety(product("jewel_500", 980));
    answer();
    ASSERT_THAT(heard(), ElementsAre("start", "finish", "OnOrderPurchase"));
    order.OrderSubmit(*screen->order);
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnOrderPurchaseSuccess"));

    // The same call as before the purchase now stays unanswered until frames have run, which shows
    // that it went to the service. The product adds 500 to the balance read at the start, and the
    // two queries counted are that first load and this one.
    std::optional<QuentaGameLib::Balance> after;
    PurchaseGameLibBalanceManager::QueryBalance([&](const auto& balance) { after = balance; }, {});
    EXPECT_FALSE(after) << "the purchase forgot the kept balance";
    answer();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->balance_charge_gem, before + 500);
    EXPECT_EQ(plugin->CountOf("queryBalance"), 2u);
    EXPECT_THAT(callsOf("queryBalance"),
                ElementsAre(NativeCall{"queryBalance", {"-1"}}, NativeCall{"queryBalance", {"-1"}}));
}

TEST_F(PurchaseSequencesTest, TheAgeIsAskedOnceAndARegistrationRefillsIt) {
    PurchaseGameLibAgeSequence age(screen);
    age.VerifyAge();
    answer();
    // Answered from the kept age within the call, which is why no frames follow.
    age.VerifyAge();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnVerifyAgeFinished", "start", "finish",
                                     "OnVerifyAgeFinished"));
    EXPECT_EQ(plugin->CountOf("verifyAge"), 1u);

    // A successful registration makes its own verifyAge call and keeps the answer, so the check
    // after it is heard at once and the count only goes from 1 to 2.
    age.RegisterAge(false, "1990-04-01");
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnRegisterAgeFinished"));
    age.VerifyAge();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnVerifyAgeFinished"));
    EXPECT_EQ(screen->age->getGroup(), AgeVerification::AGE_GROUP_ADULT);
    EXPECT_EQ(plugin->CountOf("verifyAge"), 2u) << "only the registration's own";

    // A failed registration leaves nothing kept: the next check asks the service.
    age.RegisterAge(true, "2001/02/03");
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "OnRegisterAgeFailure"));
    EXPECT_EQ(screen->error->paymentError.error_code, LocalShop::MalformedBirthday);
    age.VerifyAge();
    answer();
    EXPECT_EQ(plugin->CountOf("verifyAge"), 3u);
    EXPECT_EQ(screen->age->getGroup(), AgeVerification::AGE_GROUP_ADULT);
}

TEST_F(PurchaseSequencesTest, PagesAreAskedByOffsetAndServedFromTheMapOnTheWayBack) {
    PurchaseGameLibCoinLogSequence log(screen, 20);
    // Page numbers start at 0, and the offset is the page number times the page size: with 20
    // entries a page, page 0 is asked as 0, 20 and page 1 as 20, 20.
    log.LoadFirstPage();
    answer();
    log.LoadNextPage();
    answer();
    EXPECT_EQ(log.PageNo(), 1);
    // Page 0 is already in the map, so the number changes before any frame runs.
    log.LoadPrevPage();
    EXPECT_EQ(log.PageNo(), 0);
    // Stepping back from page 0 stays there and sends no query, yet still reports a finish.
    // Together with the two loads and the first step back that makes the four counted below.
    log.LoadPrevPage();
    answer();
    EXPECT_EQ(log.PageNo(), 0) << "no page before the first";
    EXPECT_THAT(callsOf("queryHistory"), ElementsAre(NativeCall{"queryHistory", {"0", "20"}},
                                                     NativeCall{"queryHistory", {"20", "20"}}));
    EXPECT_EQ(std::count(screen->events.begin(), screen->events.end(), "OnGetCoinLogFinished"), 4);

    // A failed page keeps the page number where it was.
    plugin->InjectFailure("queryHistory", 7001, ErrorLevelType::Error);
    log.LoadNextPage();
    EXPECT_EQ(log.PageNo(), 1) << "from the map";
    heard();
    log.LoadNextPage();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "OnGetCoinLogFailure"));
    EXPECT_EQ(log.PageNo(), 1);

    // A new history forgets every page.
    PurchaseGameLibCoinLogSequence fresh(screen, 0);
    // A page size of 0 falls back to the default, seen as 10 in the query below. Offset 0 is asked
    // again there although the earlier sequence had loaded it.
    EXPECT_EQ(fresh.LogCountPerPage(), PurchaseGameLibCoinLogSequence::DefaultLogCountPerPage);
    fresh.LoadFirstPage();
    answer();
    EXPECT_EQ(callsOf("queryHistory").back(), (NativeCall{"queryHistory", {"0", "10"}}));
    EXPECT_EQ(callsOf("queryHistory").size(), 4u)
        << "the first page, the second, the failed third and the fresh first";
}

TEST_F(PurchaseSequencesTest, NothingUnfinishedIsAnOutcomeAndAPaidOrderIsCompleted) {
    PurchaseGameLibUnfinishedOrderSequence sequence(screen);
    // With nothing to restore, this operation and the plain query end in the same outcome, finish
    // included, and not in a failure.
    sequence.RestoreOrder();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnQueryUnfinishedOrderNothing"));
    sequence.QueryUnfinishedOrder();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnQueryUnfinishedOrderNothing"));

    server->Shop().LeaveUnfinished(Payment::getUUID(), "jewel_500");
    // Querying reports the order and leaves it in place, so the restore after it still finds it.
    // Restoring completes it, and a second restore has nothing left to do.
    sequence.QueryUnfinishedOrder();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnQueryUnfinishedOrder"));
    EXPECT_EQ(screen->order->getProductId(), "jewel_500");
    sequence.RestoreOrder();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnRestoreOrderFinished"));
    sequence.RestoreOrder();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnQueryUnfinishedOrderNothing"));
}

TEST_F(PurchaseSequencesTest, ThePassListAsksTheTicketsFirstWithOneStartAndOneFinish) {
    PurchaseGameLibProductSequence shop(screen);
    shop.GetProductList(GameLibProductType::Ticket);
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnProductsPopulated(tickets)"));
    // Two native calls serve one request, but the screen must not hear a start and a finish for
    // each. The list call is the last in the log with the ticket call just before it; the size
    // check keeps the index below in range.
    const std::vector<NativeCall>& calls = plugin->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].method, "queryTicketStatus");
    EXPECT_EQ(calls.back().method, "queryProductList");
    EXPECT_EQ(screen->products->getProductCount(), 3) << "the whole list, unsorted";

    // A general list needs no ticket status, so the count stays at the 1 from the request before.
    shop.GetProductList(GameLibProductType::General);
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnProductsPopulated"));
    EXPECT_EQ(plugin->CountOf("queryTicketStatus"), 1u);
}

TEST_F(PurchaseSequencesTest, TheAlertSettingIsStoredAndReadBack) {
    PurchaseGameLibAlertSequence alert(screen);
    alert.UpdatePurchaseAlertSetting(false, 100000);
    answer();
    // The read is a request of its own, sent after the update was answered, so the values checked
    // below are the stored ones.
    alert.GetPurchaseAlertSetting();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "finish", "OnUpdatePurchaseAlertSetting", "start", "finish",
                                     "OnQueryPurchaseAlertSetting"));
    EXPECT_FALSE(screen->setting->AlertPurchase);
    EXPECT_EQ(screen->setting->ThresholdAmount, 100000);
}

// Every failure reaches the step's failure operation as the model of the service's code, and ends
// there: the handler's finished hand-over is never called for it.
TEST_F(PurchaseSequencesTest, EveryFailureIsAnErrorModelWithoutAFinish) {
    // An adult is registered so that the order chain gets as far as the alert query, which the
    // third row makes fail.
    registerAge(false, "1990-04-01");
    using Sequence = std::shared_ptr<Solvane::Purchase::PurchaseGameLibSequence>;
    using Screen = std::shared_ptr<PurchaseRecorder>;
    // A row names the native call that fails, the operation that leads to it and the failure event
    // expected. The function hands its sequence back because a chain stops once its sequence is
    // destroyed, as the last test shows.
    struct Case {
        const char* failing;
        std::function<Sequence(const Screen&)> run;
        const char* operation;
    };
    // The sequence runs its operation and lives on, as on a screen.
    auto running = [](auto sequence, auto operation) -> Sequence {
        operation(*sequence);
        return sequence;
    };
    // One chain serves three rows, as it calls verifyAge, queryOrder and queryPurchaseAlert in
    // turn; the injected failure decides where it ends.
    auto propriety = [running](const Screen& s) {
        return running(std::make_shared<PurchaseGameLibOrderSequence>(s),
                       [](auto& q) { q.OrderPropriety(product("jewel_60", 120)); });
    };
    auto passes = [running](const Screen& s) {
        return running(std::make_shared<PurchaseGameLibProductSequence>(s),
                       [](auto& q) { q.GetProductList(GameLibProductType::Ticket); });
    };
    const Case cases[] = {
        {"verifyAge", propriety, "OnOrderProprietyFailure"},
        {"queryOrder", propriety, "OnOrderProprietyFailure"},
        {"queryPurchaseAlert", propriety, "OnOrderProprietyFailure"},
        {"submit",
         [&](const Screen& s) {
             // An empty order is enough, because the submit call is made to fail.
             return running(std::make_shared<PurchaseGameLibOrderSequence>(s),
                            [](auto& q) { q.OrderSubmit(QuentaGameLib::Order()); });
         },
         "OnOrderPurchaseFailure"},
        {"registerAge",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibAgeSequence>(s),
                            [](auto& q) { q.RegisterAge(false, "1990-04-01"); });
         },
         "OnRegisterAgeFailure"},
        {"queryBalance",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibProductSequence>(s),
                            [](auto& q) { q.GetBalance(); });
         },
         "OnQueryBalanceFailure"},
        {"queryProductList", passes, "OnQueryProductListFailure"},
        {"queryTicketStatus", passes, "OnQueryProductListFailure"},
        {"queryHistory",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibCoinLogSequence>(s, 20),
                            [](auto& q) { q.LoadFirstPage(); });
         },
         "OnGetCoinLogFailure"},
        {"restorePurchaseTransaction",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibUnfinishedOrderSequence>(s),
                            [](auto& q) { q.RestoreOrder(); });
         },
         "OnRestoreOrderFailure"},
        {"queryUnfinishedOrder",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibUnfinishedOrderSequence>(s),
                            [](auto& q) { q.QueryUnfinishedOrder(); });
         },
         "OnQueryUnfinishedOrderFailure"},
        {"queryPurchaseAlertSetting",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibAlertSequence>(s),
                            [](auto& q) { q.GetPurchaseAlertSetting(); });
         },
         "OnQueryPurchaseAlertSettingFailure"},
        {"updatePurchaseAlertSetting",
         [&](const Screen& s) {
             return running(std::make_shared<PurchaseGameLibAlertSequence>(s),
                            [](auto& q) { q.UpdatePurchaseAlertSetting(true, 1); });
         },
         "OnUpdatePurchaseAlertSettingFailure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // A kept age or balance would answer without a native call, and the rows for verifyAge and
        // queryBalance would not meet their failure.
        PurchaseGameLibAgeManager::ClearCache();
        PurchaseGameLibBalanceManager::ClearCache();
        heard();
        screen->error.reset();
        // The level is compared below along with the code, so both have to travel unchanged into
        // the error model.
        plugin->InjectFailure(c.failing, 7001, ErrorLevelType::Warning);
        const Sequence sequence = c.run(screen);
        answer();
        // There is no finish even where earlier calls of the chain succeeded, as in the alert row.
        EXPECT_THAT(heard(), ElementsAre("start", c.operation));
        ASSERT_TRUE(screen->error);
        EXPECT_EQ(screen->error->paymentError.error_code, 7001);
        EXPECT_EQ(screen->error->paymentError.error_level, ErrorLevelType::Warning);
    }
}

TEST_F(PurchaseSequencesTest, AnAnswerAfterTheScreenHasGoneReachesNothing) {
    registerAge(false, "1990-04-01");
    auto order = std::make_unique<PurchaseGameLibOrderSequence>(screen);
    order->OrderPropriety(product("jewel_60", 120));
    // The weak pointer shows whether the fixture held the last owner: if the sequence or its
    // pending call owned the screen too, the assertion would fail. The frames after it deliver
    // answers with no one to hear them, and getting through them is all this half checks.
    std::weak_ptr<PurchaseRecorder> gone = screen;
    screen.reset();
    ASSERT_TRUE(gone.expired());
    answer();

    // The sequence itself gone, with its handler still there.
    screen = std::make_shared<PurchaseRecorder>();
    auto log = std::make_unique<PurchaseGameLibCoinLogSequence>(screen, 20);
    log->LoadFirstPage();
    auto submit = std::make_unique<PurchaseGameLibOrderSequence>(screen);
    submit->OrderPropriety(product("jewel_60", 120));
    // Both are destroyed with their operations still under way. Each has announced its start, and
    // as the recorder is alive this time, any later event would show up in the list.
    log.reset();
    submit.reset();
    answer();
    EXPECT_THAT(heard(), ElementsAre("start", "start"));
    // The count covers both order chains of this test, the one that lost its screen and the one
    // that lost its sequence.
    EXPECT_EQ(plugin->CountOf("queryOrder"), 1u) << "the chain stops with its sequence";
}

}  // namespace
}  // namespace PurchaseTests
