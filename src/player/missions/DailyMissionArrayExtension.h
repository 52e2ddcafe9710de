#pragma once

#include <memory>
#include <span>

#include "player/missions/DailyMission.h"

namespace Brevant::App::ClientData::Mission {

class DailyMissionArrayExtension {
public:
    // The first mission still to play, or complete with its reward still to take; none once every one
    // is complete and taken.
    static std::shared_ptr<DailyMission> FindCurrent(std::span<const std::shared_ptr<DailyMission>> missions) {
        for (const auto& mission : missions) {
            if (!mission->IsComplete() || !mission->IsReceivedReward()) {
                return mission;
            }
        }
        return nullptr;
    }
};

}  // namespace Brevant::App::ClientData::Mission
