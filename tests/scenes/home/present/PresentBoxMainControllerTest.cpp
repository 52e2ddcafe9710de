/*
 * Checks when the present box controller sends requests, when it may close and how often it
 * reports a take. Each test opens the box on a list, drives it through the same handlers the
 * buttons use, and then compares request counts with the quits and reported counters fed by the
 * box's callbacks. Takes and page changes finish over later frames, so results are awaited with
 * until, while a request that must not be sent is given ten frames to appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Loop.h"
#include "player/PlayerRequests.h"
#include "scenes/home/present/PresentBoxFixture.h"
#include "services/calls/card/CardService.h"
#include "services/calls/daily/DailyMissionListGetService.h"
#include "services/calls/present/PresentBoxReceiveService.h"

namespace {
namespace PresentBoxMainControllerTests {

using Brevant::Data::Service::Present::PresentBoxReceiveService;
using PresentBoxTests::DataManager;
using PresentBoxTests::HistoryPath;
using PresentBoxTests::ListPath;
using PresentBoxTests::PresentBoxMainController;

constexpr const char* ReceivePath = PresentBoxReceiveService::UrlReceivePresentData;
constexpr const char* CardsPath = "/api/card/card_data_list";
constexpr const char* DailyPath = "/api/daily_mission/get_user_daily_mission_data_list";

// The box as its openers open it from the present box's set, on the list the server holds; the jewel
// balance a take refreshes answers at once.
class PresentBoxMainControllerTest : public PresentBoxTests::PresentBoxFixture {
protected:
    void SetUp() override {
        PresentBoxFixture::SetUp();
        auto& requests = Brevant::App::ClientData::PlayerRequests::Current();
        // PlayerRequests is shared by the tests, so the function in place is kept here and put
        // back in TearDown.
        keptBalance = requests.getJewelBalance;
        // Answers inside the call with a default JewelCache, so a take never waits on a balance
        // request.
        requests.getJewelBalance = [](auto onBalance, auto) { onBalance(Brevant::App::ClientData::JewelCache{}); };
    }
    void TearDown() override {
        Brevant::App::ClientData::PlayerRequests::Current().getJewelBalance = keptBalance;
        PresentBoxFixture::TearDown();
    }

    // Hides the fixture's open and adds the two counters. They are attached once the box is built,
    // so they count what happens after opening.
    PresentBoxMainController* open(Json receipt) {
        auto* box = PresentBoxFixture::open(std::move(receipt));
        box->OnQuit = [this] { ++quits; };
        box->OnPresentReceived = [this](bool) { ++reported; };
        return box;
    }
    // Closes the list of what a take brought, once it shows; true once the box has heard of it.
    bool reportedAfterTheList() {
        // Made to be polled through until: the list appears some frames after the take, so each
        // poll looks again. Frames with other contents, such as an error notice, are not pressed.
        for (auto* frame : Dialogs()) {
            const auto& contents = frame->GetData().objPopupContents;
            if (contents && contents->GetComponent<Brevant::UI::PresentBox::UIDialogReceiveItem>()) {
                frame->BottomClose().Press();
            }
        }
        // Exactly one is asked for, so two reports arriving between polls would make the wait
        // fail.
        return reported == 1;
    }
    // The creation time equals the id, so a higher id is a newer present.
    static Json gold(std::int64_t id) {
        return {{"presentDataId", id}, {"objectId", 1}, {"presentType", 1}, {"num", 100}, {"createdTime", id}};
    }
    // One line of 100 gold, however many presents the take sent.
    static Json goldAnswer() {
        return {{"with", {{"result", Json::array({{{"itemId", 1}, {"itemName", "Gold"}, {"itemCategory", 1},
                                                   {"itemNum", 100}}})},
                          {"errorId", Json::array()}}}};
    }

    int quits = 0;
    int reported = 0;
    decltype(Brevant::App::ClientData::PlayerRequests::getJewelBalance) keptBalance;
};

TEST_F(PresentBoxMainControllerTest, AnEmptyPageTakesNothingAndTheChosenFilterOrOrderAgainSendsNothing) {
    PresentBoxMainController* box = open(Json::array());
    box->OnReceiveAll();
    // Index 0 is what the box opens with for both filter and order, so these two clicks change
    // nothing.
    box->OnClickSort(0);
    box->OnClickSort2(0);
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(requestsTo(ReceivePath), 0u);
    EXPECT_EQ(requestsTo(ListPath), 1u) << "only the opener's list";
    EXPECT_FALSE(box->isReceiving);

    // A filter that differs from the chosen one does fetch again, and the order stays at 0 in the
    // payload.
    box->OnClickSort(2);
    EXPECT_TRUE(until([] { return requestsTo(ListPath) == 2u; }));
    EXPECT_EQ(sentPayload(ListPath), Json({{"filterType", 2}, {"sortType", 0}}));
    box->Quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(PresentBoxMainControllerTest, TheHistoryPageTakesNothingAndItsOrderOnlyResortsLocally) {
    PresentBoxMainController* box = open(Json::array({gold(1)}));
    sample(HistoryPath);
    box->OnClickHistory();
    ASSERT_TRUE(until([box] { return box->logic.SelectedStatus == Brevant::UI::PresentBox::PresentBoxMainLogic::ItemStatus::History; }));
    EXPECT_EQ(box->Shown().size(), 1u);
    // Neither taking everything nor tapping a row may send a take here, because these rows have
    // already been taken.
    box->OnReceiveAll();
    box->OnSelected(0);
    box->OnClickSort2(1);
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(requestsTo(ReceivePath), 0u);
    EXPECT_EQ(requestsTo(ListPath), 1u);
}

TEST_F(PresentBoxMainControllerTest, ATakeAppliesItsGoldReportsOnceAndTheBoxClosesAfter) {
    PresentBoxMainController* box = open(Json::array({gold(1), gold(2)}));
    const auto goldBefore = DataManager::Instance().User().Gold;
    sample(ReceivePath, goldAnswer());
    box->OnReceiveAll();
    // Checked before any frame runs: the flag has to be up as soon as the take starts, since it is
    // what turns away the Quit and the tap below.
    EXPECT_TRUE(box->isReceiving);
    box->Quit();
    box->OnSelected(0);
    EXPECT_EQ(quits, 0) << "no closing while a take runs";
    ASSERT_TRUE(until([this] { return reportedAfterTheList(); }));
    EXPECT_EQ(requestsTo(ReceivePath), 1u) << "the second tap sent nothing";
    // Two presents of 100 were sent, yet the balance rises by 100: the amount comes from the
    // answer's single line, not from the presents.
    EXPECT_EQ(DataManager::Instance().User().Gold, goldBefore + 100);
    EXPECT_FALSE(box->isReceiving);
    box->Quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(PresentBoxMainControllerTest, AFailedTakeOrAFailedRefreshLeavesTheBoxUsableAndClosable) {
    PresentBoxMainController* box = open(Json::array({gold(1)}));
    sample(ReceivePath, {{"errors", error(10001)}});
    box->OnSelected(0);
    // No list of goods follows a failed take, so the end is read from the flag instead of from a
    // report.
    ASSERT_TRUE(until([box] { return !box->isReceiving; }));
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(box->logic.TouchEnable());

    sample(ReceivePath, goldAnswer());
    // The opener's list has already arrived, so this error meets the refresh that follows the
    // successful take.
    sample(ListPath, {{"errors", error(10001)}});
    box->OnSelected(0);
    ASSERT_TRUE(until([this] { return reportedAfterTheList(); })) << "the take is shown all the same";
    EXPECT_FALSE(box->isReceiving);
    EXPECT_TRUE(box->logic.TouchEnable());
    box->Quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(PresentBoxMainControllerTest, AfterCardsClosingFetchesTheCardListFirstAndAFailureKeepsTheBoxOpen) {
    PresentBoxMainController* box = open(Json::array());
    // Set by hand in place of a card take, because closing looks at this flag alone to decide on
    // the fetch.
    box->logic.IsGetCard = true;
    sample(CardsPath, {{"errors", error(10001)}});
    box->Quit();
    ASSERT_TRUE(until([] { return requestsTo(CardsPath) == 1u; }));
    // The request is out by now; these frames let its failure arrive before the box is checked to
    // be still open.
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(quits, 0) << "kept open";
    // The flag has to survive the failed fetch, otherwise the second Quit would close without the
    // second request counted below.
    answer(CardsPath, {{"payload", {{"cardDataList", Json::array()}}}});
    box->Quit();
    ASSERT_TRUE(until([this] { return quits == 1; })) << "the next close tries again";
    EXPECT_EQ(requestsTo(CardsPath), 2u);
    EXPECT_TRUE(DataManager::Instance().UserCards.empty()) << "the list the server holds";
}

TEST_F(PresentBoxMainControllerTest, AfterHeartsClosingChecksTheDailyMissionsFirst) {
    PresentBoxMainController* box = open(Json::array());
    box->logic.IsGetHeart = true;
    sample(DailyPath);
    box->Quit();
    ASSERT_TRUE(until([this] { return quits == 1; }));
    EXPECT_EQ(requestsTo(DailyPath), 1u);
    // Hearts alone ask for the missions; the card list is fetched just for the card flag.
    EXPECT_EQ(requestsTo(CardsPath), 0u);
}

}  // namespace PresentBoxMainControllerTests
}  // namespace
