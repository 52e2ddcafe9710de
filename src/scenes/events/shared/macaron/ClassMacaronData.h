#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brevant::Scenes::Events::Macaron {

// One mission row of the macaron page: the pieces counted before and after a play against those the
// mission needs, its goal text and its reward (a card when RewardCardId is above 0, else the item).
struct MacaronMissionData {
    std::int32_t MissionNo = 0;
    std::int32_t ProgressBefore = 0;
    std::int32_t ProgressAfter = 0;
    std::int32_t ProgressMax = 0;
    std::string Description;
    std::int32_t RewardItemId = 0;
    std::int64_t RewardCardId = 0;
    std::int32_t RewardItemNum = 0;
    bool isClear = false;
};

// A extra reward to show: a card when CardId is above 0, else the item.
struct RewardId {
    std::int32_t ItemId = 0;
    std::int64_t CardId = 0;
};

// The progress through the group of five of the first row's mission (SpBefore) and of the last row's
// (SpAfter), with the extra rewards to show in order.
struct MacaronSpMissionData {
    std::int32_t SpBefore = 0;
    std::int32_t SpAfter = 0;
    std::vector<RewardId> listRewardItemId;
};

// What the page shows of the missions: the rows in the order of the play's results, one row outside a
// result.
struct ClassMacaronData {
    MacaronSpMissionData SpMission;
    std::vector<MacaronMissionData> MissionList;
};

}  // namespace Brevant::Scenes::Events::Macaron
