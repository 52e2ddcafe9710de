#pragma once

#include <cstdint>
#include <optional>

namespace Brevant::App::ClientData {

// The tower event's missions as the start of a play copied them, with the mission being played.
class EventTowerMissions {
public:
    struct TowerMission {
        std::int32_t MissionId = 0;
        std::int32_t AreaId = 0;
    };

    // None while no mission is chosen.
    const std::optional<TowerMission>& CurrentMission() const { return currentMission; }
    void SetCurrentMission(std::optional<TowerMission> mission) { currentMission = mission; }

private:
    std::optional<TowerMission> currentMission;
};

}  // namespace Brevant::App::ClientData
