/*
 * Presses the draw page's buttons on a real model and checks what the player pays, owns and is
 * shown. A test hands the model its price entries with show, queues the server's reply with
 * answerPlay, and calls press. Paid plays stop at a confirm popup until Yes is pressed, while free
 * ones go straight to the server. The reply then runs through the direction and result screens,
 * which the tests find by polling the scene. Player data, the balance request and the clicked type
 * are shared beyond one model, so SetUp and TearDown put the last two back in a known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/User.h"
#include "scenes/draws/card/CardGachaDirection.h"
#include "scenes/draws/card/CardGachaResultController.h"
#include "scenes/draws/card/PageBrightwingShopGachaModel.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "foundation/text/LocalizeUtil.h"
#include "services/ServiceFixture.h"
#include "services/calls/carddraw/CardGachaPlayGachaService.h"
#include "storage/records/LocalDBManager.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace {
namespace PageBrightwingShopGachaModelTests {

using namespace Brevant::Scenes::BrightwingShop;
using Brevant::App::ClientData::JewelCache;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::Core::Manager::DataManager;
using Brevant::Scenes::Gacha::GachaButton;
using Brevant::Scenes::Gacha::Popup::GachaPopUpBuyConfirmController;
using Brevant::Scenes::Gacha::Popup::GachaPopUpBuyConfirmJewelController;
using Model = PageBrightwingShopGachaModel;
using Type = Model::GachaType;
using Cost = Model::Cost;
using Json = nlohmann::json;

constexpr const char* PlayPath = Brevant::Data::Service::CardGacha::CardGachaPlayGachaService::UrlPlayGacha;
constexpr std::int32_t Draw = 22;
constexpr std::int32_t ListTime = 7654321;
constexpr std::int32_t StepReward = 9103;  // the reward of step 3
constexpr std::int32_t NextReward = 9104;  // the reward of step 4
constexpr std::int64_t SampleCard = 10'002'010'011;

// The full price of 500 and the step price of 300 differ on purpose, so a balance of 300 can pay
// only if the step price is the one used.
Cost stepUp(std::int32_t step, std::int32_t rewardId) {
    Cost cost;
    cost.cardCount = 11;
    cost.useJewel = 500;
    cost.stepupFlag = true;
    cost.stepupPlayCount = step;
    cost.stepupUseJewel = 300;
    cost.rewardId = rewardId;
    cost.cardGachaType = 2;
    return cost;
}

// Writes an entry the way the server's answer carries it. Fields outside this list, such as
// gachaTicketId, do not reach the model through an answer.
Json costJson(const Cost& cost) {
    return {{"cardCount", cost.cardCount}, {"useJewel", cost.useJewel}, {"useMedal", cost.useMedal},
            {"isFree", cost.isFree}, {"stepupFlag", cost.stepupFlag}, {"stepupPlayCount", cost.stepupPlayCount},
            {"stepupUseJewel", cost.stepupUseJewel}, {"rewardId", cost.rewardId},
            {"cardGachaType", cost.cardGachaType}, {"isDailyPlayLimitOver", cost.isDailyPlayLimitOver}};
}

// A logged-in player past the tutorial, with the draw popups where the card shop keeps them. The
// payment service answers every jewel balance asked for, unless a test makes it fail.
class PageBrightwingShopGachaModelTest : public ServiceTests::ServiceFixture {
protected:
    // The login has to come before the tutorial flag and the card row, and the model is made last
    // so that it starts over finished player data.
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("card-gacha-model");
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
        auto* popups = Engine::SceneObject::Create("GachaAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        popups->DirectoryName = Brevant::Scenes::Gacha::Popup::GachaPopupTemplates::Directory;
        popups->Assets = Brevant::Scenes::Gacha::Popup::GachaPopupTemplates::Set();
        // The request object is shared by the whole process, so the previous function is kept here
        // for TearDown to put back.
        keptBalance = PlayerRequests::Current().getJewelBalance;
        PlayerRequests::Current().getJewelBalance = [this](auto onBalance, auto onError) {
            // Counted before the outcome is chosen, so a request that fails is counted too.
            ++balanceAsked;
            if (balanceFails) {
                onError();
            } else {
                onBalance(JewelCache{0, 1000});
            }
        };
        // The drawn card's master row, which an owned card is made from.
        Brevant::Data::TypeMap::MasterData::CardMst card;
        // The played cards in answerPlay all use this id, so this one row is enough for every card
        // a test draws.
        card.cardMstId = SampleCard;
        card.cardName = "はじまりの一枚";
        insert(std::vector<Brevant::Data::TypeMap::MasterData::CardMst>{card},
               Brevant::Core::Manager::MasterDBManager::Instance().Get<Brevant::Data::TypeMap::MasterData::CardMstTable>());
        // This is a static member and outlives each model. Without the reset a test would start
        // with the type the previous one clicked.
        Model::ClickedGachaType = Type::Free;
        model = std::make_shared<Model>();
        reloads = 0;
        // Tests wait on this counter to learn that the model has asked the page to load its list
        // again.
        model->OnReload.Connect([this] { ++reloads; });
    }
    void TearDown() override {
        // The replacement captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        PlayerRequests::Current().getJewelBalance = keptBalance;
        ServiceFixture::TearDown();
    }

    // Gives the model one draw with the given entries, in the order given. ListTime and the
    // machine type 101 are set here so that a test can find them again in the request and on the
    // direction screen.
    void show(std::vector<Cost> costs) {
        Model::ModelData data;
        data.record.cardGachaId = Draw;
        data.record.machineType = 101;
        data.record.costList = std::move(costs);
        data.getListTime = ListTime;
        model->SetGacha(data);
    }
    // Stands in for a button of the page: the model gets just the kind and the number of cards,
    // and has to find the matching price entry itself.
    void press(Type type, std::int32_t resultCount) {
        GachaButton::Param param;
        param.GachaType = type;
        param.ResultCount = resultCount;
        model->OnGachaPlayButtonClicked(param);
    }
    // The play's answer: `cards` cards of the sample, the first `inBox` sent to the present box, and the
    // played option's next state.
    static void answerPlay(int cards, int inBox, const Cost& next, Json extra = Json::object()) {
        Json list = Json::array();
        for (int i = 0; i < cards; ++i) {
            list.push_back({{"userCardId", 700 + i}, {"cardMstId", SampleCard}, {"level", 1},
                            {"presentBoxFlag", i < inBox}});
        }
        Json play = {{"resultCardList", list}, {"medal", 40},
                     {"cardGachaList", {{"cardGachaId", Draw}, {"costList", Json::array({costJson(next)})}}}};
        // Keys in extra are added beside the standard ones and replace those of the same name. The
        // ticket test uses this to report the ticket that was spent.
        play.update(extra);
        server().Command({{"cmd", "api_answer"}, {"path", PlayPath}, {"payload", {{"playCardGacha", play}}}});
    }
    // Writes master rows to the local database and has the table read them again. A row whose key
    // is already there is replaced.
    template <class Row, class Table>
    static void insert(std::vector<Row> rows, Table& table) {
        const auto count = static_cast<int>(rows.size());
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        // The count is polled after Expand, and compared with >= because the table may hold other
        // rows as well. A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(until([&table, count] { return table.GetCount() >= count; }));
    }
    // Counts exact matches among all the paths sent so far, so a test can also prove that nothing
    // was sent.
    static std::size_t requestsTo(const std::string& path) {
        const auto paths = sentPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
    // Gives the component if the scene holds one and null otherwise, which lets tests both wait
    // for a screen and check that it is absent.
    template <class T>
    static T* open() {
        return Engine::SceneObject::FindComponentOfType<T>();
    }
    // A new account may already own cards, so tests compare this with a count taken before the
    // play and not with a fixed number.
    std::size_t ownedCards() const { return DataManager::Instance().UserCards.size(); }

    std::shared_ptr<Model> model;
    int balanceAsked = 0;
    int reloads = 0;
    bool balanceFails = false;
    // Takes its type from the member it saves, so the two cannot drift apart.
    decltype(PlayerRequests::getJewelBalance) keptBalance;
};

// The whole of one step-up play: priced at its step, sent as 11 cards by jewels, 9 of 11 cards kept,
// all 11 opened and shown, the next step merged, and step 3's rewards once the result has closed.
TEST_F(PageBrightwingShopGachaModelTest, AStepUpPlayIsPricedAtItsStepAndRewardsTheStepPlayed) {
    using namespace Brevant::Data::TypeMap::MasterData;
    auto& db = Brevant::Core::Manager::MasterDBManager::Instance();
    const auto item = [](std::int32_t id, const char* name) {
        ItemMst row;
        row.itemMstId = id;
        row.itemCategory = 3;
        row.itemName = name;
        return row;
    };
    // A reward row names either an item or a member, and the id that does not apply is passed as
    // 0.
    const auto reward = [](std::int32_t key, std::int32_t rewardId, std::int32_t itemId, std::int32_t memberId,
                           std::int32_t num) {
        RewardMst row;
        row.primaryKey = key;
        row.rewardId = rewardId;
        row.itemMstId = itemId;
        row.memberMstId = memberId;
        row.num = num;
        return row;
    };
    insert(std::vector<ItemMst>{item(9201, "星のかけら"), item(9202, "月のしずく")}, db.Get<ItemMstTable>());
    // Step 3 has three rows: 2 of item 9201, one member, and 5 of item 9202. Step 4 gives 9 of
    // item 9202, so showing the wrong step's reward would read ×9 where ×5 is expected.
    insert(std::vector<RewardMst>{reward(9001, StepReward, 9201, 0, 2), reward(9002, StepReward, 0, 20001201, 1),
                                  reward(9003, StepReward, 9202, 0, 5), reward(9004, NextReward, 9202, 0, 9)},
           db.Get<RewardMstTable>());
    show({stepUp(3, StepReward)});
    // One jewel below the step price, which must be refused with a message and no confirm popup.
    DataManager::Instance().User().SetJewel(299);
    press(Type::Jewel, 11);
    ASSERT_TRUE(Shown(Brevant::Localizer::LocalizeUtil::GetString("AppClose_0001")));
    EXPECT_EQ(open<GachaPopUpBuyConfirmJewelController>(), nullptr) << "299 jewels are short of the step's 300";
    Dialogs().back()->Close();
    // The refusal has to be gone before the next press, since later lines take Dialogs().back() to
    // be the newest popup.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    // Exactly the price is enough. It is also below the full price of 500, so reaching the popup
    // shows that the step price decides.
    DataManager::Instance().User().SetJewel(300);
    press(Type::Jewel, 11);
    GachaPopUpBuyConfirmJewelController* confirm = nullptr;
    ASSERT_TRUE(until([&] { return (confirm = open<GachaPopUpBuyConfirmJewelController>()) != nullptr; }));
    EXPECT_EQ(confirm->view->textNeedValue->Text(), "300");
    EXPECT_EQ(requestsTo(PlayPath), 0u) << "nothing goes before Yes";
    // Read before Yes, because the new cards are added once the answer arrives.
    const std::size_t before = ownedCards();
    // The answer describes the entry after the play: step 4 with the next reward, while the play
    // itself was step 3.
    answerPlay(11, 2, stepUp(4, NextReward));
    Dialogs().back()->ButtonYes().Press();

    CardGachaDirection* direction = nullptr;
    ASSERT_TRUE(until([&] { return (direction = open<CardGachaDirection>()) != nullptr; }));
    EXPECT_EQ(direction->CardIds.size(), 11u) << "the present box's cards are opened too";
    // This is the machineType that show put in the record.
    EXPECT_EQ(direction->CardPackId, 101);
    EXPECT_EQ(ownedCards(), before + 9) << "the present box's cards stay out of the owned ones";
    const Json payload = sentPayload(PlayPath);
    EXPECT_EQ(payload["cardGachaId"], Draw);
    EXPECT_EQ(payload["cardCount"], 11);
    // A play paid with jewels goes out as use type 2.
    EXPECT_EQ(payload["useType"], 2);
    // The time handed over with the list goes back to the server unchanged.
    EXPECT_EQ(payload["getListTime"], ListTime);

    CardGachaResultController* result = nullptr;
    ASSERT_TRUE(until([&] { return (result = open<CardGachaResultController>()) != nullptr; }));
    EXPECT_EQ(result->Data().record.resultCardList.size(), 11u);
    EXPECT_EQ(result->Data().playedCardCount, 11);
    // Refers to the model's own entry, not to the answer, so the checks below see what the merge
    // left there.
    const Cost& merged = model->Record().costList.front();
    EXPECT_EQ(merged.stepupPlayCount, 4);
    EXPECT_EQ(merged.rewardId, NextReward);
    EXPECT_EQ(merged.cardGachaType, 2) << "the fields the answer does not carry stay";
    // The 40 comes from the medal field that answerPlay sends.
    EXPECT_EQ(DataManager::Instance().User().Medal, 40u);

    // The entry already names the next reward here, so the items shown below must come from the
    // step as it was before the merge.
    EXPECT_TRUE(Dialogs().empty()) << "the step's rewards wait for the result to close";
    result->OnQuit();
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    // The expected text has one line per item in row order, each ending in a line break; the
    // member row between them adds nothing.
    EXPECT_TRUE(Shown(Brevant::Localizer::LocalizeUtil::GetString("GachaStepup_0004", "星のかけら×2\n月のしずく×5\n")))
        << "step 3's items, without its member line";
}

// Checks which entry a press picks. The kind narrows the list first and the card count decides
// among what is left, so each confirm popup is recognised by its price.
TEST_F(PageBrightwingShopGachaModelTest, EachButtonPlaysTheEntryOfItsKindAndSize) {
    Cost free;
    free.cardCount = 1;
    free.isFree = true;
    Cost medalOne;
    medalOne.cardCount = 1;
    medalOne.useMedal = 100;
    Cost medalTen;
    medalTen.cardCount = 10;
    medalTen.useMedal = 900;
    Cost zeroJewel;  // a jewel entry that costs none is never the jewel path's
    zeroJewel.cardCount = 11;
    Cost jewelEleven;
    jewelEleven.cardCount = 11;
    jewelEleven.useJewel = 250;
    // The order matters: the jewel entry that costs nothing stands before the real one and has the
    // same 11 cards, so a search by size alone would stop at it.
    show({free, medalOne, medalTen, zeroJewel, jewelEleven});
    // Both balances are above every price in the list, so a popup that fails to open cannot be put
    // down to a lack of funds.
    DataManager::Instance().User().Medal = 5000;
    DataManager::Instance().User().SetJewel(1000);

    press(Type::Medal, 10);
    GachaPopUpBuyConfirmController* medals = nullptr;
    ASSERT_TRUE(until([&] { return (medals = open<GachaPopUpBuyConfirmController>()) != nullptr; }));
    // Medal entries exist for 1 card at 100 and for 10 cards at 900; the 900 shows that the size
    // was matched too.
    EXPECT_EQ(medals->view->textNeedValue->Text(), "900");
    // The press itself records the type, before the player has confirmed anything.
    EXPECT_EQ(Model::ClickedGachaType, Type::Medal);
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    press(Type::Jewel, 3);  // neither 1 nor 11: the 11-card entry
    GachaPopUpBuyConfirmJewelController* jewels = nullptr;
    ASSERT_TRUE(until([&] { return (jewels = open<GachaPopUpBuyConfirmJewelController>()) != nullptr; }));
    EXPECT_EQ(jewels->view->textNeedValue->Text(), "250");
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    // One short of 900 but far more than the 100 of the single draw, so the refusal also proves
    // that the ten-card entry was priced.
    DataManager::Instance().User().Medal = 899;
    press(Type::Medal, 10);
    EXPECT_TRUE(Shown(Brevant::Localizer::LocalizeUtil::GetString("CardGacha_0007")));
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    press(Type::Ticket, 1);  // the first entry holds no ticket the player has
    EXPECT_TRUE(Shown(Brevant::Localizer::LocalizeUtil::GetString("Gacha_0014")));
    // Holds for the whole test: each popup was closed without Yes, and the two refusals sent
    // nothing.
    EXPECT_EQ(requestsTo(PlayPath), 0u);
}

// A ticket play lowers the ticket as its answer arrives; a failed balance refresh after it does not keep
// the cards or the result from the player.
TEST_F(PageBrightwingShopGachaModelTest, ATicketPlayGoesOnWhenTheBalanceCannotBeHad) {
    // The entry names the ticket by item id 951, the id used for the player's items and for the
    // limited tickets below.
    Cost ticket;
    ticket.cardCount = 1;
    ticket.gachaTicketId = 951;
    ticket.cardGachaType = 1;
    show({ticket});
    DataManager::Instance().User().UserItems->AddItem(951, 2);
    Brevant::Data::TypeMap::CardGacha::MyTicketInfo limited;
    limited.itemMstId = 951;
    limited.itemNum = 1;
    // Two equal entries of one ticket each. The play must take away just one of them, not every
    // entry with that id, which leaves the size at 1.
    DataManager::Instance().User().SetLimitItemMyTicketList({limited, limited});
    // Has to be set before Yes, as the balance is asked for in the course of the play.
    balanceFails = true;
    const std::size_t before = ownedCards();
    answerPlay(1, 0, ticket, {{"isUseTicket", true}, {"ticketItemId", 951}});
    press(Type::Ticket, 1);
    ASSERT_TRUE(until([] { return open<GachaPopUpBuyConfirmController>() != nullptr; }));
    Dialogs().back()->ButtonYes().Press();
    ASSERT_TRUE(until([] { return open<CardGachaDirection>() != nullptr; }));
    // The player had 2 and the play used 1.
    EXPECT_EQ(DataManager::Instance().User().UserItems->GetByItemId(951)->itemNum, 1);
    EXPECT_EQ(DataManager::Instance().User().LimitItemMyTicketList().size(), 1u);
    EXPECT_EQ(ownedCards(), before + 1);
    ASSERT_TRUE(until([] { return open<CardGachaResultController>() != nullptr; }));
    // The failed request was made once and not repeated, and the result opened all the same.
    EXPECT_EQ(balanceAsked, 1);
}

// Covers two ways a play can come to nothing: the server answers with an error, or with a price
// list that does not fit the play. Either way the model asks for a reload and leaves the player's
// cards alone.
TEST_F(PageBrightwingShopGachaModelTest, ARefusedOrUnmatchedPlayReloadsAndSpendsNothing) {
    Cost free;
    free.cardCount = 1;
    free.isFree = true;
    show({free});
    const std::size_t before = ownedCards();
    server().Command({{"cmd", "api_answer"}, {"path", PlayPath},
                      {"errors", {{{"domain", "card_gacha"}, {"code", 4001}, {"field", ""}, {"reason", "no draw"}}}}});
    // A free play has no confirm popup, so the press alone sends the request.
    press(Type::Free, 1);
    // Waiting for the first reload before queuing the second answer keeps each answer with its own
    // press.
    ASSERT_TRUE(until([this] { return reloads == 1; }));
    // Two entries come back where a play's answer normally has one. The answer also carries a
    // card, so the unchanged card count shows that nothing is added when the entries do not match.
    Json twoCosts = {{"resultCardList", Json::array({{{"userCardId", 800}, {"cardMstId", SampleCard}}})},
                     {"cardGachaList", {{"cardGachaId", Draw}, {"costList", {costJson(free), costJson(free)}}}}};
    server().Command({{"cmd", "api_answer"}, {"path", PlayPath}, {"payload", {{"playCardGacha", twoCosts}}}});
    press(Type::Free, 1);
    ASSERT_TRUE(until([this] { return reloads == 2; }));
    EXPECT_EQ(ownedCards(), before);
    EXPECT_EQ(open<CardGachaDirection>(), nullptr);
    // Neither outcome goes as far as refreshing the jewel balance.
    EXPECT_EQ(balanceAsked, 0);
}

// The free play's play-again buttons: the answer's open entries of the size played, or all of them.
TEST_F(PageBrightwingShopGachaModelTest, AFreePlayWhoseEntriesAreAllUsedUpOffersThemAll) {
    Cost free;
    free.cardCount = 1;
    free.isFree = true;
    show({free});
    // The same entry after its one free play: no longer free, and over the daily limit.
    Cost usedUp = free;
    usedUp.isFree = false;
    usedUp.isDailyPlayLimitOver = true;
    answerPlay(1, 0, usedUp);
    press(Type::Free, 1);
    CardGachaResultController* result = nullptr;
    ASSERT_TRUE(until([&] { return (result = open<CardGachaResultController>()) != nullptr; }));
    // An ASSERT, because front() on an empty list below would be undefined. No entry is still open
    // here, so the single used-up one is offered.
    ASSERT_EQ(result->Data().costRecord.size(), 1u);
    EXPECT_TRUE(result->Data().costRecord.front().isDailyPlayLimitOver);
    EXPECT_FALSE(model->Record().costList.front().isFree) << "the used-up state is merged";
}

}  // namespace PageBrightwingShopGachaModelTests
}  // namespace
