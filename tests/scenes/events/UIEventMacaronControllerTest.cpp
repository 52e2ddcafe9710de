/*
 * Opens the macaron event page in a pre-game scene and checks its ranking, its count-up after a
 * play, its state against the event's end and the order of its reward popups. A test sets up the
 * event with macaronEvent and then opens the page, since the page starts from that state. The
 * count-up tests hand rows to the view with Init, start the run and step the loop by fixed frames,
 * so the expected stage follows from the elapsed seconds. Tests of requests and popups wait with
 * until instead. The mission and bonus data reached through data() is shared by the page and the
 * test, so a change on one side shows on the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "scenes/events/ranking/UIMacaronRankingController.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/UIPopupEventRewardGetController.h"
#include "scenes/events/shared/UIPopupEventSPRewardGetController.h"
#include "ui/popup/UIPopupController.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "ui/dialogs/SetTextIfPresent.h"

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
        // The eighth value of a row is the reward count, which the panel shows as ×10 and ×20, and
        // the last one tells whether the play cleared the mission. Only a cleared row leads on to
        // the next, so the uncleared second row is where the run ends.
        data.MissionList.push_back({5, 3, 5, 5, "collect 5", 1, 0, 10, true});
        data.MissionList.push_back({6, 0, 2, 4, "collect 4", 1, 0, 20, false});
        return data;
    }
    // The same rows in the group of five: mission 5 is its fifth, with the group's reward and the next.
    static Brevant::Scenes::Events::Macaron::ClassMacaronData fifthOfAGroup() {
        auto data = twoRows();
        // Four steps are lit before the play and none after it, because clearing mission 5
        // completes the group and the next one starts empty. The two reward entries are the
        // finished group's at index 0 and the next group's at index 1, and ShownSpReward gives
        // that index.
        data.SpMission.SpBefore = 4;
        data.SpMission.SpAfter = 0;
        data.SpMission.listRewardItemId = {{301, 0}, {302, 0}};
        return data;
    }
    // A missing widget gives "(none)", so a comparison fails with readable text instead of
    // dereferencing null.
    static std::string shown(const Engine::Ref<Engine::TextWidget>& text) { return text ? text->Text() : "(none)"; }
    // The result is a running total over the test, so the expectations climb from 1 to 3 rather
    // than counting the requests of one step.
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
    // The request goes out before its answer arrives, so the sending and the shown ranking are
    // awaited one after the other.
    ASSERT_TRUE(until([] { return asked() == 2; }));
    ASSERT_TRUE(until([&page] { return page.ShownRanking() != nullptr; }));
    // Part 0 was answered by the first click and part 2 just above, so switching between them
    // shows data without stepping a frame and leaves the total at 2.
    page.GetRankingData(0);
    page.GetRankingData(2);
    EXPECT_NE(page.ShownRanking(), nullptr) << "a part already answered shows at once";
    EXPECT_EQ(asked(), 2) << "the kept answers are not asked again";

    page.OnClickRanking();
    // Ten frames give a request that is sent with a delay the time to appear in the count.
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(asked(), 2) << "nothing while the ranking is open";
    ASSERT_NE(page.RankingPopup(), nullptr);
    Engine::Destroy(page.RankingPopup()->GetSceneObject());
    // A click does nothing while the popup is open, so the page must have let go of the destroyed
    // popup before the next click can count as a new visit.
    ASSERT_TRUE(until([&page] { return page.RankingPopup() == nullptr; }));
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
    // The result has to be waiting before the page opens; otherwise the last check would hold
    // without the page having taken anything.
    ASSERT_TRUE(missions.EventMacaron().HasResponse());

    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    const auto& page = *controller->uiMacaronController;
    ASSERT_TRUE(page.ClearMission().has_value());
    // Opening the page moves the one result into the page's ClearMission and leaves the shared set
    // without a response, so a page opened later does not find it again.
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
    // The first row went from 3 to 5 of 5, so the panel starts on 3 and the gauge on 3 / 5 = 0.6.
    EXPECT_EQ(shown(view.countUpObject.TextTotal), "3") << "the panel starts on the count before the play";
    EXPECT_EQ(shown(view.rewardCount), "×10");
    EXPECT_FALSE(view.nodeHide->ActiveSelf());

    view.PlayGuageAnim();
    EXPECT_TRUE(view.objSkipCover->ActiveSelf());
    // After 30 frames, 0.5 s, the first row is still within its 1.2 s run, and the gauge can't be
    // below its start of 0.6.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(view.PlayingMissionNo(), 0);
    EXPECT_GE(view.Gauge(), 0.6f) << "the run starts from the count before the play";
    // The total is now 90 frames, 1.5 s: the run ended at 1.2 s and the clear mark holds until 2.0
    // s, so the panel is still on row 0.
    Engine::Loop::StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(view.PlayingMissionNo(), 0) << "the cleared row holds its clear mark";
    EXPECT_TRUE(view.clearRewardAnim->ActiveSelf());
    // At 135 frames, 2.25 s, the hold is over and the panel has moved to row 1, mission 6, whose
    // own run is not finished yet.
    Engine::Loop::StepFrames(45, 1.0f / 60.0f);
    EXPECT_FALSE(view.clearRewardAnim->ActiveSelf());
    EXPECT_EQ(view.PlayingMissionNo(), 1) << "the cleared row moved the panel on";
    EXPECT_EQ(shown(view.textMissionNo), "6");
    EXPECT_EQ(shown(view.rewardCount), "×20");
    EXPECT_FALSE(view.nodeHide->ActiveSelf()) << "still counting";
    // At 225 frames, 3.75 s, the second run has ended as well. It stops at 2 of 4, so the gauge
    // rests on 0.5, and with no cleared row to lead on, nodeHide appears and the skip cover goes.
    Engine::Loop::StepFrames(90, 1.0f / 60.0f);
    EXPECT_EQ(shown(view.countUpObject.TextTotal), "2");
    EXPECT_EQ(shown(view.countUpObject.TextMax), "/4");
    EXPECT_FLOAT_EQ(view.Gauge(), 0.5f);
    EXPECT_TRUE(view.nodeHide->ActiveSelf()) << "the row not cleared ends the count-up";
    EXPECT_FALSE(view.objSkipCover->ActiveSelf());
}

TEST_F(UIEventMacaronControllerTest, ClearingTheFifthMissionLightsTheLastStepHoldsTheRewardThenShowsTheNextGroup) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& view = *controller->uiMacaronController->view;
    view.Init(fifthOfAGroup());
    EXPECT_EQ(view.LitSteps(), 4) << "the four missions of the group before the play";
    EXPECT_EQ(view.ShownSpReward(), 0);
    EXPECT_FALSE(view.objSpMissionRewardBg->ActiveSelf());

    view.PlayGuageAnim();
    // 156 frames are 2.6 s. The fifth step has lit by 1.2 + 0.8 + 0.25 = 2.25 s and the highlight
    // lasts until 2.95 s, so this point is inside it.
    Engine::Loop::StepFrames(156, 1.0f / 60.0f);  // run 1.2 s, clear hold 0.8 s, step 0.25 s, into the highlight
    EXPECT_EQ(view.LitSteps(), 5);
    EXPECT_TRUE(view.objSpMissionRewardBg->ActiveSelf()) << "the complete group's reward is highlighted";
    EXPECT_EQ(view.ShownSpReward(), 0);
    EXPECT_EQ(view.PlayingMissionNo(), 0) << "the panel waits for the highlight";

    // The total of 192 frames, 3.2 s, is past the end of the highlight at 2.95 s. Only then do the
    // next reward, the cleared steps and row 1 appear together.
    Engine::Loop::StepFrames(36, 1.0f / 60.0f);  // past the 0.7 s highlight
    EXPECT_FALSE(view.objSpMissionRewardBg->ActiveSelf());
    EXPECT_EQ(view.ShownSpReward(), 1) << "the next group's reward";
    EXPECT_EQ(view.LitSteps(), 0) << "with none of its steps lit";
    EXPECT_EQ(view.PlayingMissionNo(), 1);
    // Two more seconds outlast the 1.2 s run of the second row, so the count-up is over when the
    // steps are checked again.
    Engine::Loop::StepFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(view.LitSteps(), 0) << "the row not cleared lights no step";
    EXPECT_TRUE(view.nodeHide->ActiveSelf());
}

TEST_F(UIEventMacaronControllerTest, ASkipShowsTheGroupThePlayEndedInWithTheLastListedReward) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    auto& view = *page.view;
    view.Init(fifthOfAGroup());
    view.PlayGuageAnim();
    // 100 frames are about 1.67 s, between the end of the run at 1.2 s and the end of the hold at
    // 2.0 s. The fifth step has not lit yet, so the skip has to jump over both the step and the
    // highlight.
    Engine::Loop::StepFrames(100, 1.0f / 60.0f);  // in the clear hold
    page.OnClickSkip();
    EXPECT_FALSE(view.clearRewardAnim->ActiveSelf());
    // The skip takes its values from the end of the play: the last entry of the reward list, index
    // 1 of two, and the step count after the play, 0.
    EXPECT_EQ(view.ShownSpReward(), 1);
    EXPECT_EQ(view.LitSteps(), 0);
    // These three seconds cover the time at which an unskipped run would have lit the fifth step
    // and shown the highlight.
    Engine::Loop::StepFrames(180, 1.0f / 60.0f);
    EXPECT_EQ(view.LitSteps(), 0) << "the stopped run lights no step later";
    EXPECT_FALSE(view.objSpMissionRewardBg->ActiveSelf());
}

TEST_F(UIEventMacaronControllerTest, ThePageStateFollowsTheServerClockAndIsToldToThePreGame) {
    using Brevant::Scenes::Events::Macaron::MacaronPageState;
    using Brevant::Localizer::LocalizeUtil;
    // The end and next-mission times lie a day or more away from this one reading of the clock, so
    // the time the test itself takes can't change a state.
    const auto now = Brevant::Common::Utility::DateUtil::Now();
    const auto later = now.AddDays(2);
    struct Case {
        const char* name;
        Solvane::DateTime eventEnd;
        bool isClear;
        Solvane::DateTime missionNextTime;
        MacaronPageState state;
        std::string comment;
    };
    // An ended event gives Over even with its mission cleared. Before the end, an uncleared
    // mission gives Open, and a cleared one gives Waiting when the next mission's time is still
    // ahead or FreePlay when no such time is set.
    const std::vector<Case> cases{
        {"over with the mission cleared", now.AddDays(-1), true, {}, MacaronPageState::Over,
         LocalizeUtil::GetString("PrefabPreGame_0011")},
        {"open", later, false, {}, MacaronPageState::Open, ""},
        {"free play", later, true, {}, MacaronPageState::FreePlay, LocalizeUtil::GetString("PrefabPreGame_0013", "star drop")},
        {"waiting for the next", later, true, later, MacaronPageState::Waiting,
         LocalizeUtil::GetString("PrefabPreGame_0012", later.ToString("M/d HH:mm"), "star drop")},
    };
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& view = *controller->uiMacaronController->view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event is set up again for each case, because its end time comes from the shared
        // event data and not from the model.
        macaronEvent("star drop", c.eventEnd);
        Brevant::Scenes::Events::Macaron::UIEventMacaronModel model;
        model.Missions.IsClear = c.isClear;
        model.Missions.MissionNextTime = c.missionNextTime;
        view.SetModel(&model);
        // The states are collected in a list, so a state reported twice would show as well as one
        // not reported.
        std::vector<MacaronPageState> told;
        view.onPageState = [&told](MacaronPageState state) { told.push_back(state); };
        // Empties the comment left by the case before; otherwise the Open case, which expects no
        // text, could see the text of the Over case.
        Brevant::UI::SetTextIfPresent(view.textClearedComment, "");
        bool finished = false;
        view.SetEventFinishedImageEnabled([&finished] { finished = true; });
        EXPECT_TRUE(finished);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], c.state);
        const bool over = c.state == MacaronPageState::Over;
        EXPECT_EQ(view.eventFinishedImage->ActiveSelf(), over);
        EXPECT_EQ(view.buttonChanceTime->Interactable(), !over);
        EXPECT_EQ(shown(view.textClearedComment), c.comment);
        // Waiting counts as free play too: the mission is cleared and the page stays playable
        // until the next one comes.
        const bool freePlay = c.state == MacaronPageState::FreePlay || c.state == MacaronPageState::Waiting;
        EXPECT_EQ(view.IsFreePlay(), freePlay);
        EXPECT_EQ(view.objFreePlay->ActiveSelf(), freePlay);
        if (c.isClear) {
            EXPECT_FLOAT_EQ(view.Gauge(), 1.0f) << "a cleared mission shows the gauge full";
            EXPECT_FALSE(view.objSpMissionBlock->ActiveSelf());
        }
        // The model and the list live only for this pass of the loop, while the view holds a
        // pointer to the one and a callback referring to the other. Both are taken back before
        // they go out of scope.
        view.SetModel(nullptr);
        view.onPageState = nullptr;
    }
}

TEST_F(UIEventMacaronControllerTest, ThePreparationPanelHidesTheCountAndTheExtraBlockAndTheWayBackShowsTheLastRow) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    auto& view = *page.view;
    view.Init(fifthOfAGroup());
    // False goes to the preparation panel and true comes back from it. The view was on the first
    // row, mission 5, yet the way back lands on the last row, mission 6 with its ×20 reward.
    page.PlayPreparation(false);
    EXPECT_FALSE(view.countUpObject.Root->ActiveSelf());
    EXPECT_FALSE(view.objSpMissionBlock->ActiveSelf());
    page.PlayPreparation(true);
    EXPECT_TRUE(view.countUpObject.Root->ActiveSelf());
    EXPECT_TRUE(view.objSpMissionBlock->ActiveSelf());
    EXPECT_EQ(view.PlayingMissionNo(), 1);
    EXPECT_EQ(shown(view.textMissionNo), "6");
    EXPECT_EQ(shown(view.rewardCount), "×20");
}

TEST_F(UIEventMacaronControllerTest, TheBonusBlockOffersItsButtonOnlyWhileAStageIsAppearing) {
    macaronEvent("star drop");
    // This is a reference to the shared data, not a copy, so the values set here are what the view
    // reads. They are set before Init, which fills the bonus block.
    auto& bonus = data().EventMacaronBonusStageData;
    bonus = {};
    bonus.achievementNum = 7;
    bonus.missionMax = 15;
    bonus.appearanceCondition = 2;
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& view = *controller->uiMacaronController->view;
    view.Init(twoRows());
    EXPECT_EQ(shown(view.textBonusStageClear), "<color=#fffc00>7</color>/15");
    EXPECT_TRUE(view.objBonusOpenTerms->ActiveSelf());
    // With an appearance condition of 2 the text names mission 40; the stored number itself is not
    // what the player reads.
    EXPECT_EQ(shown(view.textBonusOpenTerms), "解放条件\nミッション40クリア");
    EXPECT_FALSE(view.buttonBonusStage->Interactable());

    bonus.isAppearing = true;
    // The view takes up the changed flag at the next Init, so the rows are handed over again.
    view.Init(twoRows());
    EXPECT_FALSE(view.objBonusOpenTerms->ActiveSelf());
    EXPECT_TRUE(view.buttonBonusStage->Interactable());
    // Leaves the shared bonus data empty again after the test.
    bonus = {};
}

TEST_F(UIEventMacaronControllerTest, TheRewardsOfAPlayComeInOnePopupThenEachExtraRewardInItsOwnInOrder) {
    using Brevant::Scenes::Events::UIPopupEventRewardGetController;
    using Brevant::Scenes::Events::UIPopupEventSPRewardGetController;
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    auto& missions = data().GetMissions();
    missions.CacheEventMacaron = std::make_shared<Brevant::App::ClientData::EventMacaronMissions>();
    bool finished = false;
    // PlayClear takes the callback that leads on to the pre-game, and the skip ends the count-up,
    // so what remains before the callback is the reward popups.
    page.PlayClear(missions, [&finished] { finished = true; });
    page.OnClickSkip();

    Brevant::Scenes::Events::Macaron::MacaronRewardGetRows rows;
    // The third value is the amount, shown as "gold  ×3", and the last value of a reward is the
    // mission number, so the second row's mission text is built with 10. Extra rewards carry no
    // mission number.
    rows.rewards = {{7, 0, 3, "gold", 5}, {8, 0, 1, "ticket", 10}};
    rows.extras = {{81, 0, 2, "ribbon"}, {82, 0, 1, "crown"}};
    page.ShowRewardPopups(rows);
    const auto layer = Brevant::UI::UIPopupController::Instance();
    ASSERT_TRUE(layer);
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<UIPopupEventRewardGetController>().empty(); }));
    const auto rewardPopups = Engine::SceneObject::FindComponentsOfType<UIPopupEventRewardGetController>();
    ASSERT_EQ(rewardPopups.size(), 1u);
    const auto shownRows = rewardPopups.front()->Rows();
    ASSERT_EQ(shownRows.size(), 2u);
    EXPECT_EQ(shown(shownRows[0]->textComment), "gold  ×3");
    EXPECT_EQ(shown(shownRows[1]->textMission), Brevant::Localizer::LocalizeUtil::GetString("PreGame_0025", 10));
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupEventSPRewardGetController>().empty())
        << "the extra rewards wait for the first popup";

    // Each pass closes the popup in front and waits for the next: closing the shared reward popup
    // brings the ribbon, and closing the ribbon brings the crown.
    for (const char* name : {"ribbon", "crown"}) {
        SCOPED_TRACE(name);
        layer->ClosePopupFlont();
        ASSERT_TRUE(until([name] {
            // Looks for the item's name rather than for any popup of this type, so the ribbon's
            // popup can't pass for the crown's.
            for (auto* extra : Engine::SceneObject::FindComponentsOfType<UIPopupEventSPRewardGetController>()) {
                if (extra->textItemName && extra->textItemName->Text().find(name) != std::string::npos) {
                    return true;
                }
            }
            return false;
        }));
        EXPECT_FALSE(finished);
    }
    // The crown is the last in the queue, so closing it runs the callback, which had not run after
    // either earlier close.
    layer->ClosePopupFlont();
    ASSERT_TRUE(until([&finished] { return finished; })) << "the last popup closed leads on to the pre-game";
}

TEST_F(UIEventMacaronControllerTest, ASkipShowsTheLastRowsFinalCountAtOnceAndStopsTheRun) {
    macaronEvent("star drop");
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    auto& page = *controller->uiMacaronController;
    auto& view = *page.view;
    view.Init(twoRows());
    view.PlayGuageAnim();
    // 40 frames are about 0.67 s, in the middle of the first row's 1.2 s run, so the skip leaves a
    // count half done and passes over the clear hold and the second run.
    Engine::Loop::StepFrames(40, 1.0f / 60.0f);
    page.OnClickSkip();
    EXPECT_TRUE(view.IsSkipped());
    EXPECT_EQ(view.PlayingMissionNo(), 1);
    EXPECT_EQ(shown(view.textMissionNo), "6");
    // The final values are those of the last row, 2 of 4 and a gauge of 0.5, and they stand at
    // once, without a frame in between.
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
    // The copy from before the play has to exist here, so that finding it empty at the end shows
    // that the next button dropped it.
    missions.CacheEventMacaron = std::make_shared<Brevant::App::ClientData::EventMacaronMissions>();
    page.view->Init(twoRows());
    bool finished = false;
    page.PlayClear(missions, [&finished] { finished = true; });
    // 300 frames are 5 s, well past the two 1.2 s runs and the 0.8 s hold, so the callback is held
    // back by the button and not by a count-up still going.
    Engine::Loop::StepFrames(300, 1.0f / 60.0f);
    EXPECT_FALSE(finished) << "the count-up has ended but the next button was not pressed";
    ASSERT_TRUE(page.view->nodeHide->ActiveSelf());

    // The button runs the callback within the call, so no frame is stepped before the checks.
    page.OnClickNext();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(page.view->nodeHide->ActiveSelf());
    EXPECT_FALSE(missions.CacheEventMacaron);
}

}  // namespace MacaronControllerTests
}  // namespace
