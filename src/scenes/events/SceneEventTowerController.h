#pragma once

#include <memory>
#include <vector>

#include "player/missions/EventTowerMission.h"
#include "scenes/events/UIPopupEventPointRewardGetListPrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower event page. So far what the result screen asks of it: the point rewards that a play
// reached, for the event of the missions the page stored when it last opened.
class SceneEventTowerController {
public:
    using MissionList = std::vector<std::shared_ptr<App::ClientData::EventTowerMission>>;
    using Reward = UIPopupEventPointRewardGetListPrefab::ClassData;

    // What the page stores when it opens; empty until it has, for the rest of the run.
    static MissionList& eventTowerMissionList();
    // The event's point rewards past the total before the play (DataManager.BeforeTotalEventPoint) up to
    // the total now (TotalEventPoint), in table order. The table lists an event's rewards by rising
    // threshold, so each walk stops at the first row past its bound.
    static std::vector<Reward> GetTowerRewardPrefabtList();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
