/*
 * Plays the ends and encores of puzzle modes against a local server and checks which callback ran,
 * what was posted and what the client kept. A test sets the mode on the shared model, starts a
 * play on the server where an end must be accepted, builds a conductor over the model, then calls
 * the end or encore helper and reads the posted body back by its path. The order matters because
 * the server refuses an end without a started play, and the event modes take their ids from cached
 * missions or master rows that must be in place before the end. The helpers turn asynchronous
 * callbacks into a plain Outcome by waiting until one has run.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "player/DataManager.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/EventTowerMissions.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "player/result/Missions.h"
#include "player/stages/Music.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "scenes/puzzle/modes/ModeConductorImpls.h"
#include "scenes/puzzle/modes/ModeServiceCallbacks.h"
#include "services/ServiceFixture.h"
#include "services/calls/game/GameService.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/EventCycleMstExtension.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace ModeConductorImplsTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::App::ClientData::Music;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Game::GameService;
using Mode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;
namespace Missions = Brevant::App::ClientData::Mission;
namespace Master = Brevant::Data::TypeMap::MasterData;

constexpr std::int32_t Stage = 20001001;
// The events the local server holds: an end naming another is refused, as the game server refuses it.
constexpr std::int32_t MacaronEvent = 101;
constexpr std::int32_t TowerEvent = 102;

// How one end or encore went: which of the scene's callbacks ran.
struct Outcome {
    // The flag the waits poll. The helpers set it in the same statement as the specific outcome,
    // so once it is true the outcome can be read too.
    bool ended = false;
    bool succeeded = false;
    bool failed = false;
    bool cancelled = false;
    // Filled by end() alone. It stays false after an encore, whose success callback does not look
    // at its argument.
    bool hasResult = false;
};

// A logged-in account of the local server, whose player store answers the ends of plays it started,
// and a model of a play on stage 20001001 without a board.
class ModeConductorImplsTest : public ServiceTests::ServiceFixture {
protected:
    // The fixture comes up first, then the mode implementations are bound, so conductors built in
    // the tests can find them. The account is new for each test, and so no play started by an
    // earlier test is open on it.
    void SetUp() override {
        ServiceFixture::SetUp();
        ModeConductorImpls::Bind();
        logInToNewAccount("mode-conductor-device");
        Music::StageRow row;
        row.stageMstId = Stage;
        // The row carries nothing but the stage id, which is what the encores and ends on this
        // stage are checked against.
        model.Music = std::make_shared<Music>(row);
    }

    // The server's play of the mode, prepared and started, as the pre-game leaves it.
    void startPlay(Mode mode) {
        // The start is sent from inside the prepare callback, so the server sees the two in that
        // order. A failure of either step is reported at once by the shared handler, and the wait
        // below then fails as well.
        bool done = false;
        const auto started = [&done](const auto&) { done = true; };
        const auto failed = [](const auto&, const auto&) { FAIL() << "the play did not start"; };
        switch (mode) {
            case Mode::ScoreAttack:
                GameService::ScoreAttackPrepare([&](const auto&) {
                    GameService::StartScoreAttack(withHeart<GameService::GameStartRequest::ScoreAttack>(),
                                                  started, failed);
                }, failed);
                break;
            case Mode::Macaron:
            // Both macaron modes start through the same event request. They differ later, in the
            // event id their end reports.
            case Mode::MacaronBonusStage:
                GameService::EventPrepare([&](const auto&) {
                    GameService::StartEvent(withHeart<GameService::GameStartRequest::Event>(), started, failed);
                }, failed);
                break;
            case Mode::Tower:
                GameService::TowerEventPrepare([&](const auto&) {
                    GameService::StartEventTower(withHeart<GameService::GameStartRequest::EventTower>(), started,
                                                 failed);
                }, failed);
                break;
            // Mission, Extra and Secret plays arrive here. The stage type is read from the model
            // for both requests, so a test must set model.stageType before it calls startPlay.
            default:
                GameService::Prepare(Stage, static_cast<std::int32_t>(model.stageType), [&](const auto&) {
                    auto start = withHeart<GameService::GameStartRequest::Mission>();
                    start.stageId = Stage;
                    start.stageType = static_cast<std::int32_t>(model.stageType);
                    GameService::Start(start, started, failed);
                }, failed);
        }
        // A fatal assertion leaves only this helper, not the test that called it, so after a
        // failed start the test still runs on and may report further failures.
        ASSERT_TRUE(until([&done] { return done; }));
    }

    // The start requests are unrelated types that share a heart field, so a template fills it with
    // 1 for whichever one is asked for.
    template <class Start>
    static Start withHeart() {
        Start start;
        start.heart = 1;
        return start;
    }

    // Requests the result and waits for either callback. The Outcome is shared with the callbacks
    // rather than held on the stack, so one that arrives after the wait has given up still writes
    // to live memory.
    Outcome end(ScenePuzzleModeConductor& modes) {
        auto heard = std::make_shared<Outcome>();
        modes.RequestResult(
            [heard](const auto&, auto result) {
                heard->succeeded = heard->ended = true;
                // Success and a usable result are recorded apart, so a success callback that
                // brings a null result can be told from a full one.
                heard->hasResult = result != nullptr;
            },
            [heard] { heard->failed = heard->ended = true; });
        EXPECT_TRUE(until([heard] { return heard->ended; })) << "no callback ran";
        return *heard;
    }

    // Buys an encore and plays the player's part if a dialog comes up: it presses the close
    // button, then waits for the callback that follows. A test that must look at the open dialog
    // calls ExecuteEncore itself.
    Outcome encore(ScenePuzzleModeConductor& modes) {
        auto heard = std::make_shared<Outcome>();
        modes.ExecuteEncore([heard](const auto&) { heard->succeeded = heard->ended = true; },
                            [heard] { heard->cancelled = heard->ended = true; },
                            [heard] { heard->failed = heard->ended = true; });
        // A refusal holds its callback back until the dialog closes, so waiting for the callback
        // alone would run out. The wait therefore ends on a dialog too.
        EXPECT_TRUE(until([heard] { return heard->ended || !Dialogs().empty(); })) << "nothing came";
        if (!heard->ended) {
            Dialogs().back()->BottomClose().Press();
            EXPECT_TRUE(until([heard] { return heard->ended; })) << "no callback ran";
        }
        return *heard;
    }

    // The stage's mission 4 (of the period type given), its extra mission 6 and secret mission 12 as the
    // play's copies; the local server holds an extra mission 6 on the same stage.
    void chooseMissions(std::int32_t stagePeriod = 0) {
        // Only the stage mission gets the period type. With 1 it becomes a one-play mission, while
        // the extra and secret missions keep their default.
        Master::MissionStageMst stage;
        stage.periodCount = stagePeriod;
        stage.missionStageMstId = 4;
        stage.stageId = Stage;
        stage.missionId = 4;
        // The target is JSON text inside the row, as the master data holds it: a score of 10 here
        // and for the extra mission, 10 gold for the secret one.
        stage.actionTarget = R"({"value":{"score":10}})";
        Master::MissionExtraMst extra;
        extra.missionExtraMstId = 6;
        extra.stageId = Stage;
        extra.missionId = 6;
        extra.actionTarget = R"({"value":{"score":10}})";
        Master::MissionSecretMst secret;
        secret.missionSecretMstId = 12;
        secret.stageId = Stage;
        secret.missionId = 12;
        secret.actionTarget = R"({"value":{"gold":10}})";
        model.Missions = Brevant::App::GameResult::Missions(
            Missions::MusicMission::FromMst(stage), Missions::SecretMission::FromMst(secret, true),
            Missions::ExMission::FromMst(extra), false);
    }

    // The next mission end answered as a play that earned nothing: the local server keeps the game's rules
    // and refuses a secret mission it never opened, which these tests make up on the client's side.
    void answerAClearedPlay() {
        const Json nothing = {{"type", 0}, {"value", 0}};
        // The answer is scripted for one request to the mission result path. An encore bought
        // before the end goes to another path and does not use it up, and later ends get the
        // server's own answer again.
        server().Command(
            {{"cmd", "api_answer"},
             {"path", GameService::UrlResult},
             {"times", 1},
             {"payload",
              {{"resultPuzzle",
                {{"miniEvent", Json::array()},
                 {"member", Json::array()},
                 {"result",
                  {{"rankPoint", 0}, {"isHighScoreFlag", false}, {"rewardItem", Json::array()}, {"star", 0},
                   {"starUpRewardItem", Json::array()}}},
                 {"mission", {{"isUpdateDaily", false}, {"daily", Json::array()}, {"dailyCampaign", nothing}}},
                 {"openSecretMission", Json::array()},
                 {"treasureList", Json::array()}}}}}});
    }

    // The master rows as the table's only ones, expanded for the queries.
    template <class Table, class Row>
    static void storeRows(std::vector<Row> rows) {
        // Inserts the rows, expands the table and waits for its count to match. The comparison is
        // for equality, so the wait would fail if the table held further rows besides these.
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
        const auto count = rows.size();
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, count] { return static_cast<std::size_t>(table.GetCount()) == count; }));
    }

    // The cached tower set with its mission of the event, area and id chosen, as a play's start leaves it.
    static void chooseTowerMission(std::int32_t eventId, std::int32_t areaId, std::int32_t missionId,
                                   std::int32_t periodCount = 0) {
        // The row's own key is fixed at 1 and is separate from the mission id, which the callers
        // choose.
        Master::EventMissionTowerMst row;
        row.periodCount = periodCount;
        row.towerMissionMstId = 1;
        row.eventId = eventId;
        row.areaId = areaId;
        row.missionId = missionId;
        storeRows<Master::EventMissionTowerMstTable>(std::vector{row});
        // The holding event has to be given a value before its event id can be set through it,
        // hence the assignment inside the dereference.
        Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes prepared;
        (*(prepared.getHoldingEventTower = Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes::Parameter{}))
            .eventId = eventId;
        auto& missions = DataManager::Instance().GetMissions();
        // The list is built for the event, the current mission is picked from it by mission id and
        // area, and only then is the set saved to the cache. The assertion below reads the cached
        // copy, so a mission that was not found shows up here and not in a later end.
        missions.EventTower().CreateMissionList(prepared);
        missions.EventTower().UpdateCurrentMission(missionId, areaId, false);
        missions.SaveCacheEventTower();
        ASSERT_NE(missions.CacheEventTower->CurrentMission(), nullptr);
    }

    // Conductors keep a pointer to this model, so it must outlive them. As a fixture member it
    // outlasts those the tests build on the stack.
    ScenePuzzleModel model;
};

TEST_F(ModeConductorImplsTest, EachModesEndReachesItsPathAndTheServerReadsItAsThatModesRecord) {
    struct Case {
        Mode mode;
        const char* path;
    };
    for (const Case& play : {Case{Mode::Mission, GameService::UrlResult},
                             Case{Mode::ScoreAttack, GameService::UrlResultScoreAttack},
                             Case{Mode::Macaron, GameService::UrlResultMacaron},
                             Case{Mode::Tower, GameService::UrlResultTower}}) {
        SCOPED_TRACE(play.path);
        model.GameMode = play.mode;
        startPlay(play.mode);
        // The tower end takes its event, area and mission from the cached current mission. The
        // event must be 102, since the local server refuses an end that names another.
        if (play.mode == Mode::Tower) {
            chooseTowerMission(TowerEvent, 1, 1);
        }
        ScenePuzzleModeConductor modes(&model, nullptr);
        const Outcome heard = end(modes);
        EXPECT_TRUE(heard.succeeded) << "the server accepted the record";
        EXPECT_TRUE(heard.hasResult);
        // The body is looked up by path, so finding an object here shows that the mode's end went
        // to its own address.
        const Json sent = sentPayload(play.path);
        ASSERT_TRUE(sent.is_object());
        EXPECT_EQ(sent["eraseTarget"], 0);
        EXPECT_EQ(sent["chainCount"], Json::array());
        EXPECT_GT(sent["executeTime"].get<std::uint64_t>(), 0u) << "stamped as it was posted";
    }
    // The bodies of earlier plays can still be read by path after the loop. The macaron count
    // travels as text inside the record, so the comparison is exact down to the space before the
    // colon.
    EXPECT_EQ(sentPayload(GameService::UrlResultMacaron)["eventData"], "{\"macaron\" : 0}");
    // The key is absent from the score attack record altogether, whereas a tower end sends it with
    // a null value.
    EXPECT_EQ(sentPayload(GameService::UrlResultScoreAttack).count("treasureList"), 0u);
}

TEST_F(ModeConductorImplsTest, ASecretPlayReportsItsSecretIdBesideTheStageMissionAndItsEncoreTheSecretAlone) {
    chooseMissions();
    model.Music->SetSecretMissionId(12);
    struct Case {
        Mode mode;
        StageType stageType;
        std::int32_t secretId;
        std::int32_t stageId;
        std::int32_t missionId;
        std::int32_t encoreMissionId;
    };
    // In the secret play the end names secret 12 together with stage mission 4, but the encore
    // names secret 12 with mission 0. The other two plays send secret 0 and use their own mission,
    // 4 or 6, in both requests.
    for (const Case& play : {Case{Mode::Secret, StageType::Normal, 12, Stage, 4, 0},
                             Case{Mode::Mission, StageType::Normal, 0, Stage, 4, 4},
                             Case{Mode::Extra, StageType::Extra, 0, Stage, 6, 6}}) {
        SCOPED_TRACE(static_cast<int>(play.mode));
        model.GameMode = play.mode;
        // Set before startPlay, which passes the stage type to the server, and compared again with
        // the one in the end's record.
        model.stageType = play.stageType;
        model.Music->SetSecretMissionId(play.secretId);
        startPlay(play.mode);
        if (play.secretId != 0) {
            // Scripted after the play has started and before the end. The ordinary and extra plays
            // skip this and are judged by the server itself.
            answerAClearedPlay();
        }
        ScenePuzzleModeConductor modes(&model, nullptr);
        EXPECT_TRUE(encore(modes).succeeded);
        const Json bought = sentPayload(GameService::UrlEncore);
        // The three modes share encore mode 2. A tower encore sends 4.
        EXPECT_EQ(bought["mode"], 2);
        EXPECT_EQ(bought["secret_id"], play.secretId);
        EXPECT_EQ(bought["mission_id"], play.encoreMissionId);
        EXPECT_EQ(bought["stage_id"], Stage);

        EXPECT_TRUE(end(modes).succeeded);
        const Json sent = sentPayload(GameService::UrlResult);
        EXPECT_EQ(sent["secretId"], play.secretId);
        EXPECT_EQ(sent["stageId"], play.stageId);
        EXPECT_EQ(sent["missionId"], play.missionId);
        EXPECT_EQ(sent["stageType"], static_cast<int>(play.stageType));
        EXPECT_EQ(sent["isEncore"], 0) << "the scene, not the conductor, marks the bought encore";
    }
}

TEST_F(ModeConductorImplsTest, ATowerEncoreSendsTheMissionIdWhereTheEventIdIsNamed) {
    model.GameMode = Mode::Tower;
    startPlay(Mode::Tower);
    // Event 102, area 2 and mission 3 are all different, so two swapped fields cannot pass
    // unnoticed in the checks below.
    chooseTowerMission(TowerEvent, 2, 3);
    ScenePuzzleModeConductor modes(&model, nullptr);
    EXPECT_TRUE(encore(modes).succeeded);
    const Json bought = sentPayload(GameService::UrlEncore);
    EXPECT_EQ(bought["mode"], 4);
    EXPECT_EQ(bought["event_id"], 3) << "the mission's id";
    EXPECT_EQ(bought["mission_id"], TowerEvent) << "the mission's event";
    EXPECT_EQ(bought["secret_id"], 0);

    EXPECT_TRUE(end(modes).succeeded);
    const Json sent = sentPayload(GameService::UrlResultTower);
    // Comparing the four fields as one tuple shows them side by side on a failure, which makes a
    // swap easy to spot.
    EXPECT_EQ(std::make_tuple(sent["eventId"], sent["areaId"], sent["missionId"], sent["macaron"]),
              std::make_tuple(Json(TowerEvent), Json(2), Json(3), Json(0)))
        << "the end names them the right way round";
    EXPECT_EQ(sent["treasureList"], Json(nullptr));
}

TEST_F(ModeConductorImplsTest, ABonusStageReportsTheRunningBonusCyclesEvent) {
    Master::EventCycleMst bonus;
    bonus.eventCycleMstId = 1;
    bonus.eventId = MacaronEvent;
    bonus.eventType = Master::EventCycleMstExtension::BonusEventType;
    // The cycle runs from 2000 to 2100 in UTC, so it counts as running on whatever day in that
    // span the test is run.
    bonus.eventStartTime = Solvane::DateTime(2000, 1, 1, Solvane::DateTimeKind::Utc);
    bonus.eventEndTime = Solvane::DateTime(2100, 1, 1, Solvane::DateTimeKind::Utc);
    storeRows<Master::EventCycleMstTable>(std::vector{bonus});
    auto macarons = std::make_shared<Brevant::App::ClientData::EventMacaronMissions>();
    // The cache and the local pointer share one object, so changing IsBonusStage in the loop
    // changes what the conductor finds in the cache.
    DataManager::Instance().GetMissions().CacheEventMacaron = macarons;
    for (const bool bonusStage : {true, false}) {
        SCOPED_TRACE(bonusStage);
        macarons->IsBonusStage = bonusStage;
        // The mode and the cached flag are switched together, so the two passes describe a
        // consistent bonus stage and a consistent ordinary play.
        model.GameMode = bonusStage ? Mode::MacaronBonusStage : Mode::Macaron;
        startPlay(model.GameMode);
        ScenePuzzleModeConductor modes(&model, nullptr);
        EXPECT_TRUE(end(modes).succeeded);
        EXPECT_EQ(sentPayload(GameService::UrlResultMacaron)["eventId"], bonusStage ? MacaronEvent : 0)
            << "an ordinary play names its mission's event, none here";
    }
}

TEST_F(ModeConductorImplsTest, TheMacaronEventNeverOffersAnEncoreNorCountsProgress) {
    // Both answers depend on the mode here, so no play is started and no mission is chosen.
    for (const Mode mode : {Mode::Macaron, Mode::MacaronBonusStage}) {
        model.GameMode = mode;
        ScenePuzzleModeConductor modes(&model, nullptr);
        EXPECT_FALSE(modes.IsOnePlayMission());
        EXPECT_FALSE(modes.IsNeedUpdateProgress());
    }
}

TEST_F(ModeConductorImplsTest, TheStageMissionReportsTheTrackedProgressWithTheScoreItemAndSaturated) {
    using EActionType = MissionItemBase::EActionType;
    struct Case {
        EActionType type;
        uint64_t tracked;
        bool scoreItem;
        std::int64_t reported;
    };
    chooseMissions();
    model.GameMode = Mode::Mission;
    // With the score item a tracked 1000 is reported as 1100, without it as 1000. The two large
    // values must stop at 2,147,483,647, the highest signed 32-bit number. Merely cutting
    // 4,294,967,396 to 32 bits would leave 100, because it is 2^32 plus 100, so the last row tells
    // saturation from truncation.
    for (const Case& play : {Case{EActionType::Score, 1000, true, 1100}, Case{EActionType::Score, 1000, false, 1000},
                             Case{EActionType::Gold, 5'000'000'000, false, 2'147'483'647},
                             Case{EActionType::Score, 4'294'967'396, false, 2'147'483'647}}) {
        SCOPED_TRACE(play.tracked);
        model.Items = play.scoreItem ? std::vector{PuzzleDefine::EPuzzleItem::eScoreUp}
                                     : std::vector<PuzzleDefine::EPuzzleItem>{};
        // The mission registry is a singleton that outlives the cases, so it is emptied before the
        // next tracked item goes in. The key must equal the item's id, 4 here, for the stage
        // mission to find its progress.
        MissionMng::Instance().UnRegisterAllMissionData();
        MissionMng::SetMusicMissionKey(4);
        MissionMng::Instance().RegisterMissionData(
            std::make_shared<MissionItemBase>(4, play.type, "", 10'000'000'000, play.tracked, 0));
        // Every pass needs a play of its own, because its end must be accepted before the progress
        // is checked.
        startPlay(Mode::Mission);
        ScenePuzzleModeConductor modes(&model, nullptr);
        EXPECT_TRUE(end(modes).succeeded);
        // The missions are chosen once for all the cases, so the second one expects 1000 where the
        // first left 1100. The progress is thus replaced by the new value, neither added up nor
        // kept at its highest.
        EXPECT_EQ(model.Missions.MusicMission()->ProgressCurrent(), play.reported);
    }
}

TEST_F(ModeConductorImplsTest, TheOnePlayRuleAndTheProgressFollowTheModesMission) {
    model.GameMode = Mode::Mission;
    // Built while the model has no missions, so both questions must cope with that and answer
    // false.
    ScenePuzzleModeConductor missionless(&model, nullptr);
    EXPECT_FALSE(missionless.IsOnePlayMission()) << "no missions, no one-play mission";
    EXPECT_FALSE(missionless.IsNeedUpdateProgress());

    // Period type 1 goes to the stage mission alone, which is why only Mode::Mission is expected
    // to be one-play in the table below.
    chooseMissions(1);
    struct Case {
        Mode mode;
        bool onePlay;
    };
    for (const Case& play : {Case{Mode::Mission, true}, Case{Mode::Extra, false}, Case{Mode::Secret, false}}) {
        model.GameMode = play.mode;
        ScenePuzzleModeConductor modes(&model, nullptr);
        EXPECT_EQ(modes.IsOnePlayMission(), play.onePlay) << static_cast<int>(play.mode);
    }

    model.GameMode = Mode::Tower;
    ScenePuzzleModeConductor tower(&model, nullptr);
    EXPECT_FALSE(tower.IsOnePlayMission()) << "no tower missions";
    // The conductor built above is asked again without being rebuilt, so its answer has to follow
    // the cache. Event 12 is not one the server holds, which does no harm as no end is sent here.
    chooseTowerMission(12, 2, 3, 1);
    EXPECT_TRUE(tower.IsOnePlayMission());
    MissionMng::Instance().UnRegisterAllMissionData();
    EXPECT_FALSE(tower.IsNeedUpdateProgress()) << "without its tracked item";
    // Key 3 is the id of the tower mission just chosen, and the item registered under it is what
    // turns the progress answer from false to true.
    MissionMng::SetMusicMissionKey(3);
    MissionMng::Instance().RegisterMissionData(
        std::make_shared<MissionItemBase>(3, MissionItemBase::EActionType::Score, "", 10, 0, 0));
    EXPECT_TRUE(tower.IsNeedUpdateProgress());
}

TEST_F(ModeConductorImplsTest, EachEncoreOutcomeReachesItsOwnCallback) {
    model.GameMode = Mode::ScoreAttack;
    // One started play serves all the encores of this test, since none of them is followed by an
    // end.
    startPlay(Mode::ScoreAttack);
    ScenePuzzleModeConductor modes(&model, nullptr);
    const Outcome granted = encore(modes);
    EXPECT_TRUE(granted.succeeded);

    // A refusal is a well-formed answer with encore set to false. It leads to the cancel callback,
    // unlike the error answer further down, which leads to the failure callback.
    answer(GameService::UrlEncore, {{"payload", {{"encore", false}}}});
    auto refused = std::make_shared<Outcome>();
    // Called directly because the encore helper would close the dialog by itself, and the test has
    // to see what happens while it is still open.
    modes.ExecuteEncore([refused](const auto&) { refused->succeeded = true; },
                        [refused] { refused->cancelled = true; }, [refused] { refused->failed = true; });
    ASSERT_TRUE(until([] { return !Dialogs().empty(); })) << "a refusal tells the player";
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{ModeServiceCallbacks::EncoreRefusedText});
    // Gives a callback that came too early five frames to show itself. Without them the check
    // below could pass simply because nothing had run yet.
    Frames(5);
    EXPECT_FALSE(refused->cancelled) << "not before the dialog closes";
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([refused] { return refused->cancelled; }));
    EXPECT_FALSE(refused->succeeded || refused->failed);

    answer(GameService::UrlEncore, {{"errors", error(10001)}});
    const Outcome failed = encore(modes);
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.succeeded || failed.cancelled);

    // The answer is held back but not changed, so the encore must still succeed within the
    // helper's wait.
    sample(GameService::UrlEncore, {{"delay", 0.5}});
    EXPECT_TRUE(encore(modes).succeeded) << "a slow answer still comes through";
}

TEST_F(ModeConductorImplsTest, AnEndTheServerRefusesReachesTheFailureHookAndNeverTheResult) {
    struct Case {
        const char* name;
        std::function<void()> script;
    };
    const std::vector<Case> cases = {
        {"a logical error", [] { answer(GameService::UrlResultScoreAttack, {{"errors", error(10001)}}); }},
        {"an answer without its payload", [] { answer(GameService::UrlResultScoreAttack, {{"payload", Json::object()}}); }},
        {"the player store's refusal of an end without a started play", [] {}},
    };
    model.GameMode = Mode::ScoreAttack;
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // Sent before the case's own script, so that what an earlier case scripted does not decide
        // this one. The last case depends on it, as it scripts nothing.
        server().Command({{"cmd", "api_clear"}});
        refusal.script();
        ScenePuzzleModeConductor modes(&model, nullptr);
        const Outcome heard = end(modes);
        EXPECT_TRUE(heard.failed);
        EXPECT_FALSE(heard.succeeded);
    }
}

TEST_F(ModeConductorImplsTest, TheTutorialAndAModeOutsideTheTableReportFailureNeverAnEmptySuccess) {
    // Mode::None has an implementation of its own that answers the questions but fails the end,
    // while mode 9 has none at all. Both must reach the failure callback, or end() would wait for
    // nothing.
    model.GameMode = Mode::None;
    ScenePuzzleModeConductor tutorial(&model, nullptr);
    ASSERT_NE(tutorial.conductorImpl, nullptr);
    EXPECT_TRUE(tutorial.IsOnePlayMission());
    EXPECT_FALSE(tutorial.IsNeedUpdateProgress());
    EXPECT_TRUE(end(tutorial).failed);

    // The number 9 is cast because the table has no entry for it. Create answers null, and the
    // conductor built below keeps that null and still reports the failure.
    EXPECT_EQ(ModeConductorImpls::Create(static_cast<Mode>(9)), nullptr);
    model.GameMode = static_cast<Mode>(9);
    ScenePuzzleModeConductor unknown(&model, nullptr);
    EXPECT_EQ(unknown.conductorImpl, nullptr);
    EXPECT_TRUE(end(unknown).failed);
}

TEST_F(ModeConductorImplsTest, TheResultHandOverGivesTheSceneTheRecordAndTheScore) {
    model.GameMode = Mode::ScoreAttack;
    startPlay(Mode::ScoreAttack);
    ScenePuzzleModeConductor modes(&model, nullptr);
    // The ending starts from the model and not from a conductor passed to it, so the model has to
    // know the conductor before the result is transmitted.
    model.modeConductor = &modes;
    bool handed = false;
    bool failed = false;
    model.Ending().TransmitGameResult(
        [&handed](auto result, const auto& score) {
            // A null result leaves the flag false, so the wait below would run out instead of
            // taking an empty hand-over for a success.
            handed = result != nullptr;
            EXPECT_EQ(score.ValueTotal, 0u);
        },
        [&failed] { failed = true; });
    // Both flags are locals captured by reference, so the wait also keeps them and the conductor
    // alive until a callback has run.
    ASSERT_TRUE(until([&] { return handed || failed; }));
    EXPECT_TRUE(handed);
    // The zero total handed to the scene is also the score the server was sent.
    EXPECT_EQ(sentPayload(GameService::UrlResultScoreAttack)["score"], 0);
}

}  // namespace ModeConductorImplsTests
}  // namespace
