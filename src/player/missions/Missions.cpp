#include "player/missions/Missions.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/prefs/TowerEventOption.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/EventCycleMstExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::EventCycleMstExtension;
using Data::TypeMap::MasterData::EventEffectMst;
using Data::TypeMap::MasterData::EventEffectMstExtension;
using Data::TypeMap::MasterData::EventMasterTables;
using Define::GameDefine;

namespace {

std::shared_ptr<EventEffectMst> boostRow(std::int32_t eventId, bool towerArea) {
    // The tower page's stored option names the area last played; a player without one gets area 1.
    const std::int32_t area = towerArea ? Core::Manager::KvsManager::Instance()
                                              .SafeGetDataSync<Prefs::TowerEventOption>()
                                              .LastPlayedAreaId
                                        : 0;
    return EventMasterTables::Current().eventEffects.GetSingleData(
        [eventId, towerArea, area](const EventEffectMst& row) {
            return row.eventId == eventId && (!towerArea || row.areaId == area);
        });
}

template <class List>
std::int32_t countOfStage(const List& missions, std::int32_t musicId) {
    return static_cast<std::int32_t>(std::count_if(
        missions.begin(), missions.end(), [musicId](const auto* row) { return row->stageId == musicId; }));
}

}  // namespace

std::vector<Missions::EventEffect> Missions::GetActiveEventBoosts() {
    const GameDefine::GameMode mode = Core::Manager::DataManager::Instance().GameMode;
    std::vector<EventEffect> boosts;
    const auto event = mode == GameDefine::GameMode::MacaronBonusStage
                           ? nullptr
                           : EventCycleMstExtension::GetActiveEvent(EventMasterTables::Current().eventCycles);
    if (event) {
        const bool towerArea =
            event->eventType == static_cast<std::int32_t>(GameDefine::GameEventType::Tower) &&
            mode != GameDefine::GameMode::None;
        if (const auto row = boostRow(event->eventId, towerArea)) {
            boosts = EventEffectMstExtension::parse(*row);
        }
    }
    cacheActiveEventBoosts = boosts;
    return boosts;
}

void Missions::MakeMissionList() {
    const auto& tables = Data::TypeMap::MasterData::MissionMasterTables::Current();
    stageMissions_ = tables.stageMissions.GetAllList();
    extraMissions_ = tables.extraMissions.GetAllList();
}

std::int32_t Missions::GetMusicMissionCount(std::int32_t musicId) const {
    return countOfStage(stageMissions_, musicId);
}

std::int32_t Missions::GetExtraMissionCount(std::int32_t musicId) const {
    return countOfStage(extraMissions_, musicId);
}

Mission::MusicMissions Missions::GetMusicMissions(std::int32_t musicId) const {
    Mission::MusicMissions missions(stageMissions_, secretMissionSet_.Missions, extraMissions_, musicId);
    const auto ofStage = [musicId](const std::vector<StageMissionRecord>& records) {
        std::vector<StageMissionRecord> found;
        std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                     [musicId](const StageMissionRecord& record) { return record.stageId == musicId; });
        return found;
    };
    missions.SetServerData(ofStage(userMissions_));
    missions.SetServerExData(ofStage(userExMissions_));
    return missions;
}

void Missions::UpdateDailyList(const std::vector<DailyMissionRecord>& records) {
    dailyList_.clear();
    for (const DailyMissionRecord& record : records) {
        dailyList_.push_back(std::make_shared<DailyMissionRecord>(record));
    }
}

namespace {

// The mission's progress before the play is saved on it before its copy is taken.
template <class Kind>
std::shared_ptr<Kind> cachedCopy(const std::shared_ptr<Kind>& mission) {
    if (!mission) {
        return nullptr;
    }
    mission->SavePreviousProgress();
    return std::static_pointer_cast<Kind>(mission->Clone());
}

}  // namespace

void Missions::Cache(const std::shared_ptr<Mission::MusicMission>& music,
                     const std::shared_ptr<Mission::SecretMission>& secret,
                     const std::shared_ptr<Mission::ExMission>& extra) {
    CacheMusic = cachedCopy(music);
    CacheSecret = cachedCopy(secret);
    CacheExtra = cachedCopy(extra);
    SaveCacheEventTower();
}

void Missions::merge(std::vector<StageMissionRecord>& held, const std::vector<StageMissionRecord>& records) {
    for (const StageMissionRecord& record : records) {
        const auto same =
            std::find_if(held.begin(), held.end(), [&record](const StageMissionRecord& mission) {
                return mission.stageId == record.stageId && mission.missionId == record.missionId;
            });
        if (same == held.end()) {
            held.push_back(record);
        } else {
            *same = record;
        }
    }
}

}  // namespace Brevant::App::ClientData
