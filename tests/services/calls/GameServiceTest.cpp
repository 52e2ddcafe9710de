/*
 * Game calls from prepare through start to result run against sample answers, and the checks read
 * what they leave in the shared DataManager, such as hearts, boost rate, helpers, missions and
 * campaign. The answer for a path is set before the call; sample() can also change or drop parts
 * of the stored sample. seedModel() and expectModelKept() work as a pair around answers that must
 * change nothing. Mission checks need missionRows() first, since progress attaches to missions
 * built from those tables. The last test sets no answers and plays on a fresh account instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/EventMacaronBgObject.h"
#include "assets/loaders/catalog/EventTowerBgObject.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/ServerTime.h"
#include "player/DataManager.h"
#include "services/ServiceFixture.h"
#include "services/calls/game/GameService.h"
#include "services/calls/ServicePost.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace GameServiceTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::ServicePost;
using Brevant::Data::Service::Game::GameService;
using namespace Brevant::Data::TypeMap::Game;
using Brevant::Data::TypeMap::GameResult::GameResultRes;

// Notes the event ids a background loader is asked for, and loads nothing.
template <class Loader>
class NotingLoader : public Loader {
public:
    // The callback is dropped, so a caller that waited for the background to load would never
    // continue.
    void LoadAsset(int eventId, typename Loader::OnLoad) override { asked.push_back(eventId); }
    std::vector<int> asked;
};
using NotingMacaronBg = NotingLoader<Brevant::Core::Manager::EventMacaronBgObject>;
using NotingTowerBg = NotingLoader<Brevant::Core::Manager::EventTowerBgObject>;

class GameServiceTest : public ServiceTests::ServiceFixture {
protected:
    static DataManager& data() { return DataManager::Instance(); }

    // The getter fills two values at once; the recovery time is thrown away.
    static std::int32_t hearts() {
        std::int32_t stamina = 0;
        std::int32_t leftTime = 0;
        data().User().GetHeartAndRecoverLeftTime(stamina, leftTime);
        return stamina;
    }

    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        // The table may not show the rows at once, so the wait on its count is what makes them
        // readable on return. The count must equal rows.size(), so one call has to supply the
        // whole table. A failed ASSERT leaves only this helper, and the calling test runs on.
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }

    // The mission rows the sample answers name: stage 1's three stage missions and two extra ones,
    // stage 4's first, stage 5's second secret one, the macaron event's sixth and the tower event's
    // fourth mission with its hard copy in area 103.
    static void missionRows() {
        using namespace Brevant::Data::TypeMap::MasterData;
        auto& tables = MissionMasterTables::Current();
        // The key combines stage and mission: stage 1 mission 3 gets 13, stage 4 mission 1 gets
        // 41. Mission numbers must stay below 10, as stage 1 mission 11 would give 21, the key of
        // stage 2 mission 1.
        const auto stageRow = [](std::int32_t stage, std::int32_t mission) {
            MissionStageMst row;
            row.missionStageMstId = stage * 10 + mission;
            row.stageId = stage;
            row.missionId = mission;
            row.actionTarget = R"({"value":{"score":10}})";
            return row;
        };
        fill(tables.stageMissions, std::vector<MissionStageMst>{stageRow(1, 1), stageRow(1, 2), stageRow(1, 3),
                                                                stageRow(4, 1)});
        std::vector<MissionExtraMst> extras;
        // The extra missions reuse the stage and mission numbers of two stage missions, so a
        // record put in the wrong list would still find a match there and show up in the counts.
        for (std::int32_t mission : {2, 3}) {
            MissionExtraMst row;
            row.missionExtraMstId = mission;
            row.stageId = 1;
            row.missionId = mission;
            row.actionTarget = R"({"value":{"score":10}})";
            extras.push_back(row);
        }
        fill(tables.extraMissions, extras);
        MissionSecretMst secret;
        secret.missionSecretMstId = 1;
        secret.stageId = 5;
        secret.missionId = 2;
        fill(tables.secretMissions, std::vector<MissionSecretMst>{secret});
        EventMissionMacaronMst macaron;
        macaron.eventMissionMacaronMstId = 1;
        macaron.eventId = 77;
        macaron.missionId = 6;
        fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<EventMissionMacaronMstTable>(),
             std::vector<EventMissionMacaronMst>{macaron});
        EventMissionTowerMst tower;
        tower.towerMissionMstId = 1;
        tower.eventId = 78;
        tower.areaId = 1;
        tower.missionId = 4;
        // Copied once the shared fields are set, so the hard row differs only in its key and its
        // area.
        EventMissionTowerMst hard = tower;
        hard.towerMissionMstId = 2;
        hard.areaId = 103;
        fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<EventMissionTowerMstTable>(),
             std::vector<EventMissionTowerMst>{tower, hard});
        // Builds the missions from the rows, so it has to come after the last fill().
        data().GetMissions().MakeMissionList();
    }

    // How many of a stage's missions of one kind carry the server's progress.
    static std::size_t played(const std::vector<std::shared_ptr<Brevant::App::ClientData::Mission::MissionBase>>& missions) {
        // A mission fresh from the master rows counts as a first play until a record from the
        // server takes its place.
        return static_cast<std::size_t>(
            std::count_if(missions.begin(), missions.end(), [](const auto& mission) { return !mission->IsFirstPlay(); }));
    }

    // A model that a refused answer must leave as it is.
    static void seedModel() {
        // These values differ from what the samples bring, for example 9 hearts against 4 after a
        // prepare and a rate of 7 against 150, so a partly applied answer shows up.
        data().User().UpdateStamina(9, 60);
        data().BaseHeartBoostRate = 7;
        data().TotalEventPoint = 5;
        Brevant::Data::TypeMap::Basic::DailyMissionCampaign campaign;
        campaign.type = 9;
        data().GetMissions().UpdateDailyMissionCampaign(campaign);
    }
    // The numbers are those of seedModel(); a change there has to be made here too.
    static void expectModelKept() {
        EXPECT_EQ(hearts(), 9);
        EXPECT_EQ(data().BaseHeartBoostRate, 7);
        EXPECT_EQ(data().TotalEventPoint, 5);
        EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), 9);
    }

    static void answerPayload(const std::string& path, Json payload) {
        // Replaces the payload whole, where sample() starts from the stored one and edits it.
        server().Command({{"cmd", "api_answer"}, {"path", path}, {"payload", std::move(payload)}});
    }

    // The background loaders on a live asset manager, in place of the downloading ones of the one the
    // client started with.
    struct Backgrounds {
        // Plain pointers to components of the scene object that holds them; they are good for as
        // long as that object lives.
        NotingMacaronBg* macaron = nullptr;
        NotingTowerBg* tower = nullptr;
    };
    static Backgrounds notingBackgrounds() {
        using Brevant::Core::Manager::AssetManager;
        // Destroying the old manager may not take effect at once, so the code waits until the
        // shared instance is gone. Creating the new one earlier could let two exist side by side.
        if (const auto started = AssetManager::SharedInstance()) {
            Engine::Destroy(started.Get());
            EXPECT_TRUE(until([] { return !AssetManager::SharedInstance(); }));
        }
        auto* holder = Engine::SceneObject::Create("assets");
        // The noting loaders are in place on the object before the manager's Init() runs; keep
        // that order.
        Backgrounds loaders{holder->AddComponent<NotingMacaronBg>(), holder->AddComponent<NotingTowerBg>()};
        holder->AddComponent<AssetManager>()->Init();
        return loaders;
    }

    static void fixClock() {
        Solvane::Http::Util::ServerTime::SetNow(
            Solvane::DateTime(2024, 1, 2, 3, 4, 5, Solvane::DateTimeKind::Utc));
    }
    // The time set by fixClock() in Unix seconds: 1704153600 for midnight UTC of 2 January 2024,
    // plus 3 * 3600 + 4 * 60 + 5 = 11045. The two have to change together.
    static constexpr std::uint64_t FixedSeconds = 1'704'164'645;
};

// Every prepare alike: hearts, boost rate and helpers from the answer; the helper list replaced whole,
// even by an empty one; an answer without its hearts or its payload changes nothing and ends in onError.
struct PrepareCase {
    const char* path;
    // Hides the differing answer types behind one signature. The CallEnd is written when the
    // answer arrives, so it must outlive the wait for it.
    std::function<void(ServiceTests::CallEnd<bool>&)> call;
};

// The prepare with callbacks that note how it ended.
template <class Response>
std::function<void(ServiceTests::CallEnd<bool>&)> noting(
    std::function<void(ServicePost::OnSuccess<Response>, ServicePost::OnError<Response>)> prepare) {
    // The prepare is copied into the returned function, while heard is held by reference until a
    // callback runs.
    return [prepare](ServiceTests::CallEnd<bool>& heard) {
        prepare(
            [&heard](const auto& answer) {
                // Notes whether an answer came, not the answer itself, which is why one
                // CallEnd<bool> serves the four response types.
                heard.answer = answer.has_value();
                heard.ended = true;
            },
            [&heard](const auto& error, const auto&) {
                heard.error = error;
                heard.ended = true;
            });
    };
}

// Prepare takes a stage and a stage type before its callbacks, so a lambda fixes them to 101 and
// 1; the other three prepares fit as they are.
std::vector<PrepareCase> prepareCases() {
    return {
        {GameService::UrlPrepare, noting<GamePrepareRes>([](auto onSuccess, auto onError) {
             GameService::Prepare(101, 1, std::move(onSuccess), std::move(onError));
         })},
        {GameService::UrlEventPrepare, noting<GameEventPrepareRes>(GameService::EventPrepare)},
        {GameService::UrlTowerEventPrepare, noting<GameTowerEventPrepareRes>(GameService::TowerEventPrepare)},
        {GameService::UrlScoreAttackPrepare, noting<GameScoreAttackRes>(GameService::ScoreAttackPrepare)},
    };
}

TEST_F(GameServiceTest, EveryPrepareSetsHeartsBoostRateAndReplacesTheHelpersWhole) {
    for (const PrepareCase& prepare : prepareCases()) {
        SCOPED_TRACE(prepare.path);
        sample(prepare.path);
        ServiceTests::CallEnd<bool> heard;
        prepare.call(heard);
        ASSERT_TRUE(until([&] { return heard.ended; }));
        EXPECT_TRUE(heard.answer.value_or(false));
        EXPECT_EQ(hearts(), 4);
        EXPECT_EQ(data().BaseHeartBoostRate, 150);
        ASSERT_EQ(data().GetHelpers().List().size(), 1u) << "the helper without a member is left out";
        EXPECT_EQ(data().GetHelpers().List()[0]->UserId(), 88);

        // The second answer has an empty helper list. Reading that as no change would leave player
        // 88 in place from the first answer.
        sample(prepare.path, {{"with", {{"helper", Json::array()}}}});
        // A fresh record is needed, since heard has already ended and a wait on it would return at
        // once.
        ServiceTests::CallEnd<bool> empty;
        prepare.call(empty);
        ASSERT_TRUE(until([&] { return empty.ended; }));
        EXPECT_TRUE(data().GetHelpers().List().empty());
    }
}

TEST_F(GameServiceTest, APrepareWithoutItsHeartsOrItsPayloadEndsInOnErrorAndChangesNothing) {
    for (const PrepareCase& prepare : prepareCases()) {
        for (const bool wholePayload : {false, true}) {
            SCOPED_TRACE(std::string(prepare.path) + (wholePayload ? " without payload" : " without hearts"));
            // Seeded again per round, so that a change made by one prepare fails there and is not
            // carried into the next.
            seedModel();
            if (wholePayload) {
                // Here the answer has nothing in its payload at all; the other branch keeps the
                // sample and removes just userData, where the hearts are.
                answerPayload(prepare.path, Json::object());
            } else {
                sample(prepare.path, {{"without", Json::array({"userData"})}});
            }
            ServiceTests::CallEnd<bool> heard;
            prepare.call(heard);
            ASSERT_TRUE(until([&] { return heard.ended; }));
            ASSERT_TRUE(heard.error);
            // The server reported no error in these rounds. The code is the client's own, for an
            // answer it cannot use.
            EXPECT_EQ(heard.error->code, ServicePost::ClientErrorCode);
            expectModelKept();
        }
    }
}

TEST_F(GameServiceTest, TheStageTypeOfAPrepareDecidesWhichMissionListItsStagesUpdate) {
    // The counts build up over the rounds. Type 3 touches neither list, type 2 gives progress to
    // the two extra missions, and type 1 to two of the three stage missions. The extras still read
    // 2 in the last round because the round before left them so.
    struct Case {
        std::int32_t stageType;
        std::size_t stageMissions;
        std::size_t extraMissions;
    };
    missionRows();
    // In turn on one model: the lists hold what the prepares before left in them.
    for (const Case& stage : {Case{3, 0, 0}, Case{2, 0, 2}, Case{1, 2, 2}}) {
        SCOPED_TRACE(stage.stageType);
        sample(GameService::UrlPrepare);
        const auto heard = run<GamePrepareRes>([&](auto onSuccess, auto onError) {
            GameService::Prepare(101, stage.stageType, onSuccess, onError);
        });
        ASSERT_TRUE(heard.answer);
        // The stage type goes out unchanged. Without a stored link the tokens are sent as null,
        // not left out.
        EXPECT_EQ(sentPayload(GameService::UrlPrepare), Json({{"stageId", 101},
                                                              {"stageType", stage.stageType},
                                                              {"accessToken", nullptr},
                                                              {"accessTokenSecret", nullptr}}));
        auto& missions = data().GetMissions();
        EXPECT_EQ(played(missions.GetStageMissions(1)), stage.stageMissions);
        EXPECT_EQ(played(missions.GetStageExMissions(1)), stage.extraMissions);
        // The secret mission, the campaign and the hearts are already set in the first round,
        // where type 3 left both lists alone, so they do not hang on the stage type.
        ASSERT_EQ(missions.SecretMissions().Missions.size(), 1u);
        EXPECT_EQ(missions.SecretMissions().Missions[0]->MissionId(), 2);
        EXPECT_EQ(missions.DailyCampaign().Type(), 2);
        EXPECT_EQ(hearts(), 4);
        EXPECT_EQ(data().BaseHeartBoostRate, 150);
        EXPECT_EQ(data().GetHelpers().List().size(), 1u);
    }
}

TEST_F(GameServiceTest, AStageMissionUpdateReplacesTheMissionOfTheSameStageAndIdInPlace) {
    missionRows();
    // Both missions are fetched before the first prepare, so the comparisons at the end can tell a
    // kept object from a replaced one.
    const auto untouched = data().GetMissions().GetStageMission(1, 0);
    const auto stageFour = data().GetMissions().GetStageMission(4, 0);
    sample(GameService::UrlPrepare);
    run<GamePrepareRes>([](auto onSuccess, auto onError) { GameService::Prepare(1, 1, onSuccess, onError); });
    // The second answer names mission 3 of stage 1 and mission 1 of stage 4. It leaves out mission
    // 2 of stage 1, whose progress of 3 has to survive from the first answer.
    sample(
        GameService::UrlPrepare,
        {{"with",
          {{"stage", Json::array({{{"stageId", 1}, {"missionId", 3}, {"actionData", "1/1"}, {"isClear", 1}},
                                  {{"stageId", 4}, {"missionId", 1}}})}}}});
    run<GamePrepareRes>([](auto onSuccess, auto onError) { GameService::Prepare(1, 1, onSuccess, onError); });
    const auto missions = data().GetMissions().GetStageMissions(1);
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[0], untouched) << "a mission no answer names keeps its object";
    EXPECT_EQ(missions[1]->MissionId(), 2);
    EXPECT_EQ(missions[1]->ProgressCurrent(), 3) << "the first answer's progress stays";
    EXPECT_EQ(missions[2]->MissionId(), 3) << "replaced at its own position";
    // Comes from the actionData 1/1 of the second answer.
    EXPECT_EQ(missions[2]->ProgressCurrent(), 1);
    EXPECT_NE(data().GetMissions().GetStageMission(4, 0), stageFour) << "stage 4's mission took its record";
}

TEST_F(GameServiceTest, TheEventPreparesKeepTheirEventAndAskForItsBackgroundBeforeTheCallerHears) {
    missionRows();
    const Backgrounds loaders = notingBackgrounds();
    // Filled inside the success callback. Reading the loader's list after the run would also pass
    // if the background were requested too late.
    std::vector<int> askedWhenHeard;
    sample(GameService::UrlEventPrepare);
    const auto macaron = run<GameEventPrepareRes>([&](auto onSuccess, auto onError) {
        // The wrapper copies onSuccess, because the outer lambda's parameter is gone once that
        // lambda returns and the answer may come later. The other captures live in the test
        // itself, so references are enough.
        GameService::EventPrepare(
            [&, onSuccess](const auto& answer) {
                askedWhenHeard = loaders.macaron->asked;
                onSuccess(answer);
            },
            onError);
    });
    ASSERT_TRUE(macaron.answer);
    EXPECT_EQ(askedWhenHeard, std::vector<int>{77});
    const auto& bonus = data().EventMacaronBonusStageData;
    EXPECT_EQ(bonus.missionId, 3);
    EXPECT_EQ(bonus.missionTitle, "Combo 20");
    EXPECT_TRUE(bonus.isAppearing);
    EXPECT_EQ(bonus.missionMax, 5);
    EXPECT_EQ(Brevant::Extensions::DateTimeExtension::ToUnixTime(bonus.missionNextTime), 1'700'003'600u);
    // Found through the row for event 77 and mission 6 that missionRows() stored.
    ASSERT_NE(data().GetMissions().EventMacaron().CurrentMision(), nullptr);
    EXPECT_EQ(data().GetMissions().EventMacaron().CurrentMision()->MissionId, 6);
    EXPECT_EQ(data().GetMissions().EventMacaron().MissionCount, 2);
    EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), 2);

    sample(GameService::UrlTowerEventPrepare);
    const auto tower = run<GameTowerEventPrepareRes>(GameService::TowerEventPrepare);
    ASSERT_TRUE(tower.answer);
    EXPECT_EQ(loaders.tower->asked, std::vector<int>{78});
    EXPECT_EQ(data().TotalEventPoint, 420);
    const auto& towerMissions = data().GetMissions().EventTower().EventMissionList();
    ASSERT_EQ(towerMissions.size(), 2u);
    EXPECT_EQ(towerMissions[0]->Step, 7);
    EXPECT_EQ(towerMissions[1]->StepNumMaxHard, 9) << "the hard record of area 3";
}

TEST_F(GameServiceTest, AScoreAttackPrepareTakesTheWeeksTotal) {
    sample(GameService::UrlScoreAttackPrepare);
    const auto heard = run<GameScoreAttackRes>(GameService::ScoreAttackPrepare);
    ASSERT_TRUE(heard.answer);
    // The maximum, 18446744073709551615, does not fit a signed 64-bit integer and would be rounded
    // as a double, so the total has to stay unsigned all the way from the answer to the user.
    EXPECT_EQ(data().User().TotalWeekHighScore, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), 2);
}

TEST_F(GameServiceTest, AStartWithoutBoostItemsSendsThreeEmptyListsStampedAtPostTime) {
    // Must come before the start. The request below is given no executeTime; the service stamps it
    // from this clock.
    fixClock();
    GameStartRequest::Mission request;
    request.stageId = 101;
    request.stageType = 1;
    request.heart = 5;
    request.teamNo = 2;
    request.clientVersion = "1.2.3.4";
    sample(GameService::UrlStart);
    const auto heard = run<GameStartRes>(
        [&](auto onSuccess, auto onError) { GameService::Start(request, onSuccess, onError); });
    ASSERT_TRUE(heard.answer);
    const Json sent = sentPayload(GameService::UrlStart);
    EXPECT_EQ(sent["executeTime"], FixedSeconds);
    // With no boost items the three lists are still sent, empty rather than null or missing. In
    // the same way the helper data goes out filled with zeros when no helper was chosen.
    EXPECT_EQ(sent["itemList"],
              Json({{"gold", Json::array()}, {"jewel", Json::array()}, {"ticket", Json::array()}}));
    EXPECT_EQ(sent["heart"], 5);
    EXPECT_EQ(sent["stageId"], 101);
    EXPECT_EQ(sent["helperData"], Json({{"userId", 0}, {"memberId", 0}, {"follow", 0}, {"getReward", 0}}));
    EXPECT_EQ(hearts(), 3);
    ASSERT_TRUE(data().crossVoiceData);
    EXPECT_EQ(data().crossVoiceData->goldTrigger, 500);
}

TEST_F(GameServiceTest, EachStartHoldsTheCrossVoicesItCarriedAndNoneWhenItCarriedNone) {
    struct Case {
        const char* path;
        // Starts a play and reports through its callback whether the answer had a value.
        std::function<void(std::function<void(bool)>)> start;
    };
    // Turns a callback taking a bool into a success callback. The starts get nullptr for onError,
    // so a failed one shows up as a wait that runs out.
    auto noted = [](auto done) { return [done](const auto& answer) { done(answer.has_value()); }; };
    const std::vector<Case> cases = {
        {GameService::UrlStart, [&](auto done) { GameService::Start({}, noted(done), nullptr); }},
        {GameService::UrlStartEvent, [&](auto done) { GameService::StartEvent({}, noted(done), nullptr); }},
        {GameService::UrlStartScoreAttack,
         [&](auto done) { GameService::StartScoreAttack({}, noted(done), nullptr); }},
        {GameService::UrlStartEventTower,
         [&](auto done) { GameService::StartEventTower({}, noted(done), nullptr); }},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.path);
        // Puts the hearts back to 9, so the 3 read below has to come from this start and not from
        // the case before.
        data().User().UpdateStamina(9, 60);
        sample(start.path, {{"with", {{"crossVoiceData", {{"comboTrigger", 44}}}}}});
        bool heard = false;
        start.start([&](bool answered) { heard = answered; });
        ASSERT_TRUE(until([&] { return heard; }));
        EXPECT_EQ(hearts(), 3) << "the hearts after the start";
        ASSERT_TRUE(data().crossVoiceData);
        EXPECT_EQ(data().crossVoiceData->comboTrigger, 44);

        // The same start again, now without voice data. The first half left some behind, so this
        // shows that a start clears it and does not merely skip it.
        sample(start.path, {{"without", Json::array({"crossVoiceData"})}});
        // Without this reset the wait below would see the earlier true and return before the
        // answer came.
        heard = false;
        start.start([&](bool answered) { heard = answered; });
        ASSERT_TRUE(until([&] { return heard; }));
        EXPECT_FALSE(data().crossVoiceData) << "the last play's triggers are gone";
    }
}

TEST_F(GameServiceTest, AStartWithoutItsHeartsEndsInOnErrorAndKeepsTheHearts) {
    seedModel();
    sample(GameService::UrlStart, {{"without", Json::array({"userData"})}});
    const auto heard =
        run<GameStartRes>([](auto onSuccess, auto onError) { GameService::Start({}, onSuccess, onError); });
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->code, ServicePost::ClientErrorCode);
    expectModelKept();
}

TEST_F(GameServiceTest, TheEndRequestsSendTheMacaronTextAndNoTreasureListWithoutTreasure) {
    GameEndRequest::Event macaron;
    macaron.eventId = 77;
    // The count travels as text that looks like JSON, with a space on both sides of the colon. The
    // check compares characters, so a change in spacing alone would fail it.
    macaron.eventData = GameEndRequest::Event::MacaronText(12);
    sample(GameService::UrlResultMacaron);
    run<GameResultRes::Macaron>(
        [&](auto onSuccess, auto onError) { GameService::ResultMacaron(macaron, onSuccess, onError); });
    EXPECT_EQ(sentPayload(GameService::UrlResultMacaron)["eventData"], "{\"macaron\" : 12}");

    for (const bool found : {false, true}) {
        GameEndRequest::Mission mission;
        mission.stageId = 101;
        // A map iterates by key, so the pairs 7, 2 and 3, 1 go out as treasure 3 first and then 7.
        // An empty map becomes null, with the treasureList key still in the payload.
        mission.treasureList =
            GameEndRequest::Treasures(found ? std::map<std::int32_t, std::int32_t>{{7, 2}, {3, 1}}
                                            : std::map<std::int32_t, std::int32_t>{});
        sample(GameService::UrlResult);
        run<GameResultRes::Mission>(
            [&](auto onSuccess, auto onError) { GameService::Result(mission, onSuccess, onError); });
        const Json sent = sentPayload(GameService::UrlResult);
        ASSERT_TRUE(sent.contains("treasureList"));
        EXPECT_EQ(sent["treasureList"], found ? Json::array({{{"treasureId", 3}, {"treasureNum", 1}},
                                                             {{"treasureId", 7}, {"treasureNum", 2}}})
                                              : Json(nullptr));
        EXPECT_EQ(sent["eraseTarget"], 0);
    }
}

TEST_F(GameServiceTest, EveryResultButTheTowersReplacesTheCampaign) {
    struct Case {
        const char* path;
        // The campaign type expected after the result: 1, 3 and 0 replace the seeded 9, while the
        // tower's case expects 9 because its result leaves the campaign alone.
        std::int32_t campaignAfter;
        std::function<void(std::function<void()>)> end;
    };
    auto done = [](auto ended) { return [ended](const auto&) { ended(); }; };
    const std::vector<Case> cases = {
        {GameService::UrlResult, 1, [&](auto ended) { GameService::Result({}, done(ended), nullptr); }},
        {GameService::UrlResultMacaron, 3,
         [&](auto ended) { GameService::ResultMacaron({}, done(ended), nullptr); }},
        {GameService::UrlResultScoreAttack, 0,
         [&](auto ended) { GameService::ResultScoreAttack({}, done(ended), nullptr); }},
        {GameService::UrlResultTower, 9,
         [&](auto ended) { GameService::ResultTower({}, done(ended), nullptr); }},
    };
    for (const Case& end : cases) {
        SCOPED_TRACE(end.path);
        // Puts the campaign back to 9 per case, since the cases before have overwritten it.
        seedModel();
        sample(end.path);
        bool ended = false;
        end.end([&] { ended = true; });
        ASSERT_TRUE(until([&] { return ended; }));
        EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), end.campaignAfter);
    }
}

TEST_F(GameServiceTest, AResultWithoutItsPayloadEndsInOnErrorAndKeepsTheCampaign) {
    seedModel();
    // A result is held to the same rule as the prepares: with nothing in the payload it ends in
    // the client's own error code.
    answerPayload(GameService::UrlResult, Json::object());
    const auto heard = run<GameResultRes::Mission>(
        [](auto onSuccess, auto onError) { GameService::Result({}, onSuccess, onError); });
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->code, ServicePost::ClientErrorCode);
    expectModelKept();
}

TEST_F(GameServiceTest, ARefusedEncoreReachesOnFailedWithTheAnswerAndLeavesTheDialogToTheCaller) {
    answerPayload(GameService::UrlEncore, {{"encore", false}});
    bool succeeded = false;
    bool failed = false;
    // An answer with encore false is no error. It goes to the second callback with its content,
    // and no dialog is opened, so telling the player is up to the caller.
    GameService::EncoreMission(
        101, 7, 9, [&](const auto&) { succeeded = true; },
        [&](const auto& answer) { failed = answer.has_value(); }, nullptr);
    ASSERT_TRUE(until([&] { return failed; }));
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(Dialogs().empty());

    sample(GameService::UrlEncore);
    // The refusal above set this flag, so it is cleared before the granted encore is checked;
    // succeeded is still false from that round.
    failed = false;
    GameService::EncoreEventTower(
        101, 78, 4, [&](const auto&) { succeeded = true; }, [&](const auto&) { failed = true; }, nullptr);
    ASSERT_TRUE(until([&] { return succeeded; }));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Dialogs().empty());
    // Both encores post to the same path. The tower's one has no secret mission to name, and its
    // secret_id goes out as 0.
    const Json sent = sentPayload(GameService::UrlEncore);
    EXPECT_EQ(sent["mode"], 4);
    EXPECT_EQ(sent["event_id"], 78);
    EXPECT_EQ(sent["secret_id"], 0);
    EXPECT_EQ(sent["clientVersion"], "0.0.0.0");
}

TEST_F(GameServiceTest, TheCountdownIsHandedOnAsItCame) {
    sample(GameService::UrlMainteCountdown);
    const auto heard = run<GameService::MaintenanceCountdownRes>(GameService::RequestMainteCountdown);
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(heard.answer->getMaintenanceCountdown.isSoon);
    EXPECT_EQ(heard.answer->getMaintenanceCountdown.message, "Maintenance at 15:00");
    // Either an empty request or an empty payload will do, since the countdown call has nothing to
    // send.
    EXPECT_TRUE(sentEmpty(GameService::UrlMainteCountdown) ||
                sentPayload(GameService::UrlMainteCountdown).empty());
}

TEST_F(GameServiceTest, APlayOnTheAccountsStoredDataSpendsTheHeartsItSendsAndKeepsItsBestScore) {
    // No answer is set anywhere in this test, so the server works from this account's stored data.
    // The three calls therefore have to run in the order of a real play.
    const std::uint32_t userId = logInToNewAccount("game-service-device");
    constexpr std::int32_t Stage = 20001001;
    const auto prepared = run<GamePrepareRes>(
        [](auto onSuccess, auto onError) { GameService::Prepare(Stage, 1, onSuccess, onError); });
    ASSERT_TRUE(prepared.answer);
    EXPECT_EQ(hearts(), 5) << "the new account's full hearts";

    GameStartRequest::Mission start;
    start.stageId = Stage;
    start.stageType = 1;
    // The server takes these 2 from the full 5, which leaves the 3 checked after the start.
    start.heart = 2;
    const auto started = run<GameStartRes>(
        [&](auto onSuccess, auto onError) { GameService::Start(start, onSuccess, onError); });
    ASSERT_TRUE(started.answer);
    EXPECT_EQ(hearts(), 3);

    GameEndRequest::Mission end;
    end.stageId = Stage;
    end.stageType = 1;
    end.score = 4200;
    const auto ended = run<GameResultRes::Mission>(
        [&](auto onSuccess, auto onError) { GameService::Result(end, onSuccess, onError); });
    ASSERT_TRUE(ended.answer);
    // A new account has no earlier score for this stage, so 4200 counts as its best.
    ASSERT_TRUE(ended.answer->resultPuzzle);
    EXPECT_TRUE(ended.answer->resultPuzzle->result.isHighScoreFlag);

    // Asks the server directly, because hearts() reads the client's copy and would not show
    // whether the spending was stored.
    const auto player = server().Command({{"cmd", "player_get"}, {"userId", userId}});
    EXPECT_EQ(player["player"]["hearts"]["count"], 3) << "the server spent what the start sent";
}

}  // namespace GameServiceTests
}  // namespace
