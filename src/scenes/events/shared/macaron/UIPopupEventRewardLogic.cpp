/*
 * Works out the rows, marks and scroll positions of the reward list from two mission sets. Init
 * must come first, as the other methods read what it stores: cleared marks use the shown set,
 * while group progress uses the live index.
 */
#include "scenes/events/shared/macaron/UIPopupEventRewardLogic.h"

#include <algorithm>
#include <utility>

#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Events::Macaron {

void UIPopupEventRewardLogic::Init(Missions shown, const Missions& live, std::int32_t currentIndex, bool isClear) {
    missions = std::move(shown);
    liveCurrentIndex = live.CurrentIndex;
    extraRewards = live.RewardList().extraReward;
    // A cleared mission at index 4 marks 5, which also moves IndexSpecial from 0 to 1.
    index = isClear ? currentIndex + 1 : currentIndex;
}

double UIPopupEventRewardLogic::ScrollPosition() const {
    // Index 3 of 20 rows gives 5 / 20 = 0.25; the check avoids dividing by zero on an empty list.
    return RewardNum() > 0 ? static_cast<double>(index + 2) / RewardNum() : 0.0;
}

double UIPopupEventRewardLogic::ScrollPositionExtra() const {
    return ExtraRewardNum() > 0 ? static_cast<double>(IndexSpecial() + 2) / ExtraRewardNum() : 0.0;
}

bool UIPopupEventRewardLogic::IsMissionCleared(std::int32_t missionIndex) const {
    return missionIndex == missions.CurrentIndex ? missions.IsClear : missionIndex < missions.CurrentIndex;
}

// A group starts right after the previous entry's mission: if entry 0 ends at 5, group 1 starts at
// 6. n may be at most the list's size.
std::int32_t UIPopupEventRewardLogic::missionNoStart(std::int32_t n) const {
    return n <= 0 ? 1 : extraRewards[static_cast<std::size_t>(n - 1)].missionId + 1;
}

std::int32_t UIPopupEventRewardLogic::GetExtraMissionProgress(std::int32_t n) const {
    if (!missions.HasNext()) {
        return ExtraRewardProgressMax;
    }
    // With group 1 starting at mission 6, live index 7 gives 7 + 1 - 6 = 2 missions done.
    return std::clamp(liveCurrentIndex + 1 - missionNoStart(n), ExtraRewardProgressMin, ExtraRewardProgressMax);
}

UIPopupEventRewardLogic::SpRow UIPopupEventRewardLogic::SpRewardRow(std::int32_t n,
                                                                   const MacaronRewardLines& lines) const {
    SpRow row;
    if (n < 0 || n >= ExtraRewardNum()) {
        return row;
    }
    const Reward& reward = extraRewards[static_cast<std::size_t>(n)];
    if (const auto* line = lines.FirstLine(reward.rewardMstId)) {
        row.ItemId = line->itemMstId;
        row.CardId = line->cardMstId;
        row.ItemNum = line->num;
    } else {
        Debug::LogWarning("UIPopupEventRewardLogic: no reward line " + std::to_string(reward.rewardMstId));
    }
    row.MissionNoStart = missionNoStart(n);
    row.MissionNoEnd = reward.missionId;
    row.MissionClearNum = GetExtraMissionProgress(n);
    // Mission numbers start at 1 and indexes at 0, hence the shift here and below.
    row.isGet = IsMissionCleared(row.MissionNoEnd - 1);
    row.isNow = row.MissionNoStart <= index + 1 && index + 1 <= row.MissionNoEnd;
    return row;
}

}  // namespace Brevant::Scenes::Events::Macaron
