#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/loop/Loop.h"
#include "player/DataManager.h"
#include "scenes/events/shared/UIEventMacaronView.h"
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
    // Two rows of a play: mission 5 counted from 3 to 5 of 5 and cleared, then mission 6 from 0 to 2 of 4.
    static Brevant::Scenes::Events::Macaron::ClassMacaronData twoRows() {
        Brevant::Scenes::Events::Macaron::ClassMacaronData data;
        data.MissionList.push_back({5, 3, 5, 5, "collect 5", 1, 0, 10, true});
        data.MissionList.push_back({6, 0, 2, 4, "collect 4", 1, 0, 20, false});
        return data;
    }
    static std::string shown(const Engine::Ref<Engine::TextWidget>& text) { return text ? text->Text() : "(none)"; }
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

TEST_F(UIEventMacaronControllerTest, TheCountUpRunsEachRowAClearedRowLeadsOnAndTheNextButtonEndsIt) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& view = *controller->uiMacaronController->view;
    view.Init(twoRows());
    EXPECT_EQ(shown(view.textMissionNo), "5");
    EXPECT_EQ(shown(view.countUpObject.TextTotal), "3") << "the panel starts on the count before the play";
    EXPECT_EQ(shown(view.rewardCount), "×10");
    EXPECT_FALSE(view.nodeHide->ActiveSelf());

    view.PlayGuageAnim();
    EXPECT_TRUE(view.objSkipCover->ActiveSelf());
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(view.PlayingMissionNo(), 0);
    EXPECT_GE(view.Gauge(), 0.6f) << "the run starts from the count before the play";
    Engine::Loop::StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(view.PlayingMissionNo(), 1) << "the cleared row moved the panel on";
    EXPECT_EQ(shown(view.textMissionNo), "6");
    EXPECT_EQ(shown(view.rewardCount), "×20");
    EXPECT_FALSE(view.nodeHide->ActiveSelf()) << "still counting";
    Engine::Loop::StepFrames(90, 1.0f / 60.0f);
    EXPECT_EQ(shown(view.countUpObject.TextTotal), "2");
    EXPECT_EQ(shown(view.countUpObject.TextMax), "/4");
    EXPECT_FLOAT_EQ(view.Gauge(), 0.5f);
    EXPECT_TRUE(view.nodeHide->ActiveSelf()) << "the row not cleared ends the count-up";
    EXPECT_FALSE(view.objSkipCover->ActiveSelf());
}

TEST_F(UIEventMacaronControllerTest, ASkipShowsTheLastRowsFinalCountAtOnceAndStopsTheRun) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    auto& view = *page.view;
    view.Init(twoRows());
    view.PlayGuageAnim();
    Engine::Loop::StepFrames(40, 1.0f / 60.0f);
    page.OnClickSkip();
    EXPECT_TRUE(view.IsSkipped());
    EXPECT_EQ(view.PlayingMissionNo(), 1);
    EXPECT_EQ(shown(view.textMissionNo), "6");
    EXPECT_EQ(shown(view.countUpObject.TextTotal), "2");
    EXPECT_FLOAT_EQ(view.Gauge(), 0.5f);
    EXPECT_TRUE(view.nodeHide->ActiveSelf());
    EXPECT_FALSE(view.objSkipCover->ActiveSelf());
    Engine::Loop::StepFrames(180, 1.0f / 60.0f);
    EXPECT_EQ(view.PlayingMissionNo(), 1) << "the run stopped";
    EXPECT_EQ(shown(view.countUpObject.TextTotal), "2");
    EXPECT_FLOAT_EQ(view.Gauge(), 0.5f);
}

TEST_F(UIEventMacaronControllerTest, AfterAPlayThePreGameWaitsForTheNextButtonWhichDropsTheCopyOfBeforeThePlay) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    auto& missions = data().GetMissions();
    missions.CacheEventMacaron = std::make_shared<Brevant::App::ClientData::EventMacaronMissions>();
    page.view->Init(twoRows());
    bool finished = false;
    page.PlayClear(missions, [&finished] { finished = true; });
    Engine::Loop::StepFrames(200, 1.0f / 60.0f);
    EXPECT_FALSE(finished) << "the count-up has ended but the next button was not pressed";
    ASSERT_TRUE(page.view->nodeHide->ActiveSelf());

    page.OnClickNext();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(page.view->nodeHide->ActiveSelf());
    EXPECT_FALSE(missions.CacheEventMacaron);
}

}  // namespace MacaronControllerTests
}  // namespace
