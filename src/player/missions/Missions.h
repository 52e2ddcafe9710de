#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "services/basic/BasicDataRecords.h"
#include "services/daily/DailyMissionRecord.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData {

// The player's missions: the stage and extra missions the master tables list, today's daily missions
// and the daily-mission campaign running now.
class Missions {
public:
    using DailyMissionRecord = Data::Service::DailyMission::DailyMissionRecord;
    using DailyMissionCampaign = Data::TypeMap::Basic::DailyMissionCampaign;
    using StageMissionList = Data::TypeMap::MasterData::MissionStageMstTable::List;
    using ExtraMissionList = Data::TypeMap::MasterData::MissionExtraMstTable::List;

    // Both lists afresh from the mission tables, in table order.
    void MakeMissionList();
    // Empties the stage missions only; the extra missions stay until the next MakeMissionList.
    void ClearMissionList() { stageMissions_ = {}; }

    const StageMissionList& StageMissions() const { return stageMissions_; }
    const ExtraMissionList& ExtraMissions() const { return extraMissions_; }
    std::int32_t GetMusicMissionCount(std::int32_t musicId) const;
    std::int32_t GetExtraMissionCount(std::int32_t musicId) const;

    // Today's list becomes exactly the records given, in their order.
    void UpdateDailyList(const std::vector<DailyMissionRecord>& records);
    const std::vector<std::shared_ptr<DailyMissionRecord>>& DailyList() const { return dailyList_; }

    void UpdateDailyMissionCampaign(const DailyMissionCampaign& campaign) { dailyCampaign_ = campaign; }
    const DailyMissionCampaign& DailyCampaign() const { return dailyCampaign_; }

private:
    StageMissionList stageMissions_;
    ExtraMissionList extraMissions_;
    std::vector<std::shared_ptr<DailyMissionRecord>> dailyList_;
    DailyMissionCampaign dailyCampaign_;
};

}  // namespace Brevant::App::ClientData
