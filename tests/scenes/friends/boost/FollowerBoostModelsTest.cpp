/*
 * Checks the models behind the follower boost popups: the list's rows and header, the step its use
 * button takes, the jewels a purchase spends, the extended end and the guard that keeps a post
 * from going out twice. The fixture puts config and item rows into the master tables, and a case
 * then builds a server answer and either makes a model from it or opens the real list over the
 * templates. Config values a case changes are set before its model is made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/TimeSpan.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/friends/boost/FollowerBoostBuyModel.h"
#include "scenes/friends/boost/FollowerBoostTemplates.h"
#include "scenes/friends/boost/ScrollListItemFollowerBoost.h"
#include "scenes/friends/boost/FollowerBoostListLogic.h"
#include "scenes/friends/boost/FollowerBoostUseModel.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "scenes/social/link/LinkPopupsFixture.h"
#include "services/ServiceFixture.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MemberMasterTables.h"
#include "support/LogCapture.h"

namespace {
namespace FollowerBoostModelsTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Record::FollowerBoost::FormalBoost;
using Brevant::Data::Record::FollowerBoost::UserInfo;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Scenes::Friends::FollowerBoostBuyModel;
using Brevant::Scenes::Friends::FollowerBoostListController;
using Brevant::Scenes::Friends::FollowerBoostListLogic;
using Brevant::Scenes::Friends::FollowerBoostListModel;
using Brevant::Scenes::Friends::FollowerBoostPostAttempt;
using Brevant::Scenes::Friends::FollowerBoostTemplates;
using Brevant::Scenes::Friends::ScrollListItemFollowerBoost;
using Brevant::Scenes::Friends::FollowerBoostUseModel;
using Solvane::DateTime;
using Solvane::TimeSpan;
using UseStep = FollowerBoostListModel::UseStep;

// The jewel price of the ticket item in the master, and the boundary the use button's cases test
// from both sides.
constexpr std::int32_t Price = 50;
const DateTime Start(2027, 1, 2, 12, 0, 0);

// A followed player's boost row. Its value of 5 differs from those of the official rows, so the
// kinds can't be confused.
UserInfo player(std::int32_t id, DateTime end) {
    UserInfo row;
    row.userId = id;
    row.boostTime = end;
    row.boostValue = 5;
    return row;
}

// An official account's row. `followed` is 0 or 1, and a row with 0 does not reach the list.
FormalBoost official(std::int32_t value, DateTime end, std::int32_t followed) {
    FormalBoost row;
    row.boostValue = value;
    row.boostTime = end;
    row.isTwitterFollowed = followed;
    return row;
}

// The master rows the boost popups read, with the values each case sets, over the templates of the
// screens that open the list.
class FollowerBoostModelsTest : public SNSLinkTests::LinkPopupsFixture {
protected:
    void SetUp() override {
        LinkPopupsFixture::SetUp();
        // The list opens from these templates, so they have to stand in the scene before a case
        // calls Open.
        FollowerBoostTemplates::AddTo(*Engine::SceneObject::Create("SceneWithBoosts"));
        // 3599 is one second short of an hour, so it shows that minutes are cut and not rounded:
        // 59, not 60. The extension of 1800 seconds is 30 minutes.
        configure({{"followerBoost_UserValue", "10"}, {"followerBoost_Validity", "3599"},
                   {"followerBoost_extensionTime", "1800"}});
        // The second item stands first in the table with a price of 5, so a lookup that took the
        // wrong row would show 5 instead of 50.
        ItemMst ticket;
        ticket.itemMstId = 801;
        ticket.itemCategory = 8;
        ticket.jewel = Price;
        ItemMst other;
        other.itemMstId = 701;
        other.itemCategory = 7;
        other.jewel = 5;
        insertMasterRows(std::vector{other, ticket}, ItemMasterTables::Current().items);
    }

    // Ids are given from 1 in the order of the rows. A later call therefore reuses the ids of the
    // rows from SetUp, which is how a case puts another value in their place; it passes the full
    // set of names again.
    void configure(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::vector<BrevantConfigMst> made;
        for (const auto& [name, value] : rows) {
            BrevantConfigMst row;
            row.brevantConfigMstId = static_cast<std::int32_t>(made.size()) + 1;
            row.configName = name;
            row.configData = value;
            made.push_back(row);
        }
        insertMasterRows(made, MemberMasterTables::Current().configs);
    }

    // An answer with a working link, which is what the code 200 stands for in these cases. A case
    // that needs maintenance or a lost link changes the fields of the returned copy.
    static FollowerBoostListModel::ListRes answer(std::vector<UserInfo> players, std::vector<FormalBoost> formals,
                                                  std::int32_t tickets = 0) {
        FollowerBoostListModel::ListRes made;
        made.selectCheeringBoost.friendBoost = std::move(players);
        made.selectCheeringBoost.formalBoost = std::move(formals);
        made.selectCheeringBoost.ticketNum = tickets;
        made.selectCheeringBoost.twitterErrorCode = 200;
        return made;
    }

    // Makes the model, lets the list logic sort it and reads the order back from the logic's
    // model. Official rows have no user id, so they appear as their negative boost value: an
    // official row of 20 becomes -20.
    static std::vector<std::int32_t> sortedIds(FollowerBoostListModel::ListRes reply) {
        FollowerBoostListLogic logic;
        logic.Init(std::make_shared<FollowerBoostListModel>(FollowerBoostListModel::Make(std::move(reply))));
        logic.SetSort();
        std::vector<std::int32_t> ids;
        for (const auto& row : logic.model->FollowsDataList) {
            ids.push_back(row.isFormal ? -row.boostValue : row.userId);
        }
        return ids;
    }
};

TEST_F(FollowerBoostModelsTest, RowsListFollowedOfficialsFirstThenTheSoonestEndWithEqualEndsInAnswerOrder) {
    const auto later = Start + TimeSpan::FromMinutes(30);
    const auto sooner = Start + TimeSpan::FromMinutes(5);
    // The officials end after 90, 5 and 5 minutes. The one of 30 is not followed and drops out,
    // which leaves -15 before -20. Players 2 and 4 end after 5 minutes, players 1 and 3 after 30,
    // and each pair keeps the answer's order.
    EXPECT_EQ(sortedIds(answer({player(1, later), player(2, sooner), player(3, later), player(4, sooner)},
                               {official(20, later + TimeSpan::FromMinutes(60), 1), official(30, sooner, 0),
                                official(15, sooner, 1)})),
              (std::vector<std::int32_t>{-15, -20, 2, 4, 1, 3}))
        << "an official row ending later still comes first; the unfollowed one is left out";

    const auto model = FollowerBoostListModel::Make(answer({}, {official(20, later, 1)}));
    ASSERT_NE(model.Row(0), nullptr);
    EXPECT_EQ(model.Row(0)->userName, Brevant::Localizer::LocalizeUtil::GetString("FollowerBoost_0017"));
    EXPECT_EQ(model.Row(0)->userId, 0) << "an official row names no player";
    EXPECT_EQ(model.Row(1), nullptr);
    EXPECT_TRUE(FollowerBoostListModel::Make(answer({}, {})).FollowsDataList.empty());
}

TEST_F(FollowerBoostModelsTest, TheListOpensWithTheAnswersRowsInTheListsOrder) {
    // Open sorts by itself; nothing here calls SetSort. The official row leads although it ends
    // last, then player 8 with 2 minutes left comes before player 7 with 9.
    const auto* list = FollowerBoostListController::Open(
        answer({player(7, Start + TimeSpan::FromMinutes(9)), player(8, Start + TimeSpan::FromMinutes(2))},
               {official(20, Start + TimeSpan::FromMinutes(50), 1)}, 1));
    ASSERT_NE(list, nullptr);
    const auto& rows = list->Model().FollowsDataList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isFormal);
    EXPECT_EQ(rows[1].userId, 8);
    EXPECT_EQ(rows[2].userId, 7);
    EXPECT_EQ(list->Model().TicketCount(), 1);
}

TEST_F(FollowerBoostModelsTest, TheListShowsOfficialRowsByNameAlonePlayersWithTheirRankAndTheHeaderFromTheModel) {
    sample("/api/cheering_boost/select_cheering_boost_count");
    auto shownPlayer = player(7, Start + TimeSpan::FromMinutes(9));
    shownPlayer.userName = "Rin";
    shownPlayer.star = 321;
    auto reply = answer({shownPlayer}, {official(20, Start + TimeSpan::FromMinutes(50), 1)}, 2);
    auto* list = FollowerBoostListController::Open(reply);
    ASSERT_NE(list, nullptr);
    // The scroll is not there as soon as Open returns, so the test waits for it and then gives the
    // rows a few frames to fill.
    ASSERT_TRUE(until([list] { return list->Model().Scroll != nullptr; }));
    Frames(3);
    const ScrollListItemFollowerBoost* formalRow = nullptr;
    const ScrollListItemFollowerBoost* playerRow = nullptr;
    // A row is told apart by its normal user canvas, which is active for a player and not for an
    // official. If one kind were absent its pointer would stay null, and the asserts below stop
    // the test before it is read.
    for (auto* row : list->GetSceneObject()->GetComponentsInChildren<ScrollListItemFollowerBoost>(false)) {
        (row->normalUserInfoCanvas->ActiveSelf() ? playerRow : formalRow) = row;
    }
    ASSERT_NE(formalRow, nullptr);
    ASSERT_NE(playerRow, nullptr);
    const ScrollListItemFollowerBoost& formal = *formalRow;
    EXPECT_EQ(formal.formalUserName->Text(), Brevant::Localizer::LocalizeUtil::GetString("FollowerBoost_0017"));
    EXPECT_EQ(formal.effectText->Text(), Brevant::Localizer::LocalizeUtil::GetString("FollowerBoost_0002", 20));
    const ScrollListItemFollowerBoost& other = *playerRow;
    EXPECT_FALSE(other.formalUserName->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(other.nameOtherText->Text(), "Rin");
    EXPECT_EQ(other.rankOtherText->Text(), "321");
    EXPECT_EQ(other.lastBoostText->Text(), shownPlayer.boostTimeString());

    const auto& view = *list->view;
    EXPECT_FALSE(view.emptyAttention->ActiveSelf());
    EXPECT_EQ(view.ticketText->Text(), "2");
    // The price text is filled even while a ticket is at hand and the jewel block is hidden.
    EXPECT_EQ(view.priceText->Text(), std::to_string(Price));
    EXPECT_TRUE(view.objTicketBlock->ActiveSelf());
    EXPECT_FALSE(view.objJewelBlock->ActiveSelf());
    EXPECT_EQ(view.effectText->Text(), Brevant::Localizer::LocalizeUtil::GetString("FollowerBoost_0015", 59, 10));
}

TEST_F(FollowerBoostModelsTest, AnAnswerWithNoBoostsShowsTheEmptyAttentionAndTheJewelPrice) {
    auto* list = FollowerBoostListController::Open(answer({}, {}));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(until([list] { return list->Model().Scroll != nullptr; }));
    const auto& view = *list->view;
    EXPECT_TRUE(view.emptyAttention->ActiveSelf());
    // With no tickets the jewel block takes the place of the ticket block; exactly one of the two
    // is shown.
    EXPECT_TRUE(view.objJewelBlock->ActiveSelf());
    EXPECT_FALSE(view.objTicketBlock->ActiveSelf());
    EXPECT_TRUE(view.objNoBoostBlock->ActiveSelf()) << "the own boost has ended";
    EXPECT_FALSE(view.objBoostBlock->ActiveSelf());
}

TEST_F(FollowerBoostModelsTest, TheHeaderReadsTheMasterAsWholeNumbersAndTheLinkStateFromTheAnswer) {
    auto reply = answer({}, {}, 2);
    reply.selectCheeringBoost.twitterMaintenance = 1;
    auto model = FollowerBoostListModel::Make(reply);
    EXPECT_EQ(model.EffectSelfRate(), 10);
    EXPECT_EQ(model.EffectSelfMinutes(), 59) << "3599 seconds are 59 whole minutes";
    EXPECT_EQ(model.Price(), static_cast<std::uint64_t>(Price)) << "the ticket item's jewel price";
    EXPECT_EQ(model.TicketCount(), 2);
    EXPECT_TRUE(model.IsTwitterMaintenance());
    EXPECT_FALSE(model.IsTwitterLinkLost()) << "200 is a working link";
    // SetResponse swaps the answer inside a model already made, so the link state has to follow
    // the newest answer and not the one given to Make. A code of 0 counts as lost too, not as "no
    // error".
    for (const std::int32_t code : {0, 401, 89}) {
        reply.selectCheeringBoost.twitterErrorCode = code;
        model.SetResponse(reply);
        EXPECT_TRUE(model.IsTwitterLinkLost()) << code;
    }
}

TEST_F(FollowerBoostModelsTest, TheUseButtonChoosesTheStepByTicketsThenByTheJewelTotal) {
    struct Case {
        const char* name;
        std::int32_t tickets;
        std::int32_t maintenance;
        std::uint64_t jewels;
        UseStep step;
    };
    // The checks run in the order maintenance, ticket, jewels. With a price of 50, a total of 50
    // may buy and 49 falls short; one ticket is enough with 0 jewels, and maintenance wins over 3
    // tickets and 1000 jewels.
    const Case cases[] = {
        {"a total equal to the price", 0, 0, Price, UseStep::JewelConfirm},
        {"one jewel less", 0, 0, Price - 1, UseStep::JewelShort},
        {"a ticket whatever the jewels", 1, 0, 0, UseStep::TicketConfirm},
        {"maintenance before anything", 3, 1, 1000, UseStep::Maintenance},
    };
    for (const auto& c : cases) {
        auto reply = answer({}, {}, c.tickets);
        reply.selectCheeringBoost.twitterMaintenance = c.maintenance;
        EXPECT_EQ(FollowerBoostListModel::Make(reply).UseStepFor(c.jewels), c.step) << c.name;
    }
}

TEST_F(FollowerBoostModelsTest, AMissingRowOrTicketItemMakesTheUseUnavailableAndIsLogged) {
    // The validity row exists but is not a number, and that counts the same as a row that is
    // absent. One ticket and 1000 jewels are given, so nothing else can make the use unavailable.
    configure({{"followerBoost_UserValue", "10"}, {"followerBoost_Validity", "sixty"},
               {"followerBoost_extensionTime", "1800"}});
    // The capture has to stand before Make, where the bad value is met. A single error is expected
    // in all, so asking the finished model twice must add none.
    TestSupport::LogCapture log;
    const auto model = FollowerBoostListModel::Make(answer({}, {}, 1));
    EXPECT_FALSE(model.CanUse());
    EXPECT_EQ(model.UseStepFor(1000), UseStep::Unavailable);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("followerBoost_Validity"), std::string::npos) << log.Errors()[0];
}

TEST_F(FollowerBoostModelsTest, TheJewelConfirmationSpendsFreeJewelsFirstAndStopsAtZero) {
    struct Case {
        std::uint64_t free, paid, price, freeAfter, paidAfter;
        bool freeShown, paidShown;
    };
    // 30 free jewels against a price of 50 leave 20 for the paid ones, 100 - 20 = 80. 80 free
    // jewels cover the price alone, so the paid line is not shown. In the last row 30 + 10 is less
    // than 50: both counts stop at 0, where plain unsigned subtraction would wrap to a huge
    // number.
    const Case cases[] = {
        {30, 100, 50, 0, 80, true, true},
        {80, 100, 50, 30, 100, true, false},
        {0, 100, 50, 0, 50, false, true},
        {30, 10, 50, 0, 0, true, true},
    };
    auto& user = DataManager::Instance().User();
    for (const auto& c : cases) {
        // The two counts have separate setters, and SetJewel sets the paid jewels alone, not the
        // total. The user is shared through DataManager, so each case sets both and inherits
        // nothing from the one before.
        user.SetJewelFree(c.free);
        user.SetJewel(c.paid);
        const auto model = FollowerBoostBuyModel::Make(user, c.price);
        const std::string name = std::to_string(c.free) + "/" + std::to_string(c.paid) + "/" + std::to_string(c.price);
        EXPECT_EQ(model.FreeJewelBefore, c.free) << name;
        EXPECT_EQ(model.PaidJewelBefore, c.paid) << name;
        EXPECT_EQ(model.FreeJewelAfter, c.freeAfter) << name;
        EXPECT_EQ(model.PaidJewelAfter, c.paidAfter) << name;
        EXPECT_EQ(model.FreeChanges(), c.freeShown) << name;
        EXPECT_EQ(model.PaidChanges(), c.paidShown) << name;
    }
}

TEST_F(FollowerBoostModelsTest, TheResultAnnouncesTheUsedEndPlusTheExtensionAndItsMinutes) {
    // The boost ends at 12:59 and the extension adds 30 minutes, so the new end is 13:29. The
    // minutes announced are the full span, 59 + 30 = 89.
    const auto end = Start + TimeSpan::FromMinutes(59);
    const auto model = FollowerBoostUseModel::Make(end);
    EXPECT_EQ(model.EffectSelfRate, 10);
    EXPECT_EQ(model.EffectBaseMinutes, 59);
    EXPECT_EQ(model.EffectAddMinutes, 30);
    EXPECT_EQ(model.ExtendedMinutes(), 89);
    EXPECT_EQ(model.ExtendedEnd(), end + TimeSpan::FromMinutes(30)) << "from the boost's end, not from now";
}

TEST_F(FollowerBoostModelsTest, APostIsSentOnceAndAFailedExtensionRetriesTheExtensionAlone) {
    // Begin and End bracket one attempt, and Begin refuses while one is open. Posted and Extended
    // note what has succeeded, and that outlives End, so the next attempt takes up just the part
    // still to do.
    FollowerBoostPostAttempt attempt;
    ASSERT_TRUE(attempt.Begin());
    EXPECT_FALSE(attempt.Begin()) << "a press during an attempt does nothing";
    EXPECT_TRUE(attempt.NeedsPost());
    // End without Posted means that the post failed, so the next attempt still has it to send.
    attempt.End();
    ASSERT_TRUE(attempt.Begin()) << "after a failed post the press works again";
    attempt.Posted();
    attempt.End();
    ASSERT_TRUE(attempt.Begin()) << "the extension failed: retried";
    EXPECT_FALSE(attempt.NeedsPost()) << "the post went out already";
    // Once the extension is noted too, nothing is left to do and Begin refuses even though no
    // attempt is open.
    attempt.Extended();
    attempt.End();
    EXPECT_FALSE(attempt.Begin()) << "one result popup extends once";
}

}  // namespace FollowerBoostModelsTests
}  // namespace
