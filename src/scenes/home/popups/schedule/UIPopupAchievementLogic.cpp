#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"

#include <unordered_set>

#include "player/DataManager.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/MissionMstTableExtension.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;
using AchievementStageType = Define::GameDefine::StageType;

}  // namespace

UIPopupAchievementLogic::UIPopupAchievementLogic()
    : UIPopupAchievementLogic(Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>()) {}

UIPopupAchievementLogic::UIPopupAchievementLogic(const ScheduleMstTable& schedules) : scheduleMstTable(schedules) {}

std::vector<UIPopupAchievementLogic::ClassData> UIPopupAchievementLogic::CreateAchivementList(
    const App::ClientData::Musics& musics) const {
    auto& data = Core::Manager::DataManager::Instance();
    const auto& missions = data.GetMissions();
    // The seasons in force now, read once for every stage.
    std::unordered_set<std::int32_t> running;
    for (const ScheduleMst* row : MissionMstTableExtension::GetCurrentScheduledList(scheduleMstTable)) {
        running.insert(row->stageMstId);
    }
    std::vector<ClassData> list;
    list.reserve(musics.GetList().size());
    for (const auto& music : musics.GetList()) {
        ClassData entry;
        entry.StageID = music->Id();
        entry.Title = music->StageMst().stageName;
        const auto normal = music->GetMissionCount(AchievementStageType::Normal);
        entry.MissionNum = normal.clearCount;
        entry.MissionMax = normal.missionCount;
        if (const std::int32_t extra = data.GetClearMissionCount(entry.StageID, false, AchievementStageType::Extra); extra != 0) {
            entry.MissionExNum = extra;
            entry.MissionExMax = missions.GetExtraMissionCount(entry.StageID);
        }
        if (const std::int32_t secret = data.GetClearMissionCount(entry.StageID, true, AchievementStageType::Normal); secret != 0) {
            entry.MissionSecretNum = secret;
            entry.MissionSecretMax = SecretMissionMax;
        }
        entry.IsNow = running.contains(entry.StageID);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Brevant::Scenes::Home
