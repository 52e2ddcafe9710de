#pragma once

#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardListPrefab.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower reward list's rows: the event's reward thresholds in table order, what each pays, and which
// one is the next to reach. Rows are filled as the list shows them, so the next reward is the first row
// filled whose threshold lies above the player's total; once found it does not move.
class UIPopupEventTowerRewardLogic {
public:
    using Row = UIPopupEventTowerRewardListPrefab::ClassData;

    // The running event's thresholds, its draw ticket and the titles its thresholds pay, from the
    // master tables.
    void Init(std::int32_t eventId);
    // The same from rows at hand.
    void Init(std::int32_t eventId, std::vector<Data::TypeMap::MasterData::TowerRewardMst> rewards,
              std::vector<Data::TypeMap::MasterData::RewardMst> paid, std::int32_t gachaTicketId,
              std::vector<Data::TypeMap::MasterData::TitleMst> titles);

    // Row n for a player holding eventItemCount points at `now`; a locked row carries only its lock.
    Row MakeRow(int n, std::int32_t eventItemCount, const Solvane::DateTime& now);

    int Count() const { return static_cast<int>(towerRewardMstList.size()); }
    // The row of the next reward to reach, -1 until a row filled is one.
    int Index() const { return index; }

    std::vector<Data::TypeMap::MasterData::TowerRewardMst> towerRewardMstList;

private:
    const Data::TypeMap::MasterData::RewardMst* rewardOf(std::int32_t rewardId) const;
    std::int32_t titleAt(std::int32_t eventPoint) const;

    std::vector<Data::TypeMap::MasterData::RewardMst> rewardMsts;
    std::vector<Data::TypeMap::MasterData::TitleMst> eventTitles;
    std::int32_t gachaTicketId = 0;
    int index = -1;
    bool isNowFound = false;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
