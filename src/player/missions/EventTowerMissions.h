#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "player/missions/EventMissionSequence.h"
#include "player/missions/EventTowerMission.h"
#include "services/game/GamePrepareMessages.h"
#include "services/result/EventData.h"
#include "storage/master/EventMasters.h"

namespace Brevant::App::ClientData {

// The tower event's missions of every area and hard area, the one the pre-game chose, and the end
// answer of the last tower play.
class EventTowerMissions
    : public EventMissionSequence<EventTowerMission, Data::TypeMap::GameResult::EventData::Tower> {
public:
    using Prepare = Data::TypeMap::Game::GameTowerEventPrepareRes;
    using EventData = Data::TypeMap::GameResult::EventData;
    // The tower page's pictures, which the set hands on to the play's mission panel.
    using StepIcons = std::vector<std::shared_ptr<Engine::Sprite>>;

    static constexpr std::int32_t HARD_MODE_BASE_NUM = 100;

    std::int32_t CurrentArea = 0;
    bool IsHard = false;
    StepIcons spriteStepIconBig;
    StepIcons spriteStepIcon;

    // None while nothing is chosen or the choice matched no mission.
    std::shared_ptr<EventTowerMission> CurrentMission() const { return missionAtCurrent(); }

    // The list afresh from the event's rows with the answer's progress; the current index stays.
    void CreateMissionList(const Prepare& response);
    // No match leaves no current mission.
    void UpdateCurrentMission(std::int32_t missionId, std::int32_t areaId, bool isHard);
    void SetClearInfo(const EventData::Tower& response);
    std::shared_ptr<EventTowerMissions> Clone() const;

private:
    void applyUserMissions(const std::vector<Prepare::UserMission>& entries);
    void applyHardModeMissions(const std::vector<Prepare::HardModeMission>& entries);

    Data::TypeMap::MasterData::EventMissionTowerMstTable::List towerMst;
};

}  // namespace Brevant::App::ClientData
