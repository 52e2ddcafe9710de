#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "player/missions/EventMacaronMissions.h"
#include "player/missions/EventTowerMissions.h"
#include "player/missions/MusicMissions.h"
#include "player/missions/SecretMissions.h"
#include "services/basic/BasicDataRecords.h"
#include "services/daily/DailyMissionRecord.h"
#include "services/game/GamePrepareMessages.h"
#include "storage/master/StageMasters.h"
#include "storage/master/queries/EventEffectMstExtension.h"

namespace Brevant::App::ClientData {

// The player's missions, held by the data manager: the stage and extra missions the mission tables
// list, today's daily missions, the daily-mission campaign running now, and which members the running
// event boosts. The missions' own rules join it with the mission model.
class Missions {
public:
    using EventEffect = Data::TypeMap::MasterData::EventEffectMstExtension::EventEffect;
    using DailyMissionRecord = Data::Service::DailyMission::DailyMissionRecord;
    using DailyMissionCampaign = Data::TypeMap::Basic::DailyMissionCampaign;
    using StageMissionList = Data::TypeMap::MasterData::MissionStageMstTable::List;
    using ExtraMissionList = Data::TypeMap::MasterData::MissionExtraMstTable::List;
    using StageMissionRecord = Data::TypeMap::Basic::StageMissionRecord;
    using SecretMission = Data::TypeMap::Game::GamePrepareRes::SecretMission;
    using EventPrepare = Data::TypeMap::Game::GameEventPrepareRes;
    using TowerEventPrepare = Data::TypeMap::Game::GameTowerEventPrepareRes;

    // Read afresh at every call: none in a macaron bonus stage or while no event runs, else the running
    // event's boosts (of the tower area last played in a tower event). The answer is also kept.
    std::vector<EventEffect> GetActiveEventBoosts();
    const std::vector<EventEffect>& CacheActiveEventBoosts() const { return cacheActiveEventBoosts; }
    void CleanEventCache() { cacheActiveEventBoosts.clear(); }

    // Both lists afresh from the mission tables, in table order.
    void MakeMissionList();
    // Empties the stage missions only; the extra missions stay until the next MakeMissionList.
    void ClearMissionList() { stageMissions_ = {}; }

    const StageMissionList& StageMissions() const { return stageMissions_; }
    const ExtraMissionList& ExtraMissions() const { return extraMissions_; }
    std::int32_t GetMusicMissionCount(std::int32_t musicId) const;
    std::int32_t GetExtraMissionCount(std::int32_t musicId) const;
    // A fresh set of the stage's missions in mission-id order, with nothing picked: the stage and extra
    // missions with the server's progress held here, and the secret missions of the stage last prepared.
    Mission::MusicMissions GetMusicMissions(std::int32_t musicId) const;

    // Today's list becomes exactly the records given, in their order.
    void UpdateDailyList(const std::vector<DailyMissionRecord>& records);
    const std::vector<std::shared_ptr<DailyMissionRecord>>& DailyList() const { return dailyList_; }

    void UpdateDailyMissionCampaign(const DailyMissionCampaign& campaign) { dailyCampaign_ = campaign; }
    const DailyMissionCampaign& DailyCampaign() const { return dailyCampaign_; }

    // The server's progress of the stage and of the extra missions, as the prepares report it: a record
    // takes the place of the one of the same stage and mission, a new one joins at the end.
    void UpdateUserMission(const std::vector<StageMissionRecord>& records) { merge(userMissions_, records); }
    void UpdateUserExMission(const std::vector<StageMissionRecord>& records) {
        merge(userExMissions_, records);
    }
    const std::vector<StageMissionRecord>& UserMissions() const { return userMissions_; }
    const std::vector<StageMissionRecord>& UserExMissions() const { return userExMissions_; }

    // The secret missions of the stage last prepared, replaced whole, as the server words them and as
    // missions.
    void SetServerSecretMission(std::vector<SecretMission> missions) {
        secretMissions_ = std::move(missions);
        secretMissionSet_.SetServerData(secretMissions_);
    }
    const std::vector<SecretMission>& SecretMissions() const { return secretMissions_; }
    const Mission::SecretMissions& SecretMissionSet() const { return secretMissionSet_; }

    // The running macaron and tower events' missions, as their last prepare answered them.
    void SetServerEventMission(const EventPrepare& answer) { macaronEvent_ = answer.getHoldingEvent; }
    void SetServerTowerEventMission(const TowerEventPrepare& answer) {
        towerEvent_ = answer.getHoldingEventTower;
    }
    const std::optional<EventPrepare::Parameter>& MacaronEvent() const { return macaronEvent_; }
    const std::optional<TowerEventPrepare::Parameter>& TowerEvent() const { return towerEvent_; }

    // The tower event's set, whose current mission the pre-game chooses.
    EventTowerMissions& EventTower() { return eventTower_; }
    // A copy of the tower set for the play about to start, taken only while the set has a current mission;
    // otherwise the last copy stays.
    void SaveCacheEventTower() {
        if (eventTower_.CurrentMission()) {
            CacheEventTower = eventTower_.Clone();
        }
    }

    // The start of a play: each chosen mission saves its progress before the play and the store keeps a
    // copy of it, empty where none was chosen, with a copy of the tower set.
    void Cache(const std::shared_ptr<Mission::MusicMission>& music,
               const std::shared_ptr<Mission::SecretMission>& secret,
               const std::shared_ptr<Mission::ExMission>& extra);
    std::shared_ptr<Mission::MusicMission> CacheMusic;
    std::shared_ptr<Mission::SecretMission> CacheSecret;
    std::shared_ptr<Mission::ExMission> CacheExtra;

    // The event sets as the start of a play copied them; none before the first copy.
    std::shared_ptr<EventMacaronMissions> CacheEventMacaron;
    std::shared_ptr<EventTowerMissions> CacheEventTower;

private:
    static void merge(std::vector<StageMissionRecord>& held, const std::vector<StageMissionRecord>& records);

    std::vector<EventEffect> cacheActiveEventBoosts;
    StageMissionList stageMissions_;
    ExtraMissionList extraMissions_;
    std::vector<std::shared_ptr<DailyMissionRecord>> dailyList_;
    DailyMissionCampaign dailyCampaign_;
    std::vector<StageMissionRecord> userMissions_;
    std::vector<StageMissionRecord> userExMissions_;
    std::vector<SecretMission> secretMissions_;
    Mission::SecretMissions secretMissionSet_;
    std::optional<EventPrepare::Parameter> macaronEvent_;
    std::optional<TowerEventPrepare::Parameter> towerEvent_;
    EventTowerMissions eventTower_;
};

}  // namespace Brevant::App::ClientData
