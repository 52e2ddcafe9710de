#include "player/missions/MusicMissions.h"

#include "player/DataManager.h"

namespace Brevant::App::ClientData {

std::int32_t MusicMissions::ClearCount() const {
    return Core::Manager::DataManager::Instance().GetClearMissionCount(StageId, false,
                                                                       Define::GameDefine::StageType::Normal);
}

}  // namespace Brevant::App::ClientData
