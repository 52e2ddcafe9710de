#pragma once

#include <cstdint>

namespace Brevant::Data::TypeMap::MasterData {

// Missions come in areas of 20: missions 1 to 20 are area 1, 21 to 40 area 2, and so on.
class MissionArea {
public:
    static constexpr std::int32_t MissionsPerArea = 20;

    // floor((missionId - 1) / 20) + 1, rounding down below zero as well, so mission 0 is area 0.
    static constexpr std::int32_t Of(std::int32_t missionId) {
        const std::int64_t before = static_cast<std::int64_t>(missionId) - 1;
        const std::int64_t down = before >= 0 ? before : before - (MissionsPerArea - 1);
        return static_cast<std::int32_t>(down / MissionsPerArea + 1);
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
