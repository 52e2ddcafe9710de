/*
 * Tracks one three-step tower mission during a play. The constructor hands the third step's goal
 * and the start progress to the base and takes the reached level from the stored step.
 * AddProgress() lets the base count first, then reads the level from _currentProgress, and
 * IsEncore() tries the borders of the steps still open.
 */
#include "puzzle/stage/missions/MissionItemBaseTower.h"

#include <algorithm>

namespace Brevant::Scenes::Puzzle {

namespace {

using TowerTarget = App::ClientData::Mission::MissionActionTarget;
using TowerPeriod = App::ClientData::Mission::MissionWraper::PeriodType;

constexpr int32_t kTowerSteps = 3;

uint64_t towerCount(int64_t count) {
    return static_cast<uint64_t>(count);
}

// A finished mission starts at its last goal even when it is counted per play: Step 3 with
// NecessaryCount3 500 gives 500, not 0.
uint64_t towerStartProgress(const App::ClientData::EventTowerMission& mission) {
    if (mission.Step >= kTowerSteps) {
        return towerCount(mission.NecessaryCount3);
    }
    // A mission counted per play starts every play from nothing.
    return mission.PeriodType() == TowerPeriod::Play ? 0 : towerCount(mission.ProgressNow);
}

uint64_t towerChainLimit(const TowerTarget& target) {
    return target.ToType() == TowerTarget::Type::ChainCount ? static_cast<uint64_t>(target.LowerLimit()) : 0;
}

}  // namespace

// The base is built before data, so its arguments still read mission intact; the move has to stay
// last.
MissionItemBase::Tower::Tower(App::ClientData::EventTowerMission mission)
    : MissionItemBase(static_cast<uint32_t>(mission.MissionId), mission.ActionType, mission.StepComment3(),
                      towerCount(mission.NecessaryCount3), towerStartProgress(mission),
                      towerChainLimit(mission.ActionTarget1())),
      data(std::move(mission)) {
    currentClearLevel = static_cast<ClearLevel>(std::clamp(data.Step, 0, kTowerSteps));
    isClear = data.Step >= kTowerSteps;
    IsFirstClear = !isClear;
}

std::vector<uint64_t> MissionItemBase::Tower::ClearBorders() const {
    return {towerCount(data.NecessaryCount1), towerCount(data.NecessaryCount2), towerCount(data.NecessaryCount3)};
}

void MissionItemBase::Tower::AddProgress(uint64_t value) {
    if (!data.IsSatisfyLimitation) {
        return;
    }
    MissionItemBase::AddProgress(value);
    const auto level = static_cast<ClearLevel>(data.GetClearLevel(_currentProgress));
    // The level never falls, and one call may pass several steps. A single new step sets isClear
    // here, while the constructor asks for all three.
    if (level > currentClearLevel) {
        currentClearLevel = level;
        isClear = true;
    }
}

bool MissionItemBase::Tower::IsEncore(bool useScoreItem, uint64_t costumeBonus) const {
    if (currentClearLevel >= ClearLevel::Third) {
        return false;
    }
    const auto borders = ClearBorders();
    // The level doubles as the index of the next border: at level 1 the loop tests borders[1] and
    // borders[2] and leaves NecessaryCount1 out.
    for (auto step = static_cast<size_t>(currentClearLevel); step < borders.size(); ++step) {
        if (IsMissionEncore(_type, InitialValue, _currentProgress, borders[step], useScoreItem, costumeBonus,
                            !IsFirstClear)) {
            return true;
        }
    }
    return false;
}

}  // namespace Brevant::Scenes::Puzzle
