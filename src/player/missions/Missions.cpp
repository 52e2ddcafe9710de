#include "player/missions/Missions.h"

#include <algorithm>

#include "storage/master/MissionMasterTables.h"

namespace Brevant::App::ClientData {
namespace {

template <class List>
std::int32_t countOfStage(const List& missions, std::int32_t musicId) {
    return static_cast<std::int32_t>(std::count_if(
        missions.begin(), missions.end(), [musicId](const auto* row) { return row->stageId == musicId; }));
}

}  // namespace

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

void Missions::UpdateDailyList(const std::vector<DailyMissionRecord>& records) {
    dailyList_.clear();
    for (const DailyMissionRecord& record : records) {
        dailyList_.push_back(std::make_shared<DailyMissionRecord>(record));
    }
}

}  // namespace Brevant::App::ClientData
