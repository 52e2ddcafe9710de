#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/missions/DailyMission.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/EventTowerMissions.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/MusicMissions.h"
#include "player/missions/SecretMission.h"
#include "player/missions/SecretMissions.h"
#include "services/basic/BasicDataRecords.h"
#include "services/daily/DailyMissionRecord.h"
#include "services/game/GamePrepareMessages.h"
#include "storage/master/EventMasters.h"

namespace Brevant::App::ClientData {

// Every mission of the running game: the stage and extra missions of all stages (in table order, which
// replacements keep), the secret missions of the stage last prepared, both event sets, the daily records
// and campaign, and the copies of the chosen missions from the start of a play until the result screen
// has read them. The services hand it the server's records; it never asks the server itself.
class Missions {
public:
    using MissionBase = Mission::MissionBase;
    using MissionArray = std::vector<std::shared_ptr<MissionBase>>;
    using EventEffect = EventMacaronMissions::EventEffect;
    using DailyMissionRecord = Data::Service::DailyMission::DailyMissionRecord;
    using DailyRecord = Data::TypeMap::Basic::DailyRecord;
    using DailyMissionCampaign = Data::TypeMap::Basic::DailyMissionCampaign;
    using StageMissionRecord = Data::TypeMap::Basic::StageMissionRecord;
    using SecretRecord = Data::TypeMap::Game::GamePrepareRes::SecretMission;
    using EventPrepare = Data::TypeMap::Game::GameEventPrepareRes;
    using TowerEventPrepare = Data::TypeMap::Game::GameTowerEventPrepareRes;

    static constexpr std::size_t MissionListCapacity = 1500;

    Missions() { missionList.reserve(MissionListCapacity); }

    // Both stage lists afresh from the mission tables, every mission without progress; a row whose JSON
    // does not read is left out (its table and key are in the error log).
    void MakeMissionList();
    // Each record's mission is replaced at its own position by one with the record's progress.
    void UpdateUserMission(const std::vector<StageMissionRecord>& records);
    void UpdateUserExMission(const std::vector<StageMissionRecord>& records);
    void SetServerSecretMission(const std::vector<SecretRecord>& records) {
        secretMissions.SetServerData(records);
    }
    void SetServerEventMission(const EventPrepare& answer) { eventMissions.CreateMissionList(answer); }
    void SetServerTowerEventMission(const TowerEventPrepare& answer) {
        eventTowerMissions.CreateMissionList(answer);
    }
    // The stage missions only.
    void ClearMissionList();

    // A fresh set over this store's objects; its secret list is the last prepared stage's, whatever
    // the stage.
    Mission::MusicMissions GetMusicMissions(std::int32_t musicId) const;
    // How many stage sets this store has built: each copies the stage's lists, so a screen should ask
    // once for what it shows.
    std::uint64_t MusicMissionsBuilt() const { return musicMissionsBuilt; }
    std::int32_t GetMusicMissionCount(std::int32_t musicId) const;
    std::int32_t GetExtraMissionCount(std::int32_t musicId) const;
    // Every stage's count of stage and extra missions, in one pass over both lists: for a screen that
    // counts them for each of many stages. Sorted by stage, one entry a stage.
    struct StageMissionCounts {
        std::int32_t stage = 0;
        std::int32_t extra = 0;
    };
    using StageMissionCountList = std::vector<std::pair<std::int32_t, StageMissionCounts>>;
    StageMissionCountList CountMissionsByStage() const;
    MissionArray GetStageMissions(std::int32_t stageMstId) const;
    MissionArray GetStageExMissions(std::int32_t stageMstId) const;
    // The stage missions in the mission mode, the extra ones in every other.
    MissionArray GetMissions(std::int32_t stageMstId, Define::GameDefine::GameMode gameMode) const;
    // By position among the stage's missions, from 0.
    std::shared_ptr<MissionBase> GetStageMission(std::int32_t stageMstId, std::int32_t index) const;
    // By the master's mission id.
    std::shared_ptr<MissionBase> GetStageExMission(std::int32_t stageMstId, std::int32_t missionId) const;
    std::shared_ptr<MissionBase> GetCurrentMusicMission(std::int32_t stageMstId) const;
    Mission::SecretMissions& SecretMissions() { return secretMissions; }
    const Mission::SecretMissions& SecretMissions() const { return secretMissions; }
    EventMacaronMissions& EventMacaron() { return eventMissions; }
    EventTowerMissions& EventTower() { return eventTowerMissions; }

    // Copies for the result screen. A kind given as none keeps its older copy.
    void Cache(const std::shared_ptr<Mission::MusicMission>& music,
               const std::shared_ptr<Mission::SecretMission>& secretMission,
               const std::shared_ptr<Mission::ExMission>& exMission);
    void SetMusicMissionCache(const std::shared_ptr<Mission::MusicMission>& mission);
    void SetSecretMissionCache(const std::shared_ptr<Mission::SecretMission>& mission);
    void SetExtraMissionCache(const std::shared_ptr<Mission::ExMission>& mission);
    // Replaced at every play, and dropped when the set has no current mission, so that a copy of an
    // earlier play never stands for this one.
    void SaveCacheEventMacaron();
    void SaveCacheEventTower();
    // The stage mission's copy stays: the mission field compares with it on the next entry.
    void CacheClear();

    std::shared_ptr<Mission::MusicMission> CacheMusic;
    std::shared_ptr<Mission::SecretMission> CacheSecret;
    std::shared_ptr<Mission::ExMission> CacheExtra;
    std::shared_ptr<EventMacaronMissions> CacheEventMacaron;
    std::shared_ptr<EventTowerMissions> CacheEventTower;

    // Daily missions.
    void UpdateDailyList(const std::vector<DailyMissionRecord>& records);
    const std::vector<std::shared_ptr<DailyMissionRecord>>& DailyMissionList() const { return dailyMissionList; }
    std::shared_ptr<DailyMissionRecord> GetUserDailyMissionData(std::int32_t dailyMissionId) const;
    void UpdateDailyMissionData(const DailyMissionRecord& record);
    void UpdateDailyMissionCampaign(const DailyMissionCampaign& campaign) { dailyMissionCampaignData = campaign; }
    const DailyMissionCampaign& DailyCampaign() const { return dailyMissionCampaignData; }
    std::int32_t DailyMissionCampaignValue() const { return dailyMissionCampaignData.value; }
    bool IsCampaignDailyMission() const;
    // The older daily form: the missions of each position are replaced in the stage mission list.
    void UpdateDailyList(const std::vector<DailyRecord>& records);
    std::vector<std::shared_ptr<Mission::DailyMission>> GetDailyMissions() const;
    std::shared_ptr<Mission::DailyMission> GetCurrentDaily() const;
    std::int32_t GetDailyMissionIndex() const;

    // Looked up afresh at every call (an effect row already read is not read again); the answer is also
    // kept until CleanEventCache.
    std::vector<EventEffect> GetActiveEventBoosts();
    const std::vector<EventEffect>& CacheActiveEventBoosts() const { return cacheActiveEventBoosts; }
    void CleanEventCache() { cacheActiveEventBoosts.clear(); }

    // 1 for a score-attack play, whose pieces are drawn in the other colour.
    std::int32_t PuzzleBlockColor = 0;

private:
    mutable std::uint64_t musicMissionsBuilt = 0;

    using PositionIndex = std::unordered_map<std::uint64_t, std::size_t>;

    void indexStageMissions();
    const std::vector<EventEffect>& parsedBoosts(const Data::TypeMap::MasterData::EventEffectMst& row);
    static void indexList(const MissionArray& list, PositionIndex& index);

    MissionArray missionList;
    MissionArray exMissionList;
    // The first position of each stage and mission id, kept with the lists so that a prepare answer
    // finds its missions without walking every stage.
    PositionIndex stageIndex;
    PositionIndex exIndex;
    Mission::SecretMissions secretMissions;
    EventMacaronMissions eventMissions;
    EventTowerMissions eventTowerMissions;
    std::vector<EventEffect> cacheActiveEventBoosts;
    std::optional<Data::TypeMap::MasterData::EventEffectMst> boostSource;
    std::vector<EventEffect> boostParsed;
    DailyMissionCampaign dailyMissionCampaignData;
    std::vector<std::shared_ptr<DailyMissionRecord>> dailyMissionList;
};

}  // namespace Brevant::App::ClientData
