#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "player/missions/MissionBase.h"

namespace Brevant::App::PreGame {

// The mission field's model: the missions shown, which one the focus starts on, and whether the last
// play newly cleared one of them or completed their area. The copy of the mission started last is kept
// for the whole run, so that the next entry can compare it with the fresh list.
class MissionFieldLogic {
public:
    using MissionBase = ClientData::Mission::MissionBase;
    using MissionList = std::vector<std::shared_ptr<MissionBase>>;
    using LoopFunc = std::function<bool(std::int32_t point, const std::shared_ptr<MissionBase>& mission)>;

    void SetData(MissionList missions, bool isAreaComplete);
    bool Next();
    bool Previous();
    // None when the position lies outside the list.
    std::shared_ptr<MissionBase> GetData(std::int32_t distance) const;
    const MissionList& GetData() const { return data; }
    std::int32_t DataCount() const { return static_cast<std::int32_t>(data.size()); }
    // Points 0, 1, 2, ... while func agrees, then -1, -2, ... while it agrees.
    void DataSetLoop(const LoopFunc& func) const;

    // None keeps the copy there is.
    static void CacheMission(const std::shared_ptr<MissionBase>& mission);
    static std::shared_ptr<MissionBase>& lastCache();

    std::int32_t ReferenceIndex = 0;
    MissionList data;
    // Never reset once set: a later entry of the same scene still tells the clear.
    bool IsCleared = false;
    bool IsAreaComplete = false;
};

}  // namespace Brevant::App::PreGame
