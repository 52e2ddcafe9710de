/*
 * Sends game starts through ScenePreGameLogic to the test server and checks the payload that went
 * out, which of the two callbacks answered, and what was booked on the player. The first target in
 * the scene's arguments picks the request; the chosen mission, the selected items and the copied
 * event missions fill it. One fixture supplies the player, the stage and the helpers for starting
 * and waiting, and a second adds selected items with balances to pay for them. Event missions have
 * to be copied into the cache before a start, since the start reads the copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/DataManager.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/EventTowerMissions.h"
#include "player/stages/Music.h"
#include "player/teams/Units.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "services/ServiceFixture.h"
#include "services/calls/game/GameService.h"
#include "storage/master/MasterDBManager.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace ScenePreGameStartTests {

using Brevant::App::ClientData::EventMacaronMissions;
using Brevant::App::ClientData::EventTowerMissions;
using Brevant::App::ClientData::Music;
using Brevant::App::ClientData::Unit;
using Brevant::App::ClientData::Units;
using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::ScenePreGameLogic;
using Brevant::App::PreGame::SelectablePuzzleItems;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Game::GameService;
using Args = ScenePreGameLogic::Args;
using PreGameTests::BoostRow;
using State = ScenePreGameLogic::State;
using Mode = Brevant::Define::GameDefine::GameMode;
using ConsumeType = PuzzleItem::ConsumeType;

// How one start ended.
struct Outcome {
    bool ended = false;
    std::optional<State> state;
    // Starts at -1 because 0 is a real answer: a start that found nothing.
    std::int32_t foundNum = -1;
    bool isHolding = false;
    // Filled only by the failure callback, as state is only by the success one, so whichever is
    // set tells how the start went.
    std::optional<std::int32_t> errorCode;
};

// A logged-in player in team 7 of two with 3 hearts to send, on stage 101.
class ScenePreGameStartTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Ids 3 and 7 stand at indexes 0 and 1, so current index 1 means team 7. A payload with
        // teamNo 1 would show that the position was sent instead of the id.
        data().Units = teams({3, 7});
        data().Units.SetCurrentIndex(1);
        data().HeartCount = 3;
        data().Tutorial().IsTutorialStageEnd = true;
    }
    static DataManager& data() { return DataManager::Instance(); }

    // The tower event's set with mission 5 of area 2 chosen, copied as a play's start copies it.
    static void chooseTowerMission() {
        using namespace Brevant::Data::TypeMap::MasterData;
        EventMissionTowerMst row;
        row.towerMissionMstId = 1;
        row.eventId = 3;
        row.areaId = 2;
        row.missionId = 5;
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<EventMissionTowerMstTable>();
        std::vector<EventMissionTowerMst> rows{row};
        // The row goes into the local database and Expand then brings it into the table, which can
        // take some frames. The mission list is created only once the row can be counted there.
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table] { return table.GetCount() == 1; }));
        Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes prepared;
        (*(prepared.getHoldingEventTower =
               Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes::Parameter{}))
            .eventId = 3;
        // The order matters: create the event's list, choose mission 5 in area 2, then copy the
        // set into the cache, from which the start takes its mission and area.
        auto& tower = data().GetMissions().EventTower();
        tower.CreateMissionList(prepared);
        tower.UpdateCurrentMission(5, 2, false);
        data().GetMissions().SaveCacheEventTower();
    }

    static Units teams(std::initializer_list<std::int32_t> ids) {
        Units units;
        for (std::int32_t id : ids) {
            Unit unit;
            unit.Id = id;
            units.Contents->push_back(std::move(unit));
        }
        return units;
    }

    static std::shared_ptr<Music> stage() {
        Music::StageRow row;
        row.stageMstId = 101;
        return std::make_shared<Music>(row);
    }
    // The arguments are the same for each panel except for the first target, so the request that
    // goes out follows from the target alone, even though the mode stays Mission.
    static std::shared_ptr<Args> argsFor(Args::EFirstTargetUI target) {
        auto args = Args::CreatePreGame(stage(), nullptr, Mode::Mission, 2, nullptr, false, false, false);
        args->SetFirstTargetUI(target);
        return args;
    }

    // Both callbacks write to outcome by reference, so it must stay alive until the start has
    // answered.
    static void start(ScenePreGameLogic& logic, Outcome& outcome,
                      std::optional<ScenePreGameLogic::LogData> sendData = std::nullopt) {
        logic.RequestGameStart(
            sendData,
            [&outcome](State state, std::int32_t foundNum, bool isHolding) {
                outcome = {true, state, foundNum, isHolding, std::nullopt};
            },
            [&outcome](const Solvane::Http::DorroResError& error) {
                outcome.ended = true;
                outcome.errorCode = error.code;
            });
    }
    // Waits until either callback has run, so a refused start returns normally too; the caller
    // reads the outcome to tell the two apart.
    static Outcome startAndWait(ScenePreGameLogic& logic,
                                std::optional<ScenePreGameLogic::LogData> sendData = std::nullopt) {
        Outcome outcome;
        start(logic, outcome, sendData);
        EXPECT_TRUE(until([&] { return outcome.ended; })) << "the start never ended";
        return outcome;
    }

    // The keys the record adds to the base start fields, in the order they went out.
    static std::vector<std::string> ownKeys(const std::string& path) {
        std::vector<std::string> keys;
        const Json received = server().Command({{"cmd", "api_requests"}});
        // Each match overwrites keys, so the last request to the path wins, and a path that got
        // none yields an empty list.
        for (const Json& request : received["requests"]) {
            if (request["path"] == path) {
                keys = request["payload_keys"].get<std::vector<std::string>>();
            }
        }
        const std::vector<std::string> base{"itemList", "heart", "teamNo", "clientVersion"};
        // Looks for the base fields as one unbroken run and returns what follows it. Keys ending
        // in itemList, heart, teamNo, clientVersion, helperData, eventType give helperData,
        // eventType. If the run is missing or in another order, the full list comes back and the
        // failed comparison shows it.
        const auto after = std::find_end(keys.begin(), keys.end(), base.begin(), base.end());
        return after == keys.end() ? keys : std::vector<std::string>(after + base.size(), keys.end());
    }
};

// What one panel's start must look like. foundNum also gives the expected isHolding, which is true
// just when the number is not 0.
struct PathCase {
    Args::EFirstTargetUI target;
    const char* path;
    std::vector<std::string> ownKeys;
    std::int32_t foundNum;
};

TEST_F(ScenePreGameStartTest, EachPanelSendsItsStartWithTheTeamHeartsAndEmptyItemLists) {
    data().GetMissions().CacheEventMacaron = std::make_shared<EventMacaronMissions>();
    // Needed before the loop reaches the tower: without a copied mission its start is refused and
    // nothing is sent.
    chooseTowerMission();
    for (const PathCase& panel : {
             PathCase{Args::EFirstTargetUI::PreGame,
                      GameService::UrlStart,
                      {"stageId", "helperData", "stageType", "secretId", "missionId"},
                      2},
             PathCase{Args::EFirstTargetUI::ScoreAttack, GameService::UrlStartScoreAttack, {"helperData"}, 0},
             PathCase{Args::EFirstTargetUI::EventMacaron,
                      GameService::UrlStartEvent,
                      {"helperData", "eventType"},
                      0},
             PathCase{Args::EFirstTargetUI::EventTower,
                      GameService::UrlStartEventTower,
                      {"helperData", "areaId", "missionId"},
                      0},
         }) {
        SCOPED_TRACE(panel.path);
        sample(panel.path);
        ScenePreGameLogic logic(argsFor(panel.target));
        const Outcome outcome = startAndWait(logic);
        // No item is selected in this test, so the start ends with ItemNone, and the three lists
        // checked below must go out as empty arrays and not as null.
        EXPECT_EQ(outcome.state, State::ItemNone);
        EXPECT_EQ(outcome.foundNum, panel.foundNum) << "only the mission start reads its treasure news";
        EXPECT_EQ(outcome.isHolding, panel.foundNum != 0);

        const Json sent = sentPayload(panel.path);
        EXPECT_EQ(sent["teamNo"], 7);
        EXPECT_EQ(sent["heart"], 3);
        for (const char* list : {"gold", "jewel", "ticket"}) {
            EXPECT_EQ(sent["itemList"][list], Json::array()) << list;
        }
        EXPECT_EQ(sent["helperData"]["userId"], 0) << "no helper chosen";
        // Compares the order as well as the names, so a field that moved fails too.
        EXPECT_EQ(ownKeys(panel.path), panel.ownKeys);
    }
    EXPECT_EQ(sentPayload(GameService::UrlStart)["stageId"], 101);
    EXPECT_EQ(sentPayload(GameService::UrlStart)["stageType"], 2);
    EXPECT_EQ(sentPayload(GameService::UrlStartEvent)["eventType"], 1);
    EXPECT_EQ(sentPayload(GameService::UrlStartEventTower)["missionId"], 5);
    EXPECT_EQ(sentPayload(GameService::UrlStartEventTower)["areaId"], 2);
}

TEST_F(ScenePreGameStartTest, TheMissionStartSendsTheChosenMissionAndASecretOneAsBothIds) {
    struct Case {
        const char* name;
        // The factory that made the LogData decides the kind of mission. A stage or extra mission
        // sends its id as missionId and leaves secretId at 0; secret mission 12 sends 12 in both.
        ScenePreGameLogic::LogData sendData;
        std::int32_t missionId;
        std::int32_t secretId;
    };
    for (const Case& mission : {Case{"stage", ScenePreGameLogic::LogData::FromMusicMission(4), 4, 0},
                                Case{"secret", ScenePreGameLogic::LogData::FromSecretMission(12), 12, 12},
                                Case{"extra", ScenePreGameLogic::LogData::FromExMission(6), 6, 0}}) {
        SCOPED_TRACE(mission.name);
        sample(GameService::UrlStart);
        ScenePreGameLogic logic(argsFor(Args::EFirstTargetUI::PreGame));
        startAndWait(logic, mission.sendData);
        const Json sent = sentPayload(GameService::UrlStart);
        EXPECT_EQ(sent["missionId"], mission.missionId);
        EXPECT_EQ(sent["secretId"], mission.secretId);
    }
}

TEST_F(ScenePreGameStartTest, ABonusStageStartMarksTheCopiedMacaronMissionsAndSendsEventTypeFour) {
    data().GetMissions().CacheEventMacaron = std::make_shared<EventMacaronMissions>();
    sample(GameService::UrlStartEvent);
    ScenePreGameLogic logic(argsFor(Args::EFirstTargetUI::EventMacaronBonusStage));
    EXPECT_EQ(startAndWait(logic).state, State::ItemNone);
    // The start itself sets this flag on the cached copy, and the event type becomes 4 where a
    // plain macaron start sends 1.
    EXPECT_TRUE(data().GetMissions().CacheEventMacaron->IsBonusStage);
    EXPECT_EQ(sentPayload(GameService::UrlStartEvent)["eventType"], 4);
}

// A start whose copied missions name no mission to play is refused before anything is sent.
TEST_F(ScenePreGameStartTest, ATowerOrBonusStartWithoutACopiedMissionIsRefusedUnsent) {
    // A tower copy exists but holds no chosen mission, and this test makes no macaron copy. Both
    // cases must end the same way.
    data().GetMissions().CacheEventTower = std::make_shared<EventTowerMissions>();
    for (const auto& [target, path] : std::vector<std::pair<Args::EFirstTargetUI, const char*>>{
             {Args::EFirstTargetUI::EventTower, GameService::UrlStartEventTower},
             {Args::EFirstTargetUI::EventMacaronBonusStage, GameService::UrlStartEvent}}) {
        SCOPED_TRACE(path);
        ScenePreGameLogic logic(argsFor(target));
        Outcome outcome;
        // Uses start without waiting: the refusal has to arrive before RequestGameStart returns,
        // and the next check relies on that.
        start(logic, outcome);
        EXPECT_TRUE(outcome.ended) << "refused at once";
        EXPECT_EQ(outcome.errorCode, Brevant::Data::Service::ServicePost::ClientErrorCode);
        EXPECT_FALSE(outcome.state.has_value());
        EXPECT_EQ(requestsTo(path), 0u);
    }
}

TEST_F(ScenePreGameStartTest, TheTeamEditorSendsNothingAndNeverAnswers) {
    ScenePreGameLogic logic(Args::CreateUnitEdit());
    Outcome outcome;
    start(logic, outcome);
    // This wait is expected to run out. It gives an answer or a request time to appear, so that
    // their absence means something.
    EXPECT_FALSE(until([&] { return outcome.ended; }, 20));
    for (const char* path : {GameService::UrlStart, GameService::UrlStartEvent,
                             GameService::UrlStartScoreAttack, GameService::UrlStartEventTower}) {
        EXPECT_EQ(requestsTo(path), 0u) << path;
    }
}

// Gold item 21 (100), jewel item 22 (30 jewels) and ticket item 23 with two tickets held, all on.
class ScenePreGameBookingTest : public ScenePreGameStartTest {
protected:
    void SetUp() override {
        ScenePreGameStartTest::SetUp();
        auto& user = data().User();
        user.Gold = 500;
        user.SetJewelFree(20);
        user.SetJewel(50);
        user.UserItems->AddItem(23, 2);
        logic.SelectPuzzleItem =
            SelectablePuzzleItems({BoostRow(21, 100, 10), BoostRow(22, 900, 30), BoostRow(23, 100, 10)});
        for (const auto& item : logic.SelectPuzzleItem.HasItems()) {
            logic.SelectPuzzleItem.SetUseItemFlag(*item, true);
        }
        // Item 21 is given no payment type and goes out as paid in gold. Item 22 has a gold price
        // of 900 but is set to its 30 jewels.
        logic.SelectPuzzleItem.HasItems()[1]->SetSelectTypePreferentially(ConsumeType::Jewel);
        logic.SelectPuzzleItem.HasItems()[2]->SetSelectTypePreferentially(ConsumeType::Ticket);
    }
    static constexpr std::int32_t RefusedCode = 10001;
    static std::int32_t tickets() { return data().User().UserItems->GetByItemId(23)->itemNum; }

    // Built with the fixture object, before SetUp runs, which is why the items are filled in
    // there.
    ScenePreGameLogic logic{argsFor(Args::EFirstTargetUI::ScoreAttack)};
};

TEST_F(ScenePreGameBookingTest, AnAcceptedStartSendsTheItemsByPaymentAndBooksWhatTheyCost) {
    sample(GameService::UrlStartScoreAttack);
    EXPECT_EQ(startAndWait(logic).state, State::CanBuyItems);
    const Json sent = sentPayload(GameService::UrlStartScoreAttack)["itemList"];
    EXPECT_EQ(sent["gold"], Json::array({21}));
    EXPECT_EQ(sent["jewel"], Json::array({22}));
    EXPECT_EQ(sent["ticket"], Json::array({23}));
    // The balances follow from SetUp's numbers: 500 - 100 gold leaves 400; the 30 jewels take all
    // 20 free ones and then 10 of the other 50, leaving 40; one of the two tickets is used.
    const auto& user = data().User();
    EXPECT_EQ(user.Gold, 400u);
    EXPECT_EQ(user.JewelFree(), 0u) << "free jewels are spent first";
    EXPECT_EQ(user.Jewel(), 40u);
    EXPECT_EQ(tickets(), 1);
}

TEST_F(ScenePreGameBookingTest, ARefusedStartReachesTheCallerAndBooksNothing) {
    answer(GameService::UrlStartScoreAttack, {{"payload", Json::object()}, {"errors", error(RefusedCode)}});
    const Outcome outcome = startAndWait(logic);
    EXPECT_EQ(outcome.errorCode, RefusedCode);
    EXPECT_FALSE(outcome.state.has_value());
    const auto& user = data().User();
    EXPECT_EQ(user.Gold, 500u);
    EXPECT_EQ(user.JewelFree(), 20u);
    EXPECT_EQ(user.Jewel(), 50u);
    EXPECT_EQ(tickets(), 2);
}

TEST_F(ScenePreGameBookingTest, TheBookingStopsAtZeroGold) {
    // Less than the 100 that item 21 costs. Gold is an unsigned amount, so a plain 50 - 100 would
    // wrap to a huge number; the booking has to end at 0.
    data().User().Gold = 50;
    sample(GameService::UrlStartScoreAttack);
    startAndWait(logic);
    EXPECT_EQ(data().User().Gold, 0u);
}

}  // namespace ScenePreGameStartTests
}  // namespace
