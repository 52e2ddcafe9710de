#pragma once

#include "player/DataManager.h"

namespace Brevant::Scenes::GameResult {

// The tutorial's first mission explains the result pages as they open.
inline bool IsTutorialFirstMission() {
    auto& data = Core::Manager::DataManager::Instance();
    const auto& mission = data.GetMissions().CacheMusic;
    return data.Tutorial().IsTutorialStagePlaying && mission && mission->MissionId() == 1;
}

}  // namespace Brevant::Scenes::GameResult
