#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "player/DataManager.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/pregame/PreGameSceneFixture.h"

namespace {
namespace MacaronControllerTests {

using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;
using Result = Brevant::Scenes::Events::Macaron::MacaronMissionDataBuilder::Result;

// The macaron event page in the pre-game against the local server, whose ranking answers the player
// alone with 1,234 macarons.
class UIEventMacaronControllerTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        script("/api/event/event_ranking",
               {{"payload",
                 {{"eventRanking",
                   {{"currentPeriod", 1},
                    {"userList",
                     {{"friend", Json::array()},
                      {"total", Json::array({{{"userId", 100001}, {"name", "me"}, {"totalScore", 1234},
                                               {"isOwn", 1}, {"rank", 1}}})}}}}}}}});
    }

    static ScenePreGameController* openPage() {
        return open(PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false));
    }
    static long asked() {
        const auto sent = sentPaths();
        return std::count(sent.begin(), sent.end(), "/api/event/event_ranking");
    }
};

TEST_F(UIEventMacaronControllerTest, EachPeriodPartIsAskedOncePerVisitOfTheRanking) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    EXPECT_EQ(page.ShownRanking(), nullptr);

    page.OnClickRanking();
    ASSERT_TRUE(until([&page] { return page.ShownRanking() != nullptr; }));
    EXPECT_EQ(page.ShownRanking()->eventRanking.userList.total.at(0).totalScore, 1234);
    EXPECT_EQ(asked(), 1);

    page.GetRankingData(2);
    ASSERT_TRUE(until([] { return asked() == 2; }));
    ASSERT_TRUE(until([&page] { return page.ShownRanking() != nullptr; }));
    page.GetRankingData(0);
    page.GetRankingData(2);
    EXPECT_NE(page.ShownRanking(), nullptr) << "a part already answered shows at once";
    EXPECT_EQ(asked(), 2) << "the kept answers are not asked again";

    page.OnClickRanking();
    ASSERT_TRUE(until([] { return asked() == 3; })) << "a new visit asks afresh";
}

TEST_F(UIEventMacaronControllerTest, APlaysResultIsTakenOutOfTheSetWhenThePageOpens) {
    macaronEvent("star drop");
    auto& missions = data().GetMissions();
    missions.CacheEventMacaron = std::make_shared<Brevant::App::ClientData::EventMacaronMissions>();
    Result result;
    result.eventResult.push_back({});
    result.eventResult.back().missionId = 1;
    result.eventResult.back().isClear = true;
    missions.EventMacaron().SetClearInfo(result);
    ASSERT_TRUE(missions.EventMacaron().HasResponse());

    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    const auto& page = *controller->uiMacaronController;
    ASSERT_TRUE(page.ClearMission().has_value());
    EXPECT_EQ(page.ClearMission()->eventResult.size(), 1u);
    EXPECT_FALSE(missions.EventMacaron().HasResponse()) << "shown once";
}

}  // namespace MacaronControllerTests
}  // namespace
