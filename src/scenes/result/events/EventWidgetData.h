#pragma once

#include <vector>

#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIEventMacaronBonusStage.h"
#include "scenes/result/events/UIEventTower.h"
#include "scenes/result/events/UIEventTowerEventPointView.h"
#include "scenes/result/events/UIPopupTowerClearRewardController.h"
#include "services/result/GameResultRecords.h"

// What the missions page hands the event widgets, read from the mission store's event sets (the end
// reply they kept), the player's state and the master data.
namespace Brevant::Scenes::GameResult::EventWidgetData {

UIEventMacaron::ClassData Macaron();
UIEventMacaronBonusStage::ClassData BonusStage();
UIEventTower::ClassData Tower();
UIEventTowerEventPointView::ClassData TowerPoints(const Data::TypeMap::GameResult::Parameter::Tower& reply);
// One row per step the play cleared; none without a kept stage or cleared steps.
std::vector<UIPopupTowerClearRewardController::Row> TowerClearRewards();

}  // namespace Brevant::Scenes::GameResult::EventWidgetData
