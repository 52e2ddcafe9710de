/*
 * Takes the player from choosing a stage to the data the pre-game needs. Each Transmit method
 * claims the running flag, asks the server to prepare its kind of game, finds the stage, and hands
 * over to countAndLoad for the boost count and the background. onOk is called only when all of
 * that has succeeded. The other ways a started chain can end clear the flag and do not call onOk.
 * The playable checks stand apart: they start nothing and do not touch the flag.
 */
#include "scenes/pregame/shared/MissionPreparer.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/EventMacaronBgObject.h"
#include "assets/loaders/catalog/EventTowerBgObject.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/stages/RandomMusic.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "services/calls/game/GameService.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/MissionMstTableExtension.h"
#include "storage/master/queries/ScoreAttackCycleMstExtension.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::App::PreGame {
namespace {

using ClientData::Music;
using Core::Manager::DataManager;
using Data::Service::FollowerBoost::FollowerBoostService;
using Data::Service::Game::GameService;
using Data::TypeMap::MasterData::EventCycleMst;
using Data::TypeMap::MasterData::EventMasterTables;
using Data::TypeMap::MasterData::MissionMasterTables;
using Localizer::LocalizeUtil;
using Reason = MissionPreparer::Reason;
using OnOk = MissionPreparer::OnOk;
using BoostCount = MissionPreparer::BoostCount;

constexpr const char* EventBackgroundMissing = "イベント({0})の背景アセットがロードできません)";

// Whether a chain runs: a second one started meanwhile would open the pre-game twice.
struct PrepareChainState {
    // Kept in the session, so every prepare in the same session shares this one flag.
    bool running = false;
};

// Returns a reference into the session's state, so the same call serves for reading the flag and
// for setting it.
bool& running() {
    return Engine::Session::Current().Get<PrepareChainState>().running;
}

// The key is looked up in the localized texts; the dialog has no follow-up action.
void refuse(const char* key) {
    UI::UIDialogOk::Open(LocalizeUtil::GetString(key), nullptr);
}

// Ends the chain without calling back, with the error line when there is one.
void stop(const std::string& error = {}) {
    if (!error.empty()) {
        Debug::LogError("MissionPreparer: " + error);
    }
    running() = false;
}

// A logical error the request layer hands on ends the chain with its reason shown.
template <class Response>
Data::Service::ServicePost::OnError<Response> refused() {
    // The flag is cleared before the dialog opens, so the player can start another prepare once
    // the reason is shown.
    return [](const Solvane::Http::DorroResError& error, const std::optional<Response>&) {
        running() = false;
        UI::UIDialogOk::Open(error.reason, nullptr);
    };
}

// Without a background the pre-game cannot be shown, so the chain ends in a logout instead of a
// dialog.
void logoutAfterMissingBackground() {
    running() = false;
    Core::Manager::NetworkManager::NotifyLogout(nullptr);
}

// The cheering-boost count, then the background the loader gives for the id; onOk hears the count and
// the stage once both are there.
template <class Loader>
void countAndLoad(Loader* (Core::Manager::AssetManager::*loaderOf)() const, std::int32_t backgroundId,
                  std::function<void()> onMissing, std::shared_ptr<Music> music, OnOk onOk) {
    // Common tail of the four prepare chains, which must already hold the running flag. The
    // pointer to member picks the loader, so one body serves the stage, event and tower
    // backgrounds. onMissing has to clear the flag itself, because nothing here does so when the
    // background is absent.
    FollowerBoostService::GetFollowerBoostCount(
        [loaderOf, backgroundId, onMissing = std::move(onMissing), music = std::move(music),
         onOk = std::move(onOk)](const std::optional<BoostCount>& count) {
            // The asset manager is looked up when the count arrives, not when the request is sent.
            // With no manager or no loader the case is treated like a missing background.
            const auto assets = Core::Manager::AssetManager::SharedInstance();
            Loader* loader = assets ? (assets.Get()->*loaderOf)() : nullptr;
            if (!loader) {
                onMissing();
                return;
            }
            // An answer without a count becomes a default BoostCount, so onOk receives an object
            // and not a null pointer.
            auto boost = count ? std::make_shared<BoostCount>(*count) : std::make_shared<BoostCount>();
            // The captures are copied, not moved: the enclosing closure is const, so its members
            // cannot be moved from.
            loader->LoadAsset(backgroundId,
                              [onMissing, music, onOk, boost](const typename Loader::Asset& bg) {
                                  if (!bg) {
                                      onMissing();
                                      return;
                                  }
                                  // The flag is cleared before onOk, so the callback may itself
                                  // start another prepare without begin turning it away.
                                  running() = false;
                                  Extensions::ActionExtension::SafeCall(onOk, boost, music);
                              });
        },
        refused<BoostCount>());
}

std::shared_ptr<EventCycleMst> eventRow(std::int32_t eventId) {
    return EventMasterTables::Current().eventCycles.GetSingleData(
        [eventId](const EventCycleMst& row) { return row.eventId == eventId; });
}

// Builds a new Music from the master row at each call, so what a chain writes to it stays out of
// other stage objects. An id without a row gives null, which the callers report through stop.
std::shared_ptr<Music> stageOf(std::int32_t stageMstId) {
    const auto row = MissionMasterTables::Current().stages.GetSingleData(stageMstId);
    return row ? std::make_shared<Music>(*row) : nullptr;
}

// A tower event without random stages plays its own stage; with them, one drawn from its groups.
std::shared_ptr<Music> towerStageOf(const EventCycleMst& event) {
    if (event.randomStageData.empty()) {
        return stageOf(event.stageMstId);
    }
    auto drawn = std::make_shared<ClientData::RandomMusic>();
    // A draw that does not succeed gives null, so the caller ends the chain as it does for a
    // missing stage row.
    return drawn->SetRandomizeMusic(&event) ? drawn : nullptr;
}

// Binds the event id now for a failure that may come later, so the log line names the event before
// the logout.
std::function<void()> eventBackgroundMissing(std::int32_t eventId) {
    return [eventId] {
        Debug::LogErrorFormat(EventBackgroundMissing, eventId);
        logoutAfterMissingBackground();
    };
}

// Claims the flag for a new chain. Once this returns true, each way out of the chain has to clear
// the flag, or every later prepare in the session is turned away.
bool begin() {
    if (running()) {
        Debug::LogError("MissionPreparer: a prepare is already running");
        return false;
    }
    running() = true;
    return true;
}

}  // namespace

// The tutorial is tested before the schedule, so an unfinished tutorial is the reason given even
// for a stage out of schedule. A null stage counts as out of schedule. Unlike the two checks
// below, this one returns a reason and opens no dialog.
Reason MissionPreparer::CanPlayMission(const Music* sourceMusic) {
    if (!DataManager::Instance().Tutorial().IsTutorialStageEnd) {
        return Reason::Tutorial;
    }
    using Data::TypeMap::MasterData::MissionMstTableExtension;
    using Data::TypeMap::MasterData::ScheduleMstTable;
    const auto& schedules = Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>();
    if (sourceMusic && MissionMstTableExtension::FindSchedule(schedules, sourceMusic->Id())) {
        return Reason::Playable;
    }
    Debug::Log("stageId[ ] is invalid");
    return Reason::OutOfime;
}

// The tutorial comes first, then the cycle, then the player's own state. A false result does not
// always mean the player has been told why.
bool MissionPreparer::IsScoreAttackPlayable() {
    if (!DataManager::Instance().Tutorial().IsTutorialStageEnd) {
        refuse("Notification_0013");
        return false;
    }
    const auto& data = DataManager::Instance();
    // An outdated cycle is caught by the prepare's own answer; no dialog for it here.
    if (!data.IsValidScoreAttackCycleMst()) {
        return false;
    }
    if (data.IsScoreAttackPlayable()) {
        return true;
    }
    refuse("Notification_0013");
    return false;
}

bool MissionPreparer::IsEventPlayable() {
    if (!DataManager::Instance().Tutorial().IsTutorialStageEnd) {
        refuse("Gacha_0013");
        return false;
    }
    const auto& data = DataManager::Instance();
    // A closed event has its own message, so it is tested before the general check, which would
    // refuse with the other text.
    if (data.GetEventState() == DataManager::EventState::Closed) {
        refuse("Gacha_0015");
        return false;
    }
    if (data.IsEventPlayable()) {
        return true;
    }
    refuse("Gacha_0013");
    return false;
}

// Prepares an ordinary stage. onOk receives a clone carrying the high score from the server, not
// the object passed in.
void MissionPreparer::TransmitGamePrepare(const std::shared_ptr<Music>& music, std::int32_t stageType,
                                          OnOk onOk) {
    // Tested before begin, so a null stage leaves the flag unclaimed.
    if (!music) {
        Debug::LogError("MissionPreparer: no stage to prepare");
        return;
    }
    if (!begin()) {
        return;
    }
    const std::int32_t stageId = music->Id();
    // The high score is written to this clone, so the caller's stage keeps its own value. The id
    // is copied as well, as the answer arrives after this method has returned.
    std::shared_ptr<Music> copy = music->Clone();
    GameService::Prepare(
        stageId, stageType,
        [stageId, copy, onOk = std::move(onOk)](const std::optional<GameService::GamePrepareRes>& answer) {
            // An answer without puzzle data sets the score to 0, and the chain still goes on.
            copy->SetHighScore(answer && answer->preparePuzzle ? answer->preparePuzzle->stageScore : 0);
            // The tutorial's mission stage is prepared under its own id but loads the background
            // of the tutorial stage; for every other stage the two ids are the same.
            const std::int32_t backgroundId = stageId == ClientData::Tutorial::TutorialMissionStageId
                                                  ? ClientData::Tutorial::TutorialStageId
                                                  : stageId;
            countAndLoad(&Core::Manager::AssetManager::PreGameBg, backgroundId, logoutAfterMissingBackground,
                         copy, onOk);
        },
        refused<GameService::GamePrepareRes>());
}

// Takes no stage: the server names the event being held, and the stage follows from that event's
// master row.
void MissionPreparer::TransmitEventGamePrepare(OnOk onOk) {
    if (!begin()) {
        return;
    }
    GameService::EventPrepare(
        [onOk = std::move(onOk)](const std::optional<GameService::GameEventPrepareRes>& answer) {
            if (!answer || !answer->getHoldingEvent) {
                stop("the event prepare answer names no event");
                return;
            }
            const auto& prepared = *answer->getHoldingEvent;
            const auto event = eventRow(prepared.eventId);
            // The event is tested before its stage id is read, so a missing event row and a
            // missing stage row both end in the one null test below.
            const auto music = event ? stageOf(event->stageMstId) : nullptr;
            if (!music) {
                stop("no event or stage row for the event " + std::to_string(prepared.eventId));
                return;
            }
            // The player data is changed only after the event and stage rows are found, so a chain
            // that stops on a missing row leaves the earlier event data in place.
            auto& data = DataManager::Instance();
            data.UpdateMacaronEventRankingData(prepared.rankingData);
            data.EventInfo.weeklyRankingData = prepared.weeklyRankingData;
            data.EventInfo.chanceTimeData = prepared.chanceTimeData;
            data.EventInfo.isRankingRewardPeriod = prepared.isRankingRewardPeriod;
            countAndLoad(&Core::Manager::AssetManager::EventMacaronBG, prepared.eventId,
                         eventBackgroundMissing(prepared.eventId), music, onOk);
        },
        refused<GameService::GameEventPrepareRes>());
}

// Runs like the event prepare, but the stage may be a random draw and no ranking data is written
// to the player data.
void MissionPreparer::TransmitTowerEventGamePrepare(OnOk onOk) {
    if (!begin()) {
        return;
    }
    GameService::TowerEventPrepare(
        [onOk = std::move(onOk)](const std::optional<GameService::GameTowerEventPrepareRes>& answer) {
            if (!answer || !answer->getHoldingEventTower) {
                stop("the tower prepare answer names no event");
                return;
            }
            const std::int32_t eventId = answer->getHoldingEventTower->eventId;
            const auto event = eventRow(eventId);
            const auto music = event ? towerStageOf(*event) : nullptr;
            if (!music) {
                stop("no event or stage row for the tower event " + std::to_string(eventId));
                return;
            }
            countAndLoad(&Core::Manager::AssetManager::EventTowerBG, eventId, eventBackgroundMissing(eventId),
                         music, onOk);
        },
        refused<GameService::GameTowerEventPrepareRes>());
}

void MissionPreparer::TransmitScoreAttackPrepare(OnOk onOk) {
    if (!begin()) {
        return;
    }
    GameService::ScoreAttackPrepare(
        [onOk = std::move(onOk)](const std::optional<GameService::GameScoreAttackRes>&) {
            // The content of the answer is not read: a successful answer is enough to go on, and
            // the cycle comes from the master table for the present time. With no cycle or no
            // stage row the chain stops.
            const auto cycle = Data::TypeMap::MasterData::ScoreAttackCycleMstExtension::GetByDate(
                EventMasterTables::Current().scoreAttackCycles, Common::Utility::DateUtil::Now());
            const auto music = cycle ? stageOf(cycle->stageId) : nullptr;
            if (!music) {
                stop("no score-attack cycle of now or no stage row for it");
                return;
            }
            // The background is loaded by the stage's id through the same loader as ordinary
            // stages, so a missing one is handled in the same way.
            countAndLoad(&Core::Manager::AssetManager::PreGameBg, music->Id(), logoutAfterMissingBackground,
                         music, onOk);
        },
        refused<GameService::GameScoreAttackRes>());
}

// True from a successful begin until the chain ends in onOk, a dialog, a logged stop or a logout.
bool MissionPreparer::IsRunning() {
    return running();
}

}  // namespace Brevant::App::PreGame
