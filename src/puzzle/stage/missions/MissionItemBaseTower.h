#pragma once

#include "player/missions/EventTowerMission.h"
#include "puzzle/stage/missions/MissionItemBase.h"

namespace Brevant::Scenes::Puzzle {

// A tower mission tracked during a play: three steps, of which the play may reach several at once.
class MissionItemBase::Tower : public MissionItemBase {
public:
    explicit Tower(App::ClientData::EventTowerMission mission);

    App::ClientData::EventTowerMission data;
    ClearLevel currentClearLevel = ClearLevel::None;
    bool isClear = false;

    bool IsClear() const override { return isClear; }
    ClearLevel CurrentLevel() const override { return currentClearLevel; }
    std::vector<uint64_t> ClearBorders() const override;
    bool IsSatisfyLimitation() const override { return data.IsSatisfyLimitation; }
    void AddProgress(uint64_t value) override;
    bool IsEncore(bool useScoreItem, uint64_t costumeBonus) const override;
};

}  // namespace Brevant::Scenes::Puzzle
