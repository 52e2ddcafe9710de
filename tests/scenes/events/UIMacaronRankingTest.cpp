/*
 * Drives the macaron event page's ranking popup through the pre-game scene, with the server's
 * ranking answer scripted, and checks which rows, spans and requests come of it. The tests go
 * through openRanking, which opens the page, clicks its ranking and waits until the popup's model
 * holds the one overall entry, so what follows runs on an answered list. The answer therefore has
 * to be scripted before that call. Whether a span was served from the cache is told by counting
 * the ranking paths sent so far.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/ranking/UIMacaronRankingController.h"
#include "scenes/events/ranking/UIMacaronRankingListElement.h"
#include "scenes/events/ranking/UIMacaronRankingView.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace MacaronRankingTests {

using Json = nlohmann::json;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;
using Brevant::Scenes::Events::Ranking::UIMacaronRankingController;
using Brevant::Scenes::Events::Ranking::UIMacaronRankingListElement;
using View = Brevant::Scenes::Events::Ranking::UIMacaronRankingView;

Json macaronUser(int userId, const std::string& name, int isOwn) {
    return {{"userId", userId}, {"name", name}, {"lastLoginTime", 1700000000}, {"star", 3},
            {"supportDataId", 2001}, {"memberLevel", 5}, {"skillPassiveLevel", 1}, {"titleId", 0},
            {"totalScore", 100}, {"isOwn", isOwn}};
}

// The macaron page's ranking against the local server: a friend ranked 1,234th overall and one not
// ranked, and an overall list without the player, its period part as each test sets it.
class UIMacaronRankingTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        macaronEvent("star drop");
        answerPeriod(1);
    }
    // The current period is the one part of the answer that varies. With 1, only the whole event
    // and the first span can be picked; a value past the last span, such as 5, ends up as 3.
    static void answerPeriod(int currentPeriod) {
        Json ranked = macaronUser(41, "Ren", 0);
        ranked["totalRank"] = 1234;
        ranked["scoreDetail"] = Json::array({1, 2, 3});
        Json unranked = macaronUser(42, "Aoi", 1);
        // A place of -1 stands for no place at all and is shown as "--", not as a number.
        unranked["totalRank"] = -1;
        unranked["scoreDetail"] = Json::array();
        Json total = macaronUser(43, "Mei", 0);
        total["rank"] = 4;
        script("/api/event/event_ranking",
               {{"payload",
                 {{"eventRanking",
                   {{"currentPeriod", currentPeriod},
                    {"userList", {{"friend", Json::array({ranked, unranked})}, {"total", Json::array({total})}}}}}}}});
    }
    // The count is a running total, so a test compares it before and after a step to see whether
    // that step sent a request.
    static long asked() {
        const auto sent = sentPaths();
        return std::count(sent.begin(), sent.end(), "/api/event/event_ranking");
    }
    static std::string shown(const Engine::Ref<Engine::TextWidget>& text) { return text ? text->Text() : "(none)"; }
    // Null means that either the page did not open or the answer did not arrive. The page is
    // handed out before the wait, so it can be set even when the result is null; callers check the
    // result first.
    static UIMacaronRankingController* openRanking(Brevant::Scenes::Events::UIEventMacaronController*& page) {
        ScenePreGameController* controller =
            open(PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false));
        if (!controller || !controller->uiMacaronController) {
            return nullptr;
        }
        page = controller->uiMacaronController.Get();
        page->OnClickRanking();
        // The popup's existence alone does not show that its answer is in. The total of 1 matches
        // the single overall entry scripted in answerPeriod, so a change to that list has to be
        // made here too.
        if (!until([page] { return page->RankingPopup() && page->RankingPopup()->Model().TotalCount() == 1; })) {
            return nullptr;
        }
        return page->RankingPopup();
    }
    static std::vector<UIMacaronRankingListElement*> rows(Engine::SceneObject* block) {
        std::vector<UIMacaronRankingListElement*> shownRows;
        for (auto* row : block->GetComponentsInChildren<UIMacaronRankingListElement>()) {
            // Elements with a negative Number do not count as shown, which lets the size of the
            // result be compared with the number of entries answered.
            if (row->Number >= 0) {
                shownRows.push_back(row);
            }
        }
        // Sorting by Number makes index 0 the first entry of the list, whatever order the elements
        // have in the hierarchy.
        std::sort(shownRows.begin(), shownRows.end(), [](auto* a, auto* b) { return a->Number < b->Number; });
        return shownRows;
    }
    // A span counts as pickable when the off side of its toggle takes presses.
    static bool offPickable(const Engine::Ref<Brevant::Scenes::TeamEdit::UIToggleButton>& toggle) {
        return toggle->off->Interactable();
    }
};

TEST_F(UIMacaronRankingTest, FriendRowsShowTheirOverallPlaceAndOnlyStartedSpansCanBePicked) {
    Brevant::Scenes::Events::UIEventMacaronController* page = nullptr;
    auto* popup = openRanking(page);
    ASSERT_NE(popup, nullptr);
    View& view = *popup->view;
    EXPECT_EQ(view.CurrentView(), View::ViewType::All);
    // The model can be filled before the list has made its rows, so the rows are waited for
    // separately; the checks below index into them.
    ASSERT_TRUE(until([&view] { return rows(view.objAllRankingBlock.Get()).size() == 1; }));
    EXPECT_EQ(shown(rows(view.objAllRankingBlock.Get())[0]->textRanking), "4");
    EXPECT_FALSE(rows(view.objAllRankingBlock.Get())[0]->objFirendBlock->ActiveSelf());
    // In period 1 the whole event and span 1 are open, while spans 2 and 3 have not started.
    EXPECT_EQ(std::vector<bool>({offPickable(view.toggleSpanAll), offPickable(view.toggleSpan1),
                                 offPickable(view.toggleSpan2), offPickable(view.toggleSpan3)}),
              std::vector<bool>({true, true, false, false}));

    view.OnClickToggle(*view.toggleFriend);
    EXPECT_TRUE(view.objFriendBlock->ActiveSelf());
    EXPECT_FALSE(view.objAllRankingBlock->ActiveSelf());
    ASSERT_TRUE(until([&view] { return rows(view.objFriendBlock.Get()).size() == 2; }));
    const auto friends = rows(view.objFriendBlock.Get());
    // The overall place 1234 gets a thousands separator and the place suffix, and it comes from
    // totalRank, not from the row's position among the friends.
    EXPECT_EQ(shown(friends[0]->textAllRanking), "1,234位");
    EXPECT_EQ(shown(friends[1]->textAllRanking), "--");
    // The icons count from zero, so index 1 belongs to second place.
    EXPECT_TRUE(friends[1]->objRankingIcons[1]->ActiveSelf()) << "second among the friends";
    EXPECT_TRUE(friends[1]->imageOwn[0]->Enabled());

    view.OnClickToggle(*view.toggleReward);
    EXPECT_TRUE(offPickable(view.toggleSpan3)) << "every span's rewards can be read";
}

TEST_F(UIMacaronRankingTest, ATabComesBackOnItsSpanAndAnAnsweredSpanIsNotAskedAgain) {
    Brevant::Scenes::Events::UIEventMacaronController* page = nullptr;
    auto* popup = openRanking(page);
    ASSERT_NE(popup, nullptr);
    View& view = *popup->view;
    EXPECT_EQ(asked(), 1);
    // Opening the ranking sent the first request, and the first span, not yet held, sends the
    // second.
    view.OnClickToggleSpan(*view.toggleSpan1);
    ASSERT_TRUE(until([page] { return page->ShownRanking() != nullptr; })) << "the first part answered";
    EXPECT_EQ(asked(), 2);

    view.OnClickToggle(*view.toggleReward);
    // The third span can be chosen here although the period is still 1, because the reward tab is
    // not bound to started spans.
    view.OnClickToggleSpan(*view.toggleSpan3);
    EXPECT_EQ(popup->Span(), View::SpanType::Third);
    EXPECT_EQ(asked(), 2) << "the reward tab asks nothing";

    // Each tab keeps its own span. The third span picked under rewards carries over neither to the
    // friend tab, not visited before, nor to the overall tab, which was left on the first.
    view.OnClickToggle(*view.toggleFriend);
    EXPECT_EQ(view.CurrentSpan(), View::SpanType::All) << "the friend tab's first span";
    view.OnClickToggle(*view.toggleAllRanking);
    EXPECT_EQ(view.CurrentSpan(), View::SpanType::First) << "where the all tab was left";
    // A request sent a few frames late would escape a check made straight after the clicks, so
    // half a second of frames runs first.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(asked(), 2) << "both spans came from the page's cache";
}

TEST_F(UIMacaronRankingTest, APeriodPastTheLastSpanIsHeldToIt) {
    // SetUp has already scripted period 1; this replaces it before the page asks.
    answerPeriod(5);
    Brevant::Scenes::Events::UIEventMacaronController* page = nullptr;
    auto* popup = openRanking(page);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(until([popup] { return popup->view->periodPart == 3; }));
    EXPECT_TRUE(offPickable(popup->view->toggleSpan3));
    page->OnClickRanking();
    EXPECT_EQ(asked(), 1) << "nothing while the ranking is open";
}

}  // namespace MacaronRankingTests
}  // namespace
