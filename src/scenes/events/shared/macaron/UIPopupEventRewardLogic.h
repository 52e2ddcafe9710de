#pragma once

#include <cstdint>
#include <vector>

#include "player/missions/EventMacaronMissions.h"
#include "scenes/events/shared/macaron/MacaronRewardLines.h"

namespace Brevant::Scenes::Events::Macaron {

// The macaron reward list: every mission with its reward and cleared mark, the row marked now, and the
// extra rewards, one per group of five, with the progress through each group.
class UIPopupEventRewardLogic {
public:
    using Missions = App::ClientData::EventMacaronMissions;
    using Reward = Missions::Prepare::Reward;

    static constexpr std::int32_t ExtraRewardProgressMin = 0;
    static constexpr std::int32_t ExtraRewardProgressMax = 5;

    struct SpRow {
        std::int32_t ItemId = 0;
        std::int64_t CardId = 0;
        std::int32_t ItemNum = 0;
        std::int32_t MissionNoStart = 0;
        std::int32_t MissionNoEnd = 0;
        std::int32_t MissionClearNum = 0;
        bool isPickUp = false;
        bool isNow = false;
        bool isGet = false;
    };

    // shown is the set the list shows (the copy before a play while one is shown), live the set now.
    void Init(Missions shown, const Missions& live, std::int32_t currentIndex, bool isClear);

    // The row marked now: past the current mission once it is cleared.
    std::int32_t Index() const { return index; }
    std::int32_t IndexSpecial() const { return index / ExtraRewardProgressMax; }
    // Where the lists scroll to: two rows past the row marked now, as a fraction of the rows.
    double ScrollPosition() const;
    double ScrollPositionExtra() const;

    std::int32_t RewardNum() const { return missions.MaxMissionCount(); }
    std::int32_t ExtraRewardNum() const { return static_cast<std::int32_t>(extraRewards.size()); }
    const Missions& ShownMissions() const { return missions; }
    bool IsMissionCleared(std::int32_t missionIndex) const;
    // How many marks of extra group n are lit: 5 when the set has no next mission.
    std::int32_t GetExtraMissionProgress(std::int32_t n) const;
    // Extra row n; its reward stays empty when the entry or its reward line is missing (logged).
    SpRow SpRewardRow(std::int32_t n, const MacaronRewardLines& lines) const;

private:
    std::int32_t missionNoStart(std::int32_t n) const;

    Missions missions;
    std::int32_t liveCurrentIndex = -1;
    std::vector<Reward> extraRewards;
    std::int32_t index = 0;
};

}  // namespace Brevant::Scenes::Events::Macaron
