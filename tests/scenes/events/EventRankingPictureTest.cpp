/*
 * Compares the tower and macaron rankings with stored pictures, drawn in a real window. SetUp
 * opens the window and scripts both ranking answers from one set of players; each test then opens
 * its event page, presses the ranking button and waits for the data before taking the picture.
 * Where no window can be had the tests are skipped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "scenes/events/TowerPageFixture.h"
#include "scenes/events/ranking/UIEventTowerRankingController.h"
#include "scenes/events/ranking/UIMacaronRankingController.h"
#include "scenes/events/ranking/UIMacaronRankingView.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "support/TestCatalogs.h"

namespace TowerPageTests {
namespace RankingPictures {

using Json = nlohmann::json;

// The total is written twice, as totalScore and as the first number of scoreDetail, so the two
// always agree.
Json rankedPlayer(int userId, const std::string& name, int total, int isOwn) {
    return {{"userId", userId}, {"name", name}, {"lastLoginTime", 1700000000}, {"star", 1234},
            {"supportDataId", 2001}, {"memberLevel", 12}, {"skillPassiveLevel", 1}, {"titleId", 0},
            {"totalScore", total}, {"scoreDetail", Json::array({total, 3, 12})}, {"isOwn", isOwn}};
}

// Both event rankings of event 7 in a window under Xvfb, over the local server: four players, the
// player third, one named with a colour tag.
class EventRankingPictureTest : public TowerPageFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            // The skip leaves SetUp before the fixture or the window has been started, which is
            // why TearDown first asks whether the window is open.
            GTEST_SKIP() << missing;
        }
        PreGameSceneFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        window.Open();
        // Players 32 and 33 share a total of 500, so the picture also shows how equal scores are
        // ranked.
        const Json players = Json::array({rankedPlayer(31, "Mei", 900, 0), rankedPlayer(32, "<color=red>Ren</color>", 500, 0),
                                          rankedPlayer(33, "Brevant", 500, 1), rankedPlayer(34, "Aoi", 20, 0)});
        script("/api/event/event_tower_ranking", {{"payload", {{"eventTowerRanking", {{"userList", players}}}}}});
        Json friends = Json::array();
        Json total = Json::array();
        for (std::size_t i = 0; i < players.size(); ++i) {
            Json row = players[i];
            // Gives the friends the overall ranks 1230, 1231 and 1232, and -1 for the last, so the
            // picture covers a friend with no ordinary rank.
            row["totalRank"] = i == 3 ? -1 : static_cast<int>(1230 + i);
            // The friend list gets its copy first; the same row is then cut down for the overall
            // list, which has a rank from 1 to 4 in place of totalRank and no score detail.
            friends.push_back(row);
            row.erase("totalRank");
            row.erase("scoreDetail");
            row["rank"] = static_cast<int>(i + 1);
            total.push_back(row);
        }
        script("/api/event/event_ranking",
               {{"payload",
                 {{"eventRanking", {{"currentPeriod", 1}, {"userList", {{"friend", friends}, {"total", total}}}}}}}});
    }
    // The order matters: the drawing backend is detached first, the catalogs and the scene go
    // next, and the window they were drawn in closes last.
    void TearDown() override {
        if (window.IsOpen()) {
            Window::DetachBackend();
            catalogs.reset();
            PreGameSceneFixture::TearDown();
            window.Close();
        }
    }

    // Optional so that the catalogs are loaded after the skip check and can be released in
    // TearDown before the scene is.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    Window window;
};

TEST_F(EventRankingPictureTest, TheTowerRankingWithEqualTotalsAndTheOwnRow) {
    towerEvent();
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    tower->OnClickRanking();
    // The popup appears only after the press has been handled, so the picture has to wait for it.
    ASSERT_TRUE(until([tower] { return tower->ShownRanking() != nullptr; }));
    Window::Expect("pregame_tower_ranking.png", 40);
}

TEST_F(EventRankingPictureTest, TheMacaronRankingOnEachTab) {
    macaronEvent("star drop");
    // Places 1 to 10 win 10 jewels and the ranking title 60, places 11 to 100 the card 4001.
    rewards();
    using namespace Brevant::Data::TypeMap::MasterData;
    std::vector<EventRankingRewardMst> bands;
    // Each tuple is a band's id, first place, last place and reward. The bands meet without a gap:
    // place 10 still gets reward 71 and place 11 gets 72.
    for (const auto& [id, first, last, reward] : {std::tuple{1, 1, 10, 71}, std::tuple{2, 11, 100, 72}}) {
        EventRankingRewardMst band;
        band.eventRankingRewardMstId = id;
        band.eventId = 7;
        band.aggregatedType = 0;
        band.rewardId = reward;
        band.startRank = first;
        band.endRank = last;
        bands.push_back(band);
    }
    fill<EventRankingRewardMstTable>(bands);
    TitleMst title;
    title.titleMstId = 60;
    // The target is held as text, so event 7 is written as a string.
    title.targetIds = "7";
    title.getConditions = 10;
    title.periodType = 22;
    fill<TitleMstTable>(std::vector<TitleMst>{title});
    ScenePreGameController* controller =
        open(PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false));
    // Both pointers are used right below, so the test stops here if the page did not open.
    ASSERT_TRUE(controller && controller->uiMacaronController);
    auto* page = controller->uiMacaronController.Get();
    page->OnClickRanking();
    // The popup can exist before its data does; waiting for all 4 players keeps an empty list out
    // of the picture.
    ASSERT_TRUE(until([page] { return page->RankingPopup() && page->RankingPopup()->Model().TotalCount() == 4; }));
    Window::Expect("pregame_macaron_ranking_all.png", 40);
    auto& view = *page->RankingPopup()->view;
    // The friend and overall lists came in the same answer, so changing tabs needs no further
    // wait.
    view.OnClickToggle(*view.toggleFriend);
    Window::Expect("pregame_macaron_ranking_friend.png", 40);
    view.OnClickToggle(*view.toggleReward);
    Window::Expect("pregame_macaron_ranking_reward.png", 20);
}

}  // namespace RankingPictures
}  // namespace TowerPageTests
