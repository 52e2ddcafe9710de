#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Brevant::App::ClientData {

// The tower event's missions, with the mission being played; the start of a play keeps a copy.
class EventTowerMissions {
public:
    struct TowerMission {
        std::int32_t MissionId = 0;
        std::int32_t AreaId = 0;
    };

    // None while no mission is chosen.
    const std::optional<TowerMission>& CurrentMission() const { return currentMission; }
    void SetCurrentMission(std::optional<TowerMission> mission) { currentMission = mission; }
    std::shared_ptr<EventTowerMissions> Clone() const { return std::make_shared<EventTowerMissions>(*this); }

private:
    std::optional<TowerMission> currentMission;
};

}  // namespace Brevant::App::ClientData
