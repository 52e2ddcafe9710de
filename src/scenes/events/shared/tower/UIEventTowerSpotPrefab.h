#pragma once

#include <cstdint>

#include "player/missions/MissionActionTarget.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// A mission spot on the tower. So far the record the page builds for it; the spot itself comes with the
// page's views.
class UIEventTowerSpotPrefab {
public:
    struct ClassData {
        // The third target's type, which picks the spot's picture.
        App::ClientData::Mission::MissionActionTarget::Type MissionType =
            App::ClientData::Mission::MissionActionTarget::Type::None;
        std::int32_t Step = 0;  // steps cleared, 0 to 3
        bool isCanPlay = false;
        std::int32_t MissionId = 0;  // global id
        std::int32_t SpotPosNo = 0;  // 1-based place in the area
        bool isTreasure = false;
        bool isTreasureGet = false;  // all three steps cleared
        bool isHard = false;
    };
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
