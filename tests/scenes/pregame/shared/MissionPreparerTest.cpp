#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/EventMacaronBgObject.h"
#include "assets/loaders/catalog/EventTowerBgObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/ServerTime.h"
#include "player/DataManager.h"
#include "player/stages/Music.h"
#include "player/stages/RandomMusic.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/shared/MissionPreparer.h"
#include "services/ServiceFixture.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "services/calls/game/GameService.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace MissionPreparerTests {

using Brevant::App::ClientData::Music;
using Brevant::App::ClientData::Tutorial;
using Brevant::App::PreGame::MissionPreparer;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::Service::FollowerBoost::FollowerBoostService;
using Brevant::Data::Service::Game::GameService;
using namespace Brevant::Data::TypeMap::MasterData;
using Reason = MissionPreparer::Reason;

// The texts the dialogs of these keys show.
std::vector<std::string> texts(const std::vector<std::string>& keys) {
    std::vector<std::string> shown;
    for (const std::string& key : keys) {
        shown.push_back(Brevant::Localizer::LocalizeUtil::GetString(key));
    }
    return shown;
}

// Notes the ids a background loader is asked for and hands back a background, or nothing when told.
template <class Loader>
class ScriptedLoader : public Loader {
public:
    void LoadAsset(int id, typename Loader::OnLoad onLoad) override {
        asked.push_back(id);
        if (onLoad) {
            onLoad(missing ? nullptr : std::make_shared<Engine::Template>("bg", [](Engine::SceneObject&) {}));
        }
    }
    std::vector<int> asked;
    bool missing = false;
};

// What a chain handed its caller.
struct Handed {
    bool called = false;
    std::shared_ptr<MissionPreparer::BoostCount> boost;
    std::shared_ptr<Music> music;
};

// A logged-in client with the tutorial stage cleared, the server clock held at one moment, and
// background loaders that answer at once.
class MissionPreparerTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Solvane::Http::Util::ServerTime::SetNow(now);
        data().Tutorial().IsTutorialStageEnd = true;
        using Brevant::Core::Manager::AssetManager;
        if (const auto started = AssetManager::SharedInstance()) {
            Engine::Destroy(started.Get());
            ASSERT_TRUE(until([] { return !AssetManager::SharedInstance(); }));
        }
        auto* holder = Engine::SceneObject::Create("assets");
        preGameBg = holder->AddComponent<ScriptedLoader<Brevant::Core::Manager::PreGameBgObject>>();
        macaronBg = holder->AddComponent<ScriptedLoader<Brevant::Core::Manager::EventMacaronBgObject>>();
        towerBg = holder->AddComponent<ScriptedLoader<Brevant::Core::Manager::EventTowerBgObject>>();
        holder->AddComponent<AssetManager>()->Init();
        for (const char* path :
             {GameService::UrlPrepare, GameService::UrlEventPrepare, GameService::UrlTowerEventPrepare,
              GameService::UrlScoreAttackPrepare, FollowerBoostService::getFollowerBoostCountUrl}) {
            sample(path);
        }
    }
    static DataManager& data() { return DataManager::Instance(); }

    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
    static StageMst stageRow(std::int32_t id) {
        StageMst row;
        row.stageMstId = id;
        return row;
    }
    static EventCycleMst eventRow(std::int32_t cycleId, std::int32_t eventId, std::int32_t stageId) {
        EventCycleMst row;
        row.eventCycleMstId = cycleId;
        row.eventId = eventId;
        row.stageMstId = stageId;
        row.eventOpenStartTime = hours(-48);
        row.eventStartTime = hours(-24);
        row.eventEndTime = hours(24);
        row.eventOpenEndTime = hours(48);
        return row;
    }
    static Solvane::DateTime hours(int count) { return now + Solvane::TimeSpan(count, 0, 0); }

    static std::function<void(std::shared_ptr<MissionPreparer::BoostCount>, std::shared_ptr<Music>)> note(
        Handed& handed) {
        return [&handed](std::shared_ptr<MissionPreparer::BoostCount> boost, std::shared_ptr<Music> music) {
            handed = {true, std::move(boost), std::move(music)};
        };
    }
    // Steps frames until the chain ended, one way or the other.
    static void settle() {
        EXPECT_TRUE(until([] { return !MissionPreparer::IsRunning(); }));
    }

    static inline const Solvane::DateTime now{2024, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Utc};
    ScriptedLoader<Brevant::Core::Manager::PreGameBgObject>* preGameBg = nullptr;
    ScriptedLoader<Brevant::Core::Manager::EventMacaronBgObject>* macaronBg = nullptr;
    ScriptedLoader<Brevant::Core::Manager::EventTowerBgObject>* towerBg = nullptr;
};

TEST_F(MissionPreparerTest, AStageIsPlayableOnlyAfterTheTutorialAndWithinASeason) {
    auto& schedules = Brevant::Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>();
    auto season = [](std::int32_t key, std::int32_t stageId, Solvane::DateTime from, Solvane::DateTime to) {
        ScheduleMst row;
        row.primaryKey = key;
        row.stageMstId = stageId;
        row.seasonStartTime = from;
        row.seasonEndTime = to;
        return row;
    };
    fill(schedules,
         std::vector<ScheduleMst>{season(1, 11, now, hours(5)), season(2, 12, hours(-5), hours(1)),
                                  season(3, 13, hours(-9), hours(-1)), season(4, 14, hours(1), hours(9))});
    struct Case {
        std::int32_t stageId;
        bool tutorialCleared;
        Reason expected;
    };
    for (const Case& gate : {Case{11, false, Reason::Tutorial}, Case{0, true, Reason::OutOfime},
                             Case{11, true, Reason::Playable}, Case{12, true, Reason::Playable},
                             Case{13, true, Reason::OutOfime}, Case{14, true, Reason::OutOfime}}) {
        SCOPED_TRACE(gate.stageId);
        data().Tutorial().IsTutorialStageEnd = gate.tutorialCleared;
        const Music stage(stageRow(gate.stageId));
        EXPECT_EQ(MissionPreparer::CanPlayMission(gate.stageId == 0 ? nullptr : &stage), gate.expected);
    }
    EXPECT_TRUE(Dialogs().empty()) << "the stage check shows nothing";
}

TEST_F(MissionPreparerTest, TheScoreAttackAndEventGatesShowTheirRefusals) {
    BrevantConfigMst scoreMode;
    scoreMode.brevantConfigMstId = 1;
    scoreMode.configName = "release_ScoreMode";
    scoreMode.configData = "5";
    BrevantConfigMst eventMode = scoreMode;
    eventMode.brevantConfigMstId = 2;
    eventMode.configName = "release_EventMode";
    fill(MemberMasterTables::Current().configs, std::vector<BrevantConfigMst>{scoreMode, eventMode});
    data().User().Star = 9;

    struct Case {
        const char* name;
        bool tutorialCleared;
        std::optional<Solvane::DateTime> eventStart;  // none: no event tracked
        std::int32_t stars;
        bool playable;
        std::vector<std::string> dialogs;
    };
    for (const Case& gate : {
             Case{"tutorial first, even without an event", false, std::nullopt, 9, false, {"Gacha_0013"}},
             Case{"no event", true, std::nullopt, 9, false, {"Gacha_0015"}},
             Case{"announced", true, hours(2), 9, true, {}},
             Case{"running", true, hours(-2), 9, true, {}},
             Case{"finished, still open", true, hours(-30), 9, true, {}},
             Case{"running, too few stars", true, hours(-2), 4, false, {"Gacha_0013"}},
         }) {
        SCOPED_TRACE(gate.name);
        data().Tutorial().IsTutorialStageEnd = gate.tutorialCleared;
        data().User().Star = gate.stars;
        std::shared_ptr<EventCycleMst> event;
        if (gate.eventStart) {
            event = std::make_shared<EventCycleMst>(eventRow(1, 77, 501));
            event->eventOpenStartTime = *gate.eventStart - Solvane::TimeSpan(24, 0, 0);
            event->eventStartTime = *gate.eventStart;
            event->eventEndTime = *gate.eventStart + Solvane::TimeSpan(24, 0, 0);
            event->eventOpenEndTime = *gate.eventStart + Solvane::TimeSpan(48, 0, 0);
        }
        data().SetEventCycleMst(event);
        EXPECT_EQ(MissionPreparer::IsEventPlayable(), gate.playable);
        EXPECT_EQ(DialogTexts(), texts(gate.dialogs));
        for (auto* dialog : Dialogs()) {
            dialog->BottomClose().Press();
        }
        ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    }

    data().Tutorial().IsTutorialStageEnd = false;
    EXPECT_FALSE(MissionPreparer::IsScoreAttackPlayable());
    EXPECT_EQ(DialogTexts(), texts({"Notification_0013"}));
    Dialogs().front()->BottomClose().Press();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    data().Tutorial().IsTutorialStageEnd = true;
    data().User().Star = 99;
    EXPECT_FALSE(MissionPreparer::IsScoreAttackPlayable()) << "no cycle of now is held";
    EXPECT_TRUE(Dialogs().empty()) << "an outdated cycle refuses without a dialog";
}

TEST_F(MissionPreparerTest, TheStageChainHandsACopyWithTheServersHighScoreAfterTheBoostCountAndBackground) {
    struct Case {
        std::int32_t stageId;
        int background;
    };
    for (const Case& stage :
         {Case{501, 501}, Case{Tutorial::TutorialMissionStageId, Tutorial::TutorialStageId}}) {
        SCOPED_TRACE(stage.stageId);
        server().Command({{"cmd", "api_clear"}});
        for (const char* path : {GameService::UrlPrepare, FollowerBoostService::getFollowerBoostCountUrl}) {
            sample(path);
        }
        preGameBg->asked.clear();
        auto source = std::make_shared<Music>(stageRow(stage.stageId));
        source->SetHighScore(10);
        Handed handed;
        MissionPreparer::TransmitGamePrepare(source, 1, note(handed));
        settle();
        ASSERT_TRUE(handed.called);
        ASSERT_NE(handed.music, source) << "a copy, not the caller's stage";
        EXPECT_EQ(handed.music->Id(), stage.stageId);
        EXPECT_EQ(handed.music->HighScore(), 9000) << "the prepare's stageScore";
        EXPECT_EQ(handed.music->MusicMissionId(), 0);
        EXPECT_EQ(handed.music->SecretMissionId(), 0);
        EXPECT_EQ(handed.music->ExtraMissionId(), 0);
        EXPECT_EQ(source->HighScore(), 10) << "the caller's stage is unchanged";
        ASSERT_TRUE(handed.boost);
        EXPECT_EQ(handed.boost->selectCheeringBoostCount.totalBoost, 45);
        EXPECT_EQ(preGameBg->asked, std::vector<int>{stage.background});
        EXPECT_EQ(sentPaths(), (std::vector<std::string>{GameService::UrlPrepare,
                                                         FollowerBoostService::getFollowerBoostCountUrl}));
        EXPECT_EQ(sentPayload(GameService::UrlPrepare)["stageId"], stage.stageId);
        EXPECT_EQ(sentPayload(GameService::UrlPrepare)["stageType"], 1);
    }
}

TEST_F(MissionPreparerTest, AMissingBackgroundEndsInTheLogoutNoticeAndCallsNothing) {
    preGameBg->missing = true;
    Handed handed;
    MissionPreparer::TransmitGamePrepare(std::make_shared<Music>(stageRow(501)), 1, note(handed));
    settle();
    EXPECT_FALSE(handed.called);
    EXPECT_EQ(DialogTexts(), texts({"Network_0013"}));
}

TEST_F(MissionPreparerTest, ALogicalErrorShowsItsReasonAndASecondChainIsRefusedWhileOneRuns) {
    server().Command(
        {{"cmd", "api_answer"},
         {"path", GameService::UrlPrepare},
         {"errors", Json::array({{{"domain", "mission"}, {"code", 3}, {"reason", "closed stage"}}})},
         {"delay", 0.2}});
    Handed first;
    Handed second;
    MissionPreparer::TransmitGamePrepare(std::make_shared<Music>(stageRow(501)), 1, note(first));
    MissionPreparer::TransmitScoreAttackPrepare(note(second));
    settle();
    EXPECT_FALSE(first.called);
    EXPECT_FALSE(second.called);
    EXPECT_EQ(sentPaths(), std::vector<std::string>{GameService::UrlPrepare})
        << "the second chain sent nothing";
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{"closed stage"});
}

TEST_F(MissionPreparerTest, TheEventChainsPlayTheEventsStageAndStoreTheRankings) {
    fill(MissionMasterTables::Current().stages, std::vector<StageMst>{stageRow(601), stageRow(602)});
    fill(EventMasterTables::Current().eventCycles,
         std::vector<EventCycleMst>{eventRow(1, 77, 601), eventRow(2, 78, 602)});
    Handed macaron;
    MissionPreparer::TransmitEventGamePrepare(note(macaron));
    settle();
    ASSERT_TRUE(macaron.called);
    EXPECT_EQ(macaron.music->Id(), 601);
    EXPECT_EQ(macaron.music->HighScore(), 0);
    EXPECT_EQ(macaronBg->asked.back(), 77);
    ASSERT_TRUE(data().MacaronEventRankingData);
    EXPECT_EQ(data().MacaronEventRankingData->rank, 8);
    EXPECT_EQ(data().EventInfo.weeklyRankingData.rank, 15);
    EXPECT_TRUE(data().EventInfo.isRankingRewardPeriod);

    Handed tower;
    MissionPreparer::TransmitTowerEventGamePrepare(note(tower));
    settle();
    ASSERT_TRUE(tower.called);
    EXPECT_EQ(tower.music->Id(), 602);
    EXPECT_FALSE(tower.music->IsRandom()) << "no random stage data: the event's own stage";
    EXPECT_EQ(towerBg->asked.back(), 78);
}

TEST_F(MissionPreparerTest, AChainWhoseMasterRowIsMissingStopsWithoutCallingBack) {
    struct Case {
        const char* name;
        void (*transmit)(MissionPreparer::OnOk);
    };
    for (const Case& chain : {Case{"macaron", MissionPreparer::TransmitEventGamePrepare},
                              Case{"tower", MissionPreparer::TransmitTowerEventGamePrepare},
                              Case{"score attack", MissionPreparer::TransmitScoreAttackPrepare}}) {
        SCOPED_TRACE(chain.name);
        Handed handed;
        chain.transmit(note(handed));
        settle();
        EXPECT_FALSE(handed.called);
        EXPECT_TRUE(Dialogs().empty());
    }
    EXPECT_EQ(sentPaths(),
              (std::vector<std::string>{GameService::UrlEventPrepare, GameService::UrlTowerEventPrepare,
                                        GameService::UrlScoreAttackPrepare}))
        << "no chain went on past its prepare";
}

TEST_F(MissionPreparerTest, AnEventAnswerWithoutItsEventStopsTheChainWithoutCallingBack) {
    struct Case {
        const char* path;
        void (*transmit)(MissionPreparer::OnOk);
    };
    for (const Case& chain :
         {Case{GameService::UrlEventPrepare, MissionPreparer::TransmitEventGamePrepare},
          Case{GameService::UrlTowerEventPrepare, MissionPreparer::TransmitTowerEventGamePrepare}}) {
        SCOPED_TRACE(chain.path);
        answer(chain.path, {{"payload", Json::object()}});
        Handed handed;
        chain.transmit(note(handed));
        settle();
        EXPECT_FALSE(handed.called);
        EXPECT_FALSE(MissionPreparer::IsRunning()) << "a later chain may start";
    }
    EXPECT_EQ(requestsTo(FollowerBoostService::getFollowerBoostCountUrl), 0u);
}

}  // namespace MissionPreparerTests
}  // namespace
