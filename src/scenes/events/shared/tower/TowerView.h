#pragma once

#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower's area buttons. So far the records the page builds for them.
class TowerView {
public:
    // One area button.
    struct AreaData {
        Solvane::DateTime dateAreaOpen;  // the first normal mission's release; the area opens then
        bool isComplete = false;         // every normal mission has all its steps
        std::int32_t stepNumClear = 0;
        std::int32_t stepNumMax = 0;
        // The server's record of the hard copy, kept on its first mission.
        bool isCompleteHard = false;
        std::int32_t stepNumClearHard = 0;
        std::int32_t stepNumMaxHard = 0;
    };
    struct ClassData {
        std::vector<AreaData> areaData;  // areas 1 to 3 in order
    };
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
