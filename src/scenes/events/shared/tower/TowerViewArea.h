#pragma once

#include <cstdint>
#include <vector>

#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The spots of the area the tower shows. So far the record the page builds; the view's templates (spot
// and member marker) join it with the view.
class TowerViewArea {
public:
    struct ClassData {
        std::vector<UIEventTowerSpotPrefab::ClassData> listData;  // in mission list order
        std::int32_t AreaNo = 1;
        bool isHard = false;
    };
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
