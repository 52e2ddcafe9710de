#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "player/DataManager.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/MissionMstTableExtension.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;
using App::ClientData::Missions;

// The server's clear counts by stage, one map a kind; a stage listed twice counts as first listed.
struct ClearCounts {
    using ByStage = std::unordered_map<std::int32_t, std::int32_t>;
    ByStage stage;
    ByStage secret;
    ByStage ex;

    static ClearCounts Of(const std::optional<Data::TypeMap::Basic::MissionClearCountContainer>& container) {
        ClearCounts counts;
        if (!container) {
            return counts;
        }
        const auto index = [](const auto& list, ByStage& into) {
            for (const auto& entry : list) {
                into.try_emplace(entry.stageId, entry.clearNum);
            }
        };
        index(container->stage, counts.stage);
        index(container->secret, counts.secret);
        index(container->ex, counts.ex);
        return counts;
    }
    static std::int32_t Find(const ByStage& counts, std::int32_t stageId) {
        const auto found = counts.find(stageId);
        return found != counts.end() ? found->second : 0;
    }
};

}  // namespace

UIPopupAchievementLogic::UIPopupAchievementLogic()
    : UIPopupAchievementLogic(Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>()) {}

UIPopupAchievementLogic::UIPopupAchievementLogic(const ScheduleMstTable& schedules) : scheduleMstTable(schedules) {}

std::vector<UIPopupAchievementLogic::ClassData> UIPopupAchievementLogic::CreateAchivementList(
    const App::ClientData::Musics& musics) const {
    auto& data = Core::Manager::DataManager::Instance();
    // Every count read once for every stage: asked stage by stage, each would walk its whole list.
    const auto missionCounts = data.GetMissions().CountMissionsByStage();
    const ClearCounts cleared = ClearCounts::Of(data.ClearCountContainer);
    // The seasons in force now.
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
        const auto counts = missionCounts.find(entry.StageID);
        const Missions::StageMissionCounts offered =
            counts != missionCounts.end() ? counts->second : Missions::StageMissionCounts{};
        entry.MissionNum = ClearCounts::Find(cleared.stage, entry.StageID);
        entry.MissionMax = offered.stage;
        if (const std::int32_t extra = ClearCounts::Find(cleared.ex, entry.StageID); extra != 0) {
            entry.MissionExNum = extra;
            entry.MissionExMax = offered.extra;
        }
        if (const std::int32_t secret = ClearCounts::Find(cleared.secret, entry.StageID); secret != 0) {
            entry.MissionSecretNum = secret;
            entry.MissionSecretMax = SecretMissionMax;
        }
        entry.IsNow = running.contains(entry.StageID);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Brevant::Scenes::Home
