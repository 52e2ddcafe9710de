#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Brevant::Scenes::Puzzle {

// What the pause popup asks of the play's missions.
class UIPopupPauseLogic {
public:
    using Progress = std::function<void(uint64_t current, uint64_t maximum)>;
    using TowerProgress = std::function<void(const std::vector<uint64_t>& borders, uint64_t current, uint64_t maximum)>;

    // The current music mission's progress, when the play has one; nothing otherwise.
    void SetMusicMission(const Progress& onProgress) const;
    void SetMusicMissionTowerEvent(const TowerProgress& onProgress) const;
};

}  // namespace Brevant::Scenes::Puzzle
