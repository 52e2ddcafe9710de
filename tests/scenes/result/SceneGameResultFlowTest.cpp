/*
 * Drives the result screen from its opening arguments to the scene it leaves for, checking pages,
 * requests, dialogs and the arguments handed on. A typical test prepares stores and server
 * answers, opens a play, then steps frames while helpers press pages shut until a recorder notes
 * the arrival; the page order is checked on the model alone, with no scene opened. The data
 * manager, master tables, server and arrival list are shared, so loops over cases set up their
 * state and clear the arrivals between plays. Reaching the items page marks the moment when the
 * scene has taken its play in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/LocalGameService.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/result/ResultSceneFixture.h"
#include "scenes/result/SceneGameResult.h"
#include "scenes/result/follow/UIFollowController.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "services/result/GameResultRecords.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "ui/widgets/LongPressEventTrigger.h"
#include "ui/widgets/UIButton.h"

namespace ResultSceneTests {
namespace {

using Brevant::App::PreGame::ScenePreGameController;
using Brevant::Scenes::GameResult::SceneGameResult;
using Brevant::Scenes::GameResult::SceneGameResultArgs;
using PreGameArgs = ScenePreGameController::Args;
using View = SceneGameResult::View;
using Brevant::Scenes::GameResult::Follow::UIFollowController;

// The helpers are static because their state lives in the scene, the arrival list and the
// singletons; this also lets lambdas without captures call them as wait conditions.
class SceneGameResultFlowTest : public ResultSceneFixture {
protected:
    // The missions page's close, taken whenever the page allows it.
    static void closeMissionsPage() {
        // Looked up anew on each call, so it may run on every step: before the page opens, or when
        // the play skips it, nothing is found and nothing happens.
        if (auto* missions = Engine::SceneObject::FindComponentOfType<
                Brevant::Scenes::GameResult::Missions::UIMissionsController>()) {
            missions->OnClickClose();
        }
    }
    // Steps frames, closing each page as soon as it may be closed, until the result scene is left.
    static bool closePagesUntilLeft() {
        return until(
            [] {
                // Checked before any press, so that once the result scene is left no button of the
                // next scene is touched.
                if (arrived()) {
                    return true;
                }
                // Pages come and go between steps, so the buttons are searched again each time
                // rather than kept.
                for (auto* button : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIButton>()) {
                    const std::string& name = button->GetSceneObject()->Name();
                    // The name picks out the closing controls and leaves other buttons alone. A
                    // hidden or disabled one is passed over and tried again on a later step.
                    if ((name == "TouchArea" || name == "Close") &&
                        button->GetSceneObject()->ActiveInHierarchy() && button->isEnabled()) {
                        button->Press();
                    }
                }
                // A press never ends the wait by itself; the arrival it leads to is seen at the
                // start of a later step.
                return false;
            },
            6000);
    }
    // The page after the missions page: the scene has taken its arguments by then.
    static bool itemAndScorePageOpen() {
        return Engine::SceneObject::FindComponentOfType<
                   Brevant::Scenes::GameResult::ItemAndScore::UIItemAndScoreController>() != nullptr;
    }
    // Steps frames, closing the missions page as soon as it may close, until the items page opens.
    static bool reachItemsPage() {
        // Also works for plays without a missions page, where the close finds nothing and the
        // items page is simply the first to open. A false result means the page never came within
        // the wait's limit.
        return until([] {
            closeMissionsPage();
            return itemAndScorePageOpen();
        });
    }
    // A play of the answer whose helper is followed already.
    static std::shared_ptr<GameResult> playOf(Reply reply, Mode mode,
                                              std::shared_ptr<Music> music = stage(101),
                                              Missions missions = Missions()) {
        // The followed helper keeps the follow page out, so closing the ordinary pages is enough
        // to finish. Nothing here compares the reply's kind with the mode; the caller has to pass
        // a matching pair.
        return std::make_shared<GameResult>(std::move(reply), std::move(music), helper(true),
                                            std::move(missions), GameResult::MemberList{},
                                            GameResult::MemberList{}, std::vector<std::int32_t>{}, mode);
    }
    // Whether the result screen of the play found nothing for its missions page (a page it shows is
    // closed as soon as it may be); the flow is then run to its end.
    static bool missionsPageEmpty(std::shared_ptr<GameResult> result) {
        open(argsOf(std::move(result)));
        // The controller can be asked only after it has taken its arguments, which the open items
        // page shows. The failure is added by hand because a fatal gtest assertion cannot be used
        // in a function that returns a value.
        if (!reachItemsPage()) {
            ADD_FAILURE() << "the result screen never reached its items page";
            return false;
        }
        // Read before the flow is finished, since the controller belongs to the result scene and
        // cannot be looked up once that scene is gone.
        const bool empty =
            Engine::SceneObject::FindComponentOfType<SceneGameResultController>()->isMissionsPageEmpty();
        EXPECT_TRUE(closePagesUntilLeft());
        // Emptied for the next case, whose wait would otherwise end at once on this arrival.
        ArrivalController::arrivals.clear();
        return empty;
    }
    // Closes the pages before it (the missions page as soon as it may close) until the follow page
    // opens; none when it never does.
    static UIFollowController* followPage() {
        // The pointer belongs to the scene, so callers may use it only while the page is open.
        UIFollowController* page = nullptr;
        until(
            [&page] {
                // Presses only "TouchArea", not "Close" as closePagesUntilLeft does, because the
                // aim is to stop at the follow page and not to run past it.
                for (auto* button : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIButton>()) {
                    if (button->GetSceneObject()->Name() == "TouchArea" &&
                        button->GetSceneObject()->ActiveInHierarchy()) {
                        button->Press();
                    }
                }
                closeMissionsPage();
                // Looked up after the presses, so the wait ends on the first step that finds the
                // page and no further press is made.
                page = Engine::SceneObject::FindComponentOfType<UIFollowController>();
                return page != nullptr;
            },
            6000);
        return page;
    }
    // Stage 7's two stage missions in the master tables.
    static void stageSevenMissions() {
        using namespace Brevant::Data::TypeMap::MasterData;
        // Gives rows 71 and 72 for missions 1 and 2, both with a target score of 10. Tests rely on
        // this: progress "10" completes a mission and "0" leaves it open.
        std::vector<MissionStageMst> rows;
        for (std::int32_t missionId : {1, 2}) {
            MissionStageMst row;
            row.missionStageMstId = 70 + missionId;
            row.stageId = 7;
            row.missionId = missionId;
            row.actionTarget = R"({"value":{"score":10}})";
            rows.push_back(row);
        }
        fill(MissionMasterTables::Current().stageMissions, rows);
    }
    // The paths must match those in ReturnChainPaths, which are the ones SetUp gives samples to.
    // Mission, Secret and Extra share the default.
    static std::string preparePathOf(Mode mode) {
        switch (mode) {
            case Mode::ScoreAttack:
                return "/api/score_attack/prepare_puzzle";
            case Mode::Macaron:
            case Mode::MacaronBonusStage:
                return "/api/event/get_holding_event";
            case Mode::Tower:
                return "/api/event/get_holding_event_tower";
            default:
                return "/api/mission/prepare_puzzle";
        }
    }
};

TEST_F(SceneGameResultFlowTest, PagesFollowTheOrderOfTheMode) {
    const std::vector<View> stagePages{View::Missions, View::ItemAndScore, View::MiniEvent,
                                       View::GainMemberExp};
    // Score attack has no missions page and shows the overall score after the items instead; the
    // last two pages are the same as for a stage.
    const std::vector<View> scorePages{View::ItemAndScore, View::ScoreAll, View::MiniEvent,
                                       View::GainMemberExp};
    for (Mode mode : {Mode::ScoreAttack, Mode::Mission, Mode::Secret, Mode::Macaron, Mode::Tower, Mode::Extra,
                      Mode::MacaronBonusStage}) {
        for (bool followed : {false, true}) {
            SceneGameResult model(argsOf(resultOf(mode, helper(followed))));
            std::vector<View> pages;
            // Each call moves the model on and returns the page it moved to, so the first call
            // yields the first page and End is not collected.
            for (View view = model.FowardCurrentView(); view != View::End; view = model.FowardCurrentView()) {
                pages.push_back(view);
            }
            std::vector<View> expected = mode == Mode::ScoreAttack ? scorePages : stagePages;
            // Following comes last and is added only for a helper not yet followed: a mission play
            // has four pages with a followed helper and five otherwise.
            if (!followed) {
                expected.push_back(View::Follow);
            }
            EXPECT_EQ(pages, expected) << "mode " << static_cast<int>(mode) << (followed ? " followed" : "");
            EXPECT_EQ(model.FowardCurrentView(), View::End) << "the end stays the end";
        }
    }
    // Without a helper the step after the experience page is the end, the same as with a followed
    // one.
    SceneGameResult noHelper(argsOf(resultOf(Mode::Mission, nullptr)));
    EXPECT_EQ(noHelper.getNextView(View::GainMemberExp), View::End) << "nobody to follow";
}

TEST_F(SceneGameResultFlowTest, ATowerMissionClearedBeforeShowsNoMissionsPageUnlessTreasureWasFound) {
    using namespace Brevant::Data::TypeMap::MasterData;
    using Prepare = Brevant::App::ClientData::EventTowerMissions::Prepare;
    // One mission, number 3 of event 5, with targets of 1000, 5000 and 20000 points. Progress
    // "20000/20000" in the cases below therefore stands at the top target.
    EventMissionTowerMst row;
    row.towerMissionMstId = 1;
    row.eventId = 5;
    row.areaId = 1;
    row.missionId = 3;
    row.actionTarget1 = R"({"value":{"score":1000}})";
    row.actionTarget2 = R"({"value":{"score":5000}})";
    row.actionTarget3 = R"({"value":{"score":20000}})";
    fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<EventMissionTowerMstTable>(),
         std::vector<EventMissionTowerMst>{row});
    struct Case {
        const char* name;
        std::string progress;
        bool clear;
        std::int32_t playedMission;
        bool treasure;
        bool empty;
    };
    // Only the first case hides the page: the played mission is stored as clear with full progress
    // and no treasure came. Each later case breaks one part of that. "first play" keeps the clear
    // flag but has no stored progress, so the flag alone is not enough, and "another mission"
    // plays 4 while the stored record is for 3.
    for (const Case& c : {Case{"cleared on an earlier play", "20000/20000", true, 3, false, true},
                          Case{"treasure found", "20000/20000", true, 3, true, false},
                          Case{"first play", "", true, 3, false, false},
                          Case{"not clear", "900/20000", false, 3, false, false},
                          Case{"another mission", "20000/20000", true, 4, false, false}}) {
        SCOPED_TRACE(c.name);
        Prepare prepare;
        // Assigning an empty parameter gives the optional its value, and the reference then points
        // into prepare, so the lines below fill the object that is handed to the store.
        auto& holding = *(prepare.getHoldingEventTower = Prepare::Parameter{});
        holding.eventId = 5;
        holding.userMissionList = {{.missionId = 3, .actionData = c.progress, .isClear = c.clear, .step = 3}};
        // The stored progress must be in place before the play opens, because the screen compares
        // the play with what was known beforehand.
        DataManager::Instance().GetMissions().SetServerTowerEventMission(prepare);
        Parameter::Tower reply;
        reply.eventData.missionId = c.playedMission;
        if (c.treasure) {
            reply.treasureList.push_back({.itemMstId = 9, .num = 1});
        }
        EXPECT_EQ(missionsPageEmpty(playOf(Reply{reply}, Mode::Tower)), c.empty);
    }
}

TEST_F(SceneGameResultFlowTest, AStagePlayWithNothingNewShowsNoMissionsPageUnlessTreasureWasFound) {
    stageSevenMissions();
    struct Case {
        const char* name;
        std::string secondProgress;  // the first mission is complete in every case
        std::int32_t played;
        bool newlyCleared;
        bool treasure;
        bool empty;
    };
    // With "10" for the second mission the whole stage is complete, and the page stays away even
    // though the first case marks a mission as newly cleared. With "0" the stage is open and the
    // played mission decides: done before hides the page, cleared now or still open shows it.
    // Treasure brings the page back in both situations.
    for (const Case& c : {Case{"stage complete", "10", 1, true, false, true},
                          Case{"stage complete, treasure found", "10", 1, false, true, false},
                          Case{"mission done before", "0", 1, false, false, true},
                          Case{"mission done before, treasure found", "0", 1, false, true, false},
                          Case{"mission cleared now", "0", 1, true, false, false},
                          Case{"mission still open", "0", 2, false, false, false}}) {
        SCOPED_TRACE(c.name);
        auto& store = DataManager::Instance().GetMissions();
        // The mission list has to exist before the player's progress is applied to it, and both
        // come after the master rows are loaded.
        store.MakeMissionList();
        store.UpdateUserMission({{.stageId = 7, .missionId = 1, .actionData = "10"},
                                 {.stageId = 7, .missionId = 2, .actionData = c.secondProgress}});
        const auto& set = store.GetMusicMissions(7).Missions;
        // The result is dereferenced without comparing it to the end, which holds because each
        // case plays mission 1 or 2 and stage 7 has both.
        const auto played =
            *std::ranges::find_if(set, [&c](const auto& m) { return m->MissionId() == c.played; });
        Missions missions(played, nullptr, nullptr, false);
        // Stored progress cannot tell a mission cleared by this play from one cleared earlier;
        // this flag carries the difference.
        missions.isMusicMissionClear = c.newlyCleared;
        Parameter::Mission reply;
        if (c.treasure) {
            reply.treasureList.push_back({.itemMstId = 9, .num = 1});
        }
        EXPECT_EQ(missionsPageEmpty(playOf(Reply{reply}, Mode::Mission, stage(7), missions)), c.empty);
    }
}

TEST_F(SceneGameResultFlowTest, TheTowerRewardsOfThePointsAPlayAddedWaitToBeShown) {
    using namespace Brevant::Data::TypeMap::MasterData;
    using Brevant::Scenes::PreGame::Event::Tower::SceneEventTowerController;
    auto& master = Brevant::Core::Manager::MasterDBManager::Instance();
    std::vector<TowerRewardMst> thresholds;
    // Event 5 has thresholds at 100, 200 and 300. The row at 150 belongs to event 6 and lies
    // inside the span of the second case, so it would turn up there if rewards were not limited to
    // the event.
    for (const auto& [key, eventId, countStart] :
         {std::tuple{1, 5, 100}, std::tuple{2, 5, 200}, std::tuple{3, 5, 300}, std::tuple{4, 6, 150}}) {
        TowerRewardMst row;
        row.towerRewardMstId = key;
        row.eventId = eventId;
        row.countStart = countStart;
        row.rewardId = 70 + key;
        thresholds.push_back(row);
    }
    fill(master.Get<TowerRewardMstTable>(), thresholds);
    // Reward 72 is the one of the 200-point threshold (70 + key 2). The last part of the test
    // follows that link from the points to card 9001.
    RewardMst card;
    card.primaryKey = 1;
    card.rewardId = 72;
    card.cardMstId = 9001;
    card.num = 1;
    fill(master.Get<RewardMstTable>(), std::vector<RewardMst>{card});
    // The replies below set points but no event, so this list is where event 5 is given as the
    // current tower.
    auto tower = std::make_shared<Brevant::App::ClientData::EventTowerMission>();
    tower->EventId = 5;
    SceneEventTowerController::eventTowerMissionList() = {tower};
    struct Case {
        Mode mode;
        std::int32_t before, added;
        std::vector<std::int32_t> reached;
    };
    // A threshold counts when it lies above the old total and not above the new one. 150 + 100 =
    // 250 passes 200 but not 300; 100 + 250 = 350 passes 200 and 300, while 100 was already held;
    // 0 + 99 falls one short of 100; 300 + 50 passes nothing new. The mission play adds no points,
    // so its total stays at 150.
    for (const Case& c :
         {Case{Mode::Tower, 150, 100, {200}}, Case{Mode::Tower, 100, 250, {200, 300}},
          Case{Mode::Tower, 0, 99, {}}, Case{Mode::Tower, 300, 50, {}}, Case{Mode::Mission, 150, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.added);
        auto& data = DataManager::Instance();
        // Set before opening, because the scene adds the play's points to this total and keeps the
        // old value in BeforeTotalEventPoint.
        data.TotalEventPoint = c.before;
        Parameter::Tower points;
        points.totalEventPoint = c.added;
        const Reply reply = c.mode == Mode::Tower ? Reply{points} : emptyReply(c.mode);
        open(argsOf(playOf(reply, c.mode)));
        // By the time the items page is open the points have been added, so the totals and the
        // reward flag can be read.
        ASSERT_TRUE(reachItemsPage());
        EXPECT_EQ(data.BeforeTotalEventPoint, c.before);
        EXPECT_EQ(data.TotalEventPoint, c.before + c.added);
        EXPECT_EQ(data.IsTowerRewardShow, !c.reached.empty());
        std::vector<std::int32_t> reached;
        for (const auto& reward : SceneEventTowerController::GetTowerRewardPrefabtList()) {
            reached.push_back(reward.EventPoint);
        }
        EXPECT_EQ(reached, c.reached);
        ASSERT_TRUE(closePagesUntilLeft());
        ArrivalController::arrivals.clear();
    }
    auto& data = DataManager::Instance();
    // Asks for the list straight from the two totals, with no scene involved. The new total lands
    // exactly on 200, which shows that the upper end of the span is included.
    data.BeforeTotalEventPoint = 150;
    data.TotalEventPoint = 200;
    const auto rewards = SceneEventTowerController::GetTowerRewardPrefabtList();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].isCard);
    EXPECT_EQ(rewards[0].RewardCardId, 9001);
    EXPECT_EQ(rewards[0].RewardItemNum, 1);
    EXPECT_FALSE(rewards[0].IsGet);
}

TEST_F(SceneGameResultFlowTest, EveryModeReturnsToItsPreGameThroughTheChainInOrder) {
    struct Case {
        Mode mode;
        PreGameArgs::EFirstTargetUI target;
        std::int32_t secretMissionId;
        bool cleared, areaComplete;
        bool isResult, isClear;
    };
    using Target = PreGameArgs::EFirstTargetUI;
    // The mission row is cleared yet expects isClear false, while the secret row with secret
    // mission 7 expects true; the extra row has the same secret mission uncleared and gives
    // isResult without isClear. The macaron and tower rows expect isResult even without a secret
    // mission, and score attack expects neither flag.
    for (const Case& c : {Case{Mode::Mission, Target::PreGame, 0, true, true, false, false},
                          Case{Mode::Secret, Target::PreGame, 7, true, false, true, true},
                          Case{Mode::Extra, Target::PreGame, 7, false, false, true, false},
                          Case{Mode::ScoreAttack, Target::ScoreAttack, 0, false, false, false, false},
                          Case{Mode::Macaron, Target::EventMacaron, 0, false, false, true, false},
                          Case{Mode::MacaronBonusStage, Target::EventMacaron, 0, false, false, true, false},
                          Case{Mode::Tower, Target::EventTower, 0, false, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ArrivalController::arrivals.clear();
        // Without this the requests of earlier modes would still be in the log and the order check
        // below would see several chains.
        server().ClearReceived();
        auto result = resultOf(c.mode, helper(true), stage(101, c.secretMissionId));
        result->Missions.isMusicMissionClear = c.cleared;
        result->Missions.isMusicMissionAreaComplete = c.areaComplete;
        open(argsOf(result));
        ASSERT_TRUE(closePagesUntilLeft());
        ASSERT_EQ(ArrivalController::arrivals.size(), 1u);
        const Arrival& arrival = ArrivalController::arrivals[0];
        EXPECT_EQ(arrival.scene, "PreGame");
        EXPECT_EQ(arrival.page, 1);
        const std::string prepare = preparePathOf(c.mode);
        // The array holds a pointer into prepare, so that string has to live as long as chain is
        // used.
        const std::array<const char*, 3> chain{AfterPuzzlePath, BoostCountPath, prepare.c_str()};
        // Equality checks the order and also that none of the three was asked twice. Requests to
        // other paths are not looked at, since heardIn filters by chain.
        EXPECT_EQ(heardIn(chain), (std::vector<std::string>{AfterPuzzlePath, BoostCountPath, prepare}));
        // The arrival keeps its arguments under a base type. A cast to the wrong type yields null,
        // so it is asserted before the fields are read.
        const auto args = std::dynamic_pointer_cast<PreGameArgs>(arrival.args);
        ASSERT_TRUE(args);
        EXPECT_EQ(args->GameMode, c.mode);
        EXPECT_EQ(args->FirstTargetUI, c.target);
        EXPECT_EQ(args->IsResult, c.isResult);
        EXPECT_EQ(args->IsClear, c.isClear);
        EXPECT_EQ(args->IsAreaComplete, c.areaComplete);
        EXPECT_EQ(args->Music->Id(), 101);
        EXPECT_TRUE(args->BoostList);
        ASSERT_TRUE(args->basicData);
        EXPECT_EQ(DataManager::Instance().User().Star, args->basicData->star)
            << "the after-play stars are the player's";
    }
}

// Each stage set the store builds copies the stage's lists: the result flow of a stage play that
// cleared a mission, back to the pre-game's arguments, builds one, for the missions page's test of the
// stage's completion.
TEST_F(SceneGameResultFlowTest, AStagePlaysResultFlowBuildsTheStageSetOnce) {
    stageSevenMissions();
    // Mission 1 is complete and mission 2 is open, so the stage is unfinished and the play counts
    // as clearing something new.
    auto& store = DataManager::Instance().GetMissions();
    store.MakeMissionList();
    store.UpdateUserMission({{.stageId = 7, .missionId = 1, .actionData = "10"},
                             {.stageId = 7, .missionId = 2, .actionData = "0"}});
    Missions missions(store.GetMusicMissions(7).Missions.front(), nullptr, nullptr, false);
    missions.isMusicMissionClear = true;
    // Taken after the line that fetched the mission for the play, so a set built during
    // preparation is not counted and the difference covers the flow alone.
    const std::uint64_t before = store.MusicMissionsBuilt();
    open(argsOf(playOf(Reply{Parameter::Mission{}}, Mode::Mission, stage(7), missions)));
    ASSERT_TRUE(closePagesUntilLeft());
    EXPECT_EQ(store.MusicMissionsBuilt() - before, 1u);
}

TEST_F(SceneGameResultFlowTest, AnyRefusalOfTheReturnChainEndsAtHome) {
    // These are the requests a score-attack play makes on its way back, refused one per round, so
    // the chain is broken at its first, second and last step.
    for (const char* refused : {AfterPuzzlePath, BoostCountPath, "/api/score_attack/prepare_puzzle"}) {
        SCOPED_TRACE(refused);
        ArrivalController::arrivals.clear();
        sample(refused, {{"errors", error(10001)}});
        open(argsOf(resultOf(Mode::ScoreAttack, helper(true))));
        ASSERT_TRUE(closePagesUntilLeft());
        ASSERT_EQ(ArrivalController::arrivals.size(), 1u);
        EXPECT_EQ(ArrivalController::arrivals[0].scene, "Home");
        EXPECT_EQ(ArrivalController::arrivals[0].page, 0);
        // Home is entered without arguments, unlike the pre-game, so nothing of the broken chain
        // is carried over.
        EXPECT_EQ(ArrivalController::arrivals[0].args, nullptr);
        // Puts the normal answer back. Otherwise the next round would already stop at this path
        // and never reach the one it means to refuse.
        sample(refused);
    }
}

TEST_F(SceneGameResultFlowTest, StarTotalsReachedAreReportedOnlyAfterStagePlays) {
    // The service is installed before the social layer is created and authenticated, so the
    // reports of the plays end up in the object this test holds.
    auto service = std::make_shared<Platform::LocalGameService>();
    Platform::GameService::Install(service);
    Solvane::Social::SolvaneSocial::Create();
    Solvane::Social::SolvaneSocial::Authenticate(nullptr);
    for (Mode mode : {Mode::Mission, Mode::ScoreAttack}) {
        ArrivalController::arrivals.clear();
        Reply reply = emptyReply(mode);
        // For the score-attack answer get_if returns null, so only the mission play carries a star
        // total.
        if (auto* mission = std::get_if<Parameter::Mission>(&reply)) {
            mission->result.star = 150;
        }
        auto result = std::make_shared<GameResult>(reply, stage(101), helper(true), Missions(),
                                                   GameResult::MemberList{}, GameResult::MemberList{},
                                                   std::vector<std::int32_t>{}, mode);
        open(argsOf(result));
        ASSERT_TRUE(closePagesUntilLeft());
    }
    std::vector<std::string> reported;
    // The calls of both plays are gathered together, so a report made by the score-attack play
    // would show up as an extra entry. The 150 stars of the mission play reach the marks at 20 and
    // 100.
    for (const auto& call : service->CallsOf("ReportProgress")) {
        reported.push_back(call.arguments.at(0));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"achievement_stars_20", "achievement_stars_100"}))
        << "the score-attack play reports nothing";
}

TEST_F(SceneGameResultFlowTest, AFollowThatDidNotTakeEffectKeepsThePageAndASuccessEndsIt) {
    // Two answers for one path: the first serves a single request, the second is queued behind it.
    // The first click therefore gets a refusal in the payload, not an error, and the second click
    // succeeds.
    answer("/api/friend/add_follow",
           {{"payload", {{"addFollow", {{"result", false}, {"num", 0}}}}}, {"times", 1}});
    answer("/api/friend/add_follow",
           {{"payload", {{"addFollow", {{"result", true}, {"num", 1}}}}}, {"queue", true}});
    open(argsOf(resultOf(Mode::Mission, helper(false))));
    UIFollowController* page = followPage();
    ASSERT_TRUE(page);
    page->OnClickFollow();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_EQ(DialogTexts().back(), "フォローできませんでした。");
    Dialogs().back()->BottomClose().Press();
    // Gives the flow some frames in which it could wrongly move on; checking right after the press
    // would prove nothing.
    Frames(30);
    EXPECT_FALSE(arrived()) << "the page stays after a follow that did not take effect";

    page->OnClickFollow();
    // The text is compared as well, so a dialog left from the first click cannot end the wait. The
    // emptiness test comes first because back() must not be called on an empty list.
    ASSERT_TRUE(until([] { return !DialogTexts().empty() && DialogTexts().back() == "フォローしました。"; }));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until(arrived, 3000));
    EXPECT_EQ(ArrivalController::arrivals[0].scene, "PreGame");
}

TEST_F(SceneGameResultFlowTest, TheOwnersProfileTakesThePlaceOfTheFollowPageAndItsCloseGoesOn) {
    answer("/api/profile/get_profile", {{"payload", {{"getProfile", {{"name", "Rin"}, {"star", 40}}}}}});
    open(argsOf(resultOf(Mode::Mission, helper(false))));
    UIFollowController* page = followPage();
    ASSERT_TRUE(page);
    // Counted beforehand so the wait recognises the profile by a new dialog, whatever was open
    // already.
    const std::size_t dialogsBefore = Dialogs().size();
    page->OnClickUser();
    ASSERT_TRUE(until([&] { return Dialogs().size() > dialogsBefore; }));
    EXPECT_EQ(DialogTexts().back(), "Rin");
    EXPECT_EQ(Dialogs().back()->TitleText(), "プロフィール");
    // The requested profile is the helper's, whose user id the fixture sets to 88, and not the
    // player's own.
    EXPECT_EQ(sentPayload("/api/profile/get_profile")["profileId"], 88);
    EXPECT_FALSE(Engine::SceneObject::FindComponentOfType<UIFollowController>()) << "the page closed";
    // The follow page is already gone at this point, so these frames show that its closing alone
    // does not end the flow; closing the profile does.
    Frames(60);
    EXPECT_FALSE(arrived()) << "the flow waits for the profile";
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until(arrived, 3000));
    EXPECT_EQ(ArrivalController::arrivals[0].scene, "PreGame");
}

TEST_F(SceneGameResultFlowTest, TheLentMemberShowsItsInformationOverThePageWhichStaysUntilItsOwnClose) {
    using Brevant::UI::MemberInfomation::UIMemberInfomationController;
    using namespace Brevant::Data::TypeMap::MasterData;
    // The row uses 2001, the member id that helper() lends by default, so the member shown has its
    // master data.
    MemberMst master;
    master.memberMstId = 2001;
    master.personalMstId = 101;
    fill(MemberMasterTables::Current().members, std::vector<MemberMst>{master});
    // The first request is refused once, and the sample queued behind it answers the next one with
    // level 24, which the panel's text is checked against.
    answer("/api/profile/select_member_profile", {{"errors", error(6001)}, {"times", 1}});
    sample("/api/profile/select_member_profile",
           {{"with", {{"memberId", 2001}, {"memberLevel", 24}}}, {"queue", true}});
    open(argsOf(resultOf(Mode::Mission, helper(false))));
    UIFollowController* page = followPage();
    ASSERT_TRUE(page);
    // The picture's touches, as its template binds them.
    auto* touch = page->view->helperIcon->GetSceneObject()->GetComponent<Brevant::UI::LongPressEventTrigger>();
    ASSERT_NE(touch, nullptr);
    // Calls the click handler directly with empty pointer data, so this test does not depend on
    // where the picture is laid out.
    const auto tap = [touch] {
        Engine::PointerEventData data;
        touch->OnPointerClick(data);
    };
    const auto panel = [] { return UIMemberInfomationController::Current(); };

    tap();
    // The wait is for the request to have been sent, since a refused member leaves nothing on
    // screen to wait for. The frames below then leave time for a panel to appear by mistake.
    ASSERT_TRUE(until([this] { return !sentPayload("/api/profile/select_member_profile").is_null(); }));
    EXPECT_EQ(sentPayload("/api/profile/select_member_profile")["userId"], 88);
    EXPECT_EQ(sentPayload("/api/profile/select_member_profile")["memberId"], 2001);
    Frames(30);
    EXPECT_EQ(panel(), nullptr) << "a refused member shows nothing";

    tap();
    ASSERT_TRUE(until([&] { return panel() != nullptr; }));
    EXPECT_FALSE(panel()->ButtonsEnabled());
    EXPECT_EQ(panel()->Shown()->MemberId(), 2001);
    EXPECT_EQ(panel()->view->textLevel->Text(), "Lv.24");
    panel()->view->btnClose->Press();
    // Searches for the component itself, so the wait ends only when the panel is gone and not
    // merely when its close was pressed.
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>().empty(); }))
        << "its end takes the panel away";
    // Comparing the pointer shows that this is the same page as before, not one closed and opened
    // again.
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<UIFollowController>(), page) << "the page stays";
    EXPECT_FALSE(arrived());

    // A long press opens the panel as a click does. The panel is closed first and the page after
    // it, and only the page's own close lets the flow reach the next scene.
    touch->onLongPress.Emit();
    ASSERT_TRUE(until([&] { return panel() != nullptr; }));
    panel()->OnClickClose();
    page->OnClickClose();
    ASSERT_TRUE(until(arrived, 3000));
}

TEST_F(SceneGameResultFlowTest, InjectedTouchesCarryADecodedEndAnswerToThePreGame) {
    using ResultRes = Brevant::Data::TypeMap::GameResult::GameResultRes;
    sample("/api/mission/result_puzzle");
    // Fetches the end-of-play answer through the network layer, so the result is built from a
    // decoded response instead of a structure filled in by hand.
    const auto heard = run<ResultRes::Mission>([](auto onSuccess, auto onError) {
        NetworkManager::Post<ResultRes::Mission>("/api/mission/result_puzzle",
                                                 NetworkManager::PayloadHandlers<ResultRes::Mission>{
                                                     .onSuccess = onSuccess, .onLogicalError = onError});
    });
    // The answer is dereferenced on the next line, so a request that failed has to stop the test
    // here.
    ASSERT_TRUE(heard.answer);
    auto result = GameResult::Create(*heard.answer->resultPuzzle, {{1001, 12}}, stage(101), helper(false),
                                     Missions(), Mode::Mission);
    // The helper is not followed yet, so a follow page will open. This answer is ready in case one
    // of the taps lands on its follow button.
    answer("/api/friend/add_follow", {{"payload", {{"addFollow", {{"result", true}, {"num", 1}}}}}});
    open(argsOf(result, 5000, 120));
    // A finger on the middle of the screen, lifted a frame later, again and again: it closes each page
    // as it may be closed and presses whatever dialog or button sits there.
    ASSERT_TRUE(until(
        [] {
            if (arrived()) {
                return true;
            }
            Engine::Input::InjectTouchDown(0, 540.0f, 960.0f);
            // The frame between down and up lets the input be seen as a press before it is lifted.
            Frames(1);
            Engine::Input::InjectTouchUp(0, 540.0f, 960.0f);
            // Dialogs, the missions page and the follow page are also closed directly, so the run
            // does not hang when the middle of the screen holds no control that closes them.
            if (!Dialogs().empty()) {
                Dialogs().back()->BottomClose().Press();
            }
            closeMissionsPage();
            if (auto* follow = Engine::SceneObject::FindComponentOfType<
                    Brevant::Scenes::GameResult::Follow::UIFollowController>()) {
                follow->OnClickClose();
            }
            return false;
        },
        3000));
    EXPECT_EQ(ArrivalController::arrivals.at(0).scene, "PreGame");
}

}  // namespace
}  // namespace ResultSceneTests
