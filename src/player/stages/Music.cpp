/*
 * Copies a stage for another play and answers questions about its missions from the data manager,
 * keyed by the stage id. The mission set handed out is a member that gets refilled on each request
 * and then stamped with the picks held here, so the picks have to be set before it is asked for.
 */
#include "player/stages/Music.h"

#include "player/DataManager.h"

namespace Brevant::App::ClientData {

using Core::Manager::DataManager;
using StageType = Define::GameDefine::StageType;

// The constructor taking a high score is protected, out of reach of make_unique, hence the plain
// new.
std::unique_ptr<Music> Music::Clone() const {
    return std::unique_ptr<Music>(new Music(stageMst_, highScore_));
}

const Mission::MusicMissions& Music::GetMissions() {
    // This assignment replaces the whole set, so the three picks have to be written after it.
    musicMissions_ = DataManager::Instance().GetMissions().GetMusicMissions(Id());
    musicMissions_.missionId = musicMissionId_;
    musicMissions_.currentSecretId = secretMissionId_;
    musicMissions_.exMissionId = extraMissionId_;
    return musicMissions_;
}

Music::MissionCount Music::GetMissionCount(StageType stageType) const {
    DataManager& data = DataManager::Instance();
    const auto& missions = data.GetMissions();
    // Any stage type other than Normal is counted from the extra missions.
    return MissionCount{
        .missionCount = stageType == StageType::Normal ? missions.GetMusicMissionCount(Id())
                                                       : missions.GetExtraMissionCount(Id()),
        .clearCount = data.GetClearMissionCount(Id(), false, stageType),
    };
}

}  // namespace Brevant::App::ClientData
