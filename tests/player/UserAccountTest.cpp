/*
 * Checks the player's account: jewel balance, first data from the server, ticket lists and ranking
 * row. The balance comes from the payment plugin through SyncJewel, and a local working copy lies
 * over it until it is dropped or a new balance arrives. A scripted plugin plays the payment
 * service, and frames are stepped until a sync calls back. Clones of a User share the working copy
 * and the ticket lists, so a change through one is seen through the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/locator/DefaultContainer.h"
#include "network/account/IGameLibErrorHandler.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "player/User.h"
#include "player/UserDataCacher.h"
#include "player/UserFixture.h"
#include "storage/master/ItemMasterTables.h"
#include "support/FrameStepping.h"

namespace {
namespace UserAccountTests {

using Brevant::App::ClientData::User;
using Brevant::App::ClientData::UserDataCacher;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using QuentaGameLib::ErrorLevelType;

// The payment error dialog as a player who retries a set number of times and then gives up.
class RetryingPlayer : public Brevant::GameLib::IGameLibErrorHandler {
public:
    explicit RetryingPlayer(int retries) : retriesLeft(retries) {}

    void OnFailure(std::int32_t, Action onEnd, Action onRetry) override { answer(onEnd, onRetry); }
    void OnFailure(ErrorLevelType, std::int32_t, Action onEnd, Action onRetry) override {
        answer(onEnd, onRetry);
    }
    void OnFailure(const Solvane::GameLib::GameLibErrorModel&, Action onEnd, Action onRetry) override {
        answer(onEnd, onRetry);
    }

    int shown = 0;

private:
    void answer(const Action& onEnd, const Action& onRetry) {
        // Both the count and the retries left are updated before a callback runs, because a retry
        // may fail and come back here. With one retry, the first dialog retries and the second
        // gives up.
        ++shown;
        if (retriesLeft-- > 0) {
            onRetry();
        } else {
            onEnd();
        }
    }
    int retriesLeft;
};

class UserAccountTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        // Each test gets a new plugin, so scripted answers, injected failures and call counts do
        // not carry over. It has to be installed before a test syncs.
        payment = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
        QuentaGameLib::Payment::SetPlugin(payment);
        user.OnUpdateJewel().AddListener(Solvane::Signals::Delegate<std::uint64_t>(
            [this](std::uint64_t total) { jewelEvents.push_back(total); }));
    }

    void answerBalance(std::int32_t free, std::int32_t paid) {
        payment->ScriptAnswer("queryBalance", {{"balance_free_gem", free}, {"balance_charge_gem", paid}});
    }

    // Syncs and steps frames until it ended: "end" or "error".
    std::string sync() {
        std::string ended;
        user.SyncJewel([&] { ended = "end"; }, [&] { ended = "error"; });
        // The callbacks write to a local variable, so the frames have to be stepped here until one
        // of them has run. If neither does, this check fails and the empty result fails the
        // caller's comparison too.
        EXPECT_TRUE(TestSupport::StepFramesUntil([&] { return !ended.empty(); }));
        return ended;
    }

    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> payment;
    User user;
    std::vector<std::uint64_t> jewelEvents;
};

TEST_F(UserAccountTest, TheWorkingCopyCountsOnlyWhileItDiffersFromTheReportedBalance) {
    answerBalance(10, 5);
    ASSERT_EQ(sync(), "end");
    EXPECT_EQ(jewelEvents, (std::vector<std::uint64_t>{15}));

    // Writing the reported value of 5 leaves nothing to clean, so CleanJuwel returns false. Once
    // the free jewels are set to 3 the copy differs, and the total is 3 + 5 = 8 instead of 15.
    user.SetJewel(5);
    EXPECT_FALSE(user.IsJewelDirty()) << "the same value as reported";
    EXPECT_FALSE(user.CleanJuwel());
    user.SetJewelFree(3);
    EXPECT_TRUE(user.IsJewelDirty());
    EXPECT_EQ(user.JewelFree(), 3u);
    EXPECT_EQ(user.Jewel(), 5u);
    EXPECT_EQ(user.JewelTotal(), 8u);

    const auto clone = user.Clone();
    EXPECT_EQ(clone->JewelTotal(), 8u) << "the clone shares the working copy";
    EXPECT_TRUE(user.CleanJuwel());
    EXPECT_FALSE(user.IsJewelDirty());
    EXPECT_EQ(user.JewelTotal(), 15u);

    user.SetJewelFree(1);
    answerBalance(20, 7);
    ASSERT_EQ(sync(), "end");
    EXPECT_FALSE(user.IsJewelDirty()) << "a new balance drops the estimate";
    EXPECT_EQ(user.JewelFree(), 20u);
    EXPECT_EQ(jewelEvents.back(), 27u);
}

TEST_F(UserAccountTest, TheEstimateSpendsFreeJewelsFirstAndNeverGoesBelowZero) {
    answerBalance(10, 5);
    ASSERT_EQ(sync(), "end");
    struct Spend {
        std::int32_t use;
        std::uint64_t free;
        std::uint64_t paid;
    };
    // Every case starts again from 10 free and 5 paid, because estimating spends nothing. A use of
    // 12 takes all 10 free and 2 paid, leaving 3; a use of 20 exceeds the 15 there are and stops
    // at zero.
    for (const Spend& c : std::vector<Spend>{{12, 0, 3}, {20, 0, 0}, {4, 6, 5}, {10, 0, 5}, {0, 10, 5}}) {
        // The outputs start at 99, a value no case expects, so one left unwritten would show. The
        // paid amount is passed before the free one.
        std::uint64_t paid = 99;
        std::uint64_t free = 99;
        user.EstimateJewelUsedValue(c.use, paid, free);
        EXPECT_EQ(free, c.free) << c.use;
        EXPECT_EQ(paid, c.paid) << c.use;
    }
}

TEST_F(UserAccountTest, AFailedBalanceQueryIsRetriedAtThePlayersWordAndChangesNothingOnGivingUp) {
    answerBalance(10, 5);
    ASSERT_EQ(sync(), "end");
    user.SetJewelFree(2);
    jewelEvents.clear();

    auto player = std::make_shared<RetryingPlayer>(1);
    Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(player);
    // Two failures are needed, one for the first query and one for the retry. With the successful
    // sync above, that makes three queries in all.
    payment->InjectFailure("queryBalance", 9001, ErrorLevelType::Warning);
    payment->InjectFailure("queryBalance", 9001, ErrorLevelType::Warning);
    EXPECT_EQ(sync(), "error");
    EXPECT_EQ(player->shown, 2) << "one retry, then the player gave up";
    EXPECT_EQ(payment->CountOf("queryBalance"), 3u);
    EXPECT_TRUE(user.IsJewelDirty());
    // The estimate outlives the failure: 2 free and 5 paid.
    EXPECT_EQ(user.JewelTotal(), 7u);
    EXPECT_TRUE(jewelEvents.empty());

    // The first player has no retry left, so a new one is bound. The injected failure is used up
    // by the first query and the scripted balance answers the retry.
    player = std::make_shared<RetryingPlayer>(1);
    Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(player);
    payment->InjectFailure("queryBalance", 9001, ErrorLevelType::Warning);
    answerBalance(4, 4);
    EXPECT_EQ(sync(), "end") << "the retry's answer counts";
    EXPECT_EQ(user.JewelTotal(), 8u);
}

TEST_F(UserAccountTest, TheFirstBasicDataFillsTheAccountAndTheDevicesUserCache) {
    ItemMst known;
    known.itemMstId = 3;
    known.itemCategory = 7;
    Fill(ItemMasterTables::Current().items, std::vector<ItemMst>{known});
    std::vector<std::uint64_t> medals;
    user.OnUpdateMedal().AddListener(
        Solvane::Signals::Delegate<std::uint64_t>([&](std::uint64_t medal) { medals.push_back(medal); }));

    Brevant::Data::TypeMap::Basic::First::BasicDataRecord basic;
    basic.gold = 123456789;
    basic.medal = 40;
    basic.star = 12;
    basic.playerId = 98765;
    basic.userName = "Mio";
    basic.weeklyHighScore = 5000;
    basic.actionNormal = 3;
    basic.actionNormalToTime = 200;
    basic.userItem.resize(2);
    basic.userItem[0].itemId = 3;
    basic.userItem[0].itemCategory = 7;
    basic.userItem[0].itemNum = 2;
    basic.userItem[1].itemId = 404;
    basic.userItem[1].itemNum = 1;
    // These 9 must be gone after the update: the list is replaced by what the server sent, so item
    // 3 ends at 2 and not at 11.
    user.UserItems->AddItem(3, 9);

    user.UpdateUserData(basic);
    EXPECT_EQ(user.Gold, 123456789u);
    EXPECT_EQ(user.Star, 12);
    EXPECT_EQ(user.WeekHighScore, 5000u);
    EXPECT_EQ(medals, (std::vector<std::uint64_t>{40}));
    EXPECT_EQ(user.PuzzleStaminaWithRecover(), 3);
    const auto items = user.UserItems->Item();
    ASSERT_EQ(items.size(), 1u) << "emptied first, and the unknown item left out";
    EXPECT_EQ(items[0].itemNum, 2);
    // The display stops at eight digits, while the Gold field keeps the full 123456789.
    EXPECT_EQ(User::GoldStringFormat(user.Gold), "99,999,999");
    EXPECT_EQ(User::GoldStringFormat(1234), "1,234");

    const auto cached = UserDataCacher::GetCachedUserData();
    EXPECT_EQ(cached.UserID, 98765u);
    EXPECT_EQ(cached.UserName, "") << "a first cache holds only the user id";
    EXPECT_TRUE(cached.IsEmpty()) << "no login yet";
    // The name is written to the cache separately, and the cache counts as empty until OnLogin.
    // Neither step disturbs the user id stored earlier.
    UserDataCacher::UpdateUserName("Mio2");
    UserDataCacher::OnLogin("game.example.test");
    EXPECT_FALSE(UserDataCacher::GetCachedUserData().IsEmpty());
    EXPECT_EQ(UserDataCacher::GetCachedUserData().UserName, "Mio2");
    EXPECT_EQ(UserDataCacher::GetCachedUserData().UserID, 98765u);
    UserDataCacher::DeleteCache();
    EXPECT_EQ(UserDataCacher::GetCachedUserData().UserID, 0u);
}

TEST_F(UserAccountTest, TicketListsKeepDeadlineOrderAndAreConsumedOneEntryAtATime) {
    using Exchange = User::ExchangeTicket;
    auto exchange = [&](std::int32_t id, std::int32_t table, int daysLeft) {
        Exchange ticket;
        ticket.itemMstId = id;
        ticket.tableId = table;
        ticket.itemNum = 5;
        ticket.deadlineTime = now.AddDays(daysLeft);
        return ticket;
    };
    // Tables 30 and 12 share a deadline and keep the order they are given in, so the sort has to
    // be stable.
    user.SetExchangeMyTicketList(
        {exchange(8, 30, 3), exchange(9, 31, 1), exchange(8, 12, 3), exchange(8, 20, 2)});
    std::vector<std::int32_t> order;
    for (const Exchange& ticket : user.ExchangeMyTicketList()) {
        order.push_back(ticket.tableId);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{31, 20, 30, 12})) << "earliest first, ties as given";
    EXPECT_EQ(user.GetExchangeMyTicketListCount(8), 3) << "entries, not the 15 tickets they hold";

    const auto clone = user.Clone();
    // Among the entries of item 8, the one with the smallest table id goes, not the one that
    // expires first: table 12 is taken although table 20 runs out a day earlier.
    clone->ConsumeExchangeMyTicketList(8);
    EXPECT_EQ(user.GetExchangeMyTicketListCount(8), 2) << "the clone shares the list";
    for (const Exchange& ticket : user.ExchangeMyTicketList()) {
        EXPECT_NE(ticket.tableId, 12) << "the smallest table id went";
    }
    // An item without an entry leaves the list alone: three of the four entries remain.
    user.ConsumeExchangeMyTicketList(77);
    EXPECT_EQ(user.ExchangeMyTicketList().size(), 3u);

    User::LimitTicket late;
    late.deadline = 50;
    User::LimitTicket early;
    early.deadline = 10;
    user.SetLimitItemMyTicketList({late, early});
    // These tickets go by deadline, so the one at 10 is used before the one at 50, whatever order
    // they were given in.
    user.ConsumeLimitItemMyTicketList();
    ASSERT_EQ(user.LimitItemMyTicketList().size(), 1u);
    EXPECT_EQ(user.LimitItemMyTicketList()[0].deadline, 50);
    user.ConsumeLimitItemMyTicketList();
    // One call more than there are tickets: consuming from an empty list does nothing.
    user.ConsumeLimitItemMyTicketList();
    EXPECT_TRUE(user.LimitItemMyTicketList().empty());
}

TEST_F(UserAccountTest, TheRankingRowIsThePlayerWithNoHeartState) {
    // The row takes its user id from this shared setting and not from the User object, so it has
    // to be set before the row is asked for.
    Solvane::Http::DorroUserInfo::SetUserId(4321);
    user.UserName = "Mio";
    user.Star = 40;
    user.TitleMstId = 6;
    user.WeekHighScore = 777;
    const auto row = user.GetRankingData();
    EXPECT_EQ(row.userId, 4321u);
    EXPECT_EQ(row.name, "Mio");
    EXPECT_EQ(row.lastLoginTime, now);
    EXPECT_EQ(row.star, 40);
    EXPECT_EQ(row.titleId, 6);
    EXPECT_EQ(row.highScore, 777u);
    EXPECT_EQ(row.supportDataId, 0) << "no helper member chosen";
    EXPECT_EQ(row.lifeSend, 0);
    EXPECT_EQ(row.isTwitter, 0);
}

}  // namespace UserAccountTests
}  // namespace
