/*
 * Runs Home's chain of notices from a scripted visit to its end. The visit's answer says which
 * notices are due, openHome starts the chain, and a press of a notice's bottom close brings in the
 * next. The jewel balance request is replaced by one that is held, so a test decides when the
 * pass's close is answered and whether it succeeds. Master rows and the visit's answer are put in
 * place before Home opens, and the tests then compare texts and titles in the frames with the
 * chain's own log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/LocalizeUtil.h"
#include "player/PlayerRequests.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/popups/UIPopupEventRankingRewardController.h"
#include "scenes/home/popups/UIPopupGachaPointChangeController.h"
#include "scenes/home/popups/UIPopupHelperRewardController.h"
#include "scenes/home/popups/UIPopupJewelPassGetController.h"
#include "storage/master/EventMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Home::UIPopupEventRankingRewardController;
using Brevant::Scenes::Home::UIPopupGachaPointChangeController;
using Brevant::Scenes::Home::UIPopupHelperRewardController;
using Brevant::Scenes::Home::UIPopupJewelPassGetController;
using Brevant::UI::UIPopupFramePrefab;
using ::testing::ElementsAre;

// The notices of Home's chain, each in its frame from Home's own templates, one after another.
class HomeNoticesTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        // Comes first because the base SetUp puts in a balance request that answers at once; run
        // later, it would overwrite the held one below.
        HomeSceneFixture::SetUp();
        auto& requests = Brevant::App::ClientData::PlayerRequests::Current();
        // What is kept here is the base fixture's instant answer. TearDown puts it back before the
        // base TearDown restores the request from before the fixture.
        keptBalance = requests.getJewelBalance;
        // The balance is held until a test answers it.
        requests.getJewelBalance = [this](auto onBalance, auto onGiveUp) {
            // Both callbacks are captured by copy, since a test answers long after the request has
            // returned. That balanceAsked is no longer empty also serves as the sign that the
            // request was made.
            balanceAsked = [onBalance, onGiveUp](bool given) {
                if (given) {
                    // A default cache is enough, as the tests look at the closing and not at
                    // amounts.
                    onBalance(Brevant::App::ClientData::JewelCache{});
                } else {
                    onGiveUp();
                }
            };
        };
    }
    void TearDown() override {
        // The held request captures this, so it has to be taken out before the test object is
        // destroyed.
        Brevant::App::ClientData::PlayerRequests::Current().getJewelBalance = keptBalance;
        HomeSceneFixture::TearDown();
    }

    // Stores one event row and waits until the table finds it. The row id differs from the event
    // id (event 4 gets row 40), so the two can be told apart. A failed ASSERT_TRUE leaves only
    // this helper; the test body goes on.
    static void eventCycle(std::int32_t eventId, const std::string& name) {
        using namespace Brevant::Data::TypeMap::MasterData;
        EventCycleMst row;
        row.eventCycleMstId = eventId * 10;
        row.eventId = eventId;
        row.eventName = name;
        std::vector<EventCycleMst> rows{row};
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        auto& table = EventMasterTables::Current().eventCycles;
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, eventId] {
            return table.GetCount([eventId](const EventCycleMst& r) { return r.eventId == eventId; }) > 0;
        }));
    }

    // The notice of type T once its frame has come in.
    template <class T>
    static T* shownNotice(UIPopupFramePrefab*& frame) {
        // Looks up the notice and its frame afresh on each poll, until the frame is active. frame
        // is an output and is null while no notice exists. If the wait fails, the expectation is
        // recorded and the last notice found is still returned, so callers check it for null
        // before going on.
        T* notice = nullptr;
        EXPECT_TRUE(until([&notice, &frame] {
            notice = Engine::SceneObject::FindComponentOfType<T>();
            frame = notice ? notice->GetSceneObject()->template GetComponentInParent<UIPopupFramePrefab>()
                           : nullptr;
            return frame && frame->GetSceneObject()->ActiveInHierarchy();
        }));
        return notice;
    }
    // Compares addresses only and never reads through frame, so it may be called with a frame that
    // has already been destroyed.
    static bool gone(const UIPopupFramePrefab* frame) {
        return until([frame] {
            const auto frames = Engine::SceneObject::FindComponentsOfType<UIPopupFramePrefab>();
            return std::find(frames.begin(), frames.end(), frame) == frames.end();
        });
    }

    // Empty until the pass's close asks for the balance. Calling it with true delivers a balance,
    // with false it gives up.
    std::function<void(bool)> balanceAsked;
    decltype(Brevant::App::ClientData::PlayerRequests::getJewelBalance) keptBalance;
};

TEST_F(HomeNoticesTest, EachNoticeShowsItsTextsInItsFrameAndTheChainGoesOnAtItsClose) {
    // Event 4 gets a row so that the ranking's title can name it; event 5 gets none, since its
    // ranking is not reached.
    eventCycle(4, "Spring Cup");
    visit({{"helperThanks", {{"count", 2}, {"gold", 1500}}},
           {"tundrelPassportList",
            Json::array({{{"issuingResult", 1}, {"amenityLabel", "jewels"}, {"amount", 50}}})},
           {"exchangeData",
            {{"isExchange", true},
             {"itemMstId", 501},
             {"itemName", "Level ticket"},
             {"exchangeNum", 3},
             {"pointName", "Draw points"}}},
           {"rankingData", Json::array({{{"eventId", 4}, {"rank", 12}}, {{"eventId", 5}, {"rank", 3}}})}});
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);

    UIPopupFramePrefab* frame = nullptr;
    auto* helper = shownNotice<UIPopupHelperRewardController>(frame);
    ASSERT_NE(helper, nullptr);
    // The count of 2 goes into the sentence, and 1500 gold is shown with a thousands separator.
    EXPECT_EQ(helper->popupView->helperCountText->Text(), "2人のユーザーの\n助っ人になりました");
    EXPECT_EQ(helper->popupView->goldValue->Text(), "1,500");
    EXPECT_EQ(frame->TitleText(), "");
    EXPECT_TRUE(frame->BottomClose().IsActiveAndEnabled());
    frame->BottomClose().Press();

    auto* pass = shownNotice<UIPopupJewelPassGetController>(frame);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->view->textItemNum->Text(), "×50");
    EXPECT_EQ(frame->TitleText(), LocalizeUtil::GetString(UIPopupJewelPassGetController::TitleKey));
    frame->BottomClose().Press();
    ASSERT_TRUE(until([this] { return balanceAsked != nullptr; }));
    // The first press asked for the balance. This second one falls while the answer is pending and
    // must neither close the frame nor move the chain on.
    frame->BottomClose().Press();
    // Thirty steps of a sixtieth make half a second of game time, enough for a premature close to
    // show.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(frame->GetSceneObject()->ActiveInHierarchy()) << "open until the balance answers";
    // One line for the helper and one for the pass; a third would mean that the exchange had
    // started under the open pass.
    EXPECT_EQ(shown().size(), 2u) << "the exchange waits for the pass";
    balanceAsked(true);
    EXPECT_TRUE(gone(frame));

    auto* exchange = shownNotice<UIPopupGachaPointChangeController>(frame);
    ASSERT_NE(exchange, nullptr);
    // The title is built around the visit's pointName.
    EXPECT_EQ(frame->TitleText(), "残Draw points交換");
    std::vector<std::string> rows;
    for (Engine::Transform* row : exchange->view->transItemGrid->Children()) {
        const auto* item =
            row->GetSceneObject()->GetComponent<Brevant::UI::UIPopupScoreRewardListHighScoreItemPrefab>();
        rows.push_back(item->textItemNum->Text() + " " + item->textItemName->Text());
    }
    EXPECT_THAT(rows, ElementsAre("×3 Level ticket"));
    frame->BottomClose().Press();

    auto* ranking = shownNotice<UIPopupEventRankingRewardController>(frame);
    ASSERT_NE(ranking, nullptr);
    // Of the two rankings due, the first one, event 4 with rank 12, is the one shown.
    EXPECT_EQ(ranking->popupView->ranking->Text(),
              LocalizeUtil::GetString(UIPopupEventRankingRewardController::RankKey, 12));
    EXPECT_EQ(frame->TitleText(),
              LocalizeUtil::GetString(UIPopupEventRankingRewardController::TitleKey, "Spring Cup"));
    // The chain counts as running while its last notice is still open.
    EXPECT_FALSE(home->IsChainEnded());
    frame->BottomClose().Press();
    ASSERT_TRUE(until([home] { return home->IsChainEnded(); }));
    EXPECT_THAT(
        shown(),
        ElementsAre("the helper's thanks: 2 times, 1,500 gold", "the jewel pass's bonus: 50 of jewels",
                    "the exchange of Draw points: 3 Level ticket", "the ranking of event 4: rank 12"))
        << "the second ranking is not shown";
}

// Neither a ranking of an event the master tables lack nor a balance that cannot be had holds the chain.
TEST_F(HomeNoticesTest, ARefusedBalanceClosesThePassAndAnUnknownEventsRankingIsUntitled) {
    // The helper's thanks and the exchange keep their nothing-due values, so the pass is the first
    // notice to come in.
    visit({{"tundrelPassportList",
            Json::array({{{"issuingResult", 1}, {"amenityLabel", "jewels"}, {"amount", 9}}})},
           {"rankingData", Json::array({{{"eventId", 77}, {"rank", 1}}})}});
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    UIPopupFramePrefab* frame = nullptr;
    ASSERT_NE(shownNotice<UIPopupJewelPassGetController>(frame), nullptr);
    frame->BottomClose().Press();
    ASSERT_TRUE(until([this] { return balanceAsked != nullptr; }));
    // Takes the give-up path; the pass has to close just as it does with a balance.
    balanceAsked(false);
    EXPECT_TRUE(gone(frame));
    auto* ranking = shownNotice<UIPopupEventRankingRewardController>(frame);
    ASSERT_NE(ranking, nullptr);
    // No row names event 77, so the title stays empty while the rank is still shown.
    EXPECT_EQ(frame->TitleText(), "");
    EXPECT_EQ(ranking->popupView->ranking->Text(),
              LocalizeUtil::GetString(UIPopupEventRankingRewardController::RankKey, 1));
    frame->BottomClose().Press();
    EXPECT_TRUE(until([home] { return home->IsChainEnded(); }));
}

}  // namespace HomeTests
}  // namespace
