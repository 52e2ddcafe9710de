#pragma once

#include <cstdint>
#include <string>

#include "player/missions/EventMacaronBonusMission.h"

namespace Brevant::Scenes::Events::Macaron {

// The bonus-stage block of the macaron page: how many stages exist, are cleared and are open by the
// missions behind the player, the reward group of the next one, and the free plays still asked for.
struct ClassDataBonusStage {
    static constexpr std::int32_t MaxBonusStageNum = 15;
    static constexpr std::int32_t BonusStageInterval = 5;

    std::int32_t StageMax = 0;
    std::int32_t ClearNum = 0;
    std::int32_t OpenNum = 0;
    std::int32_t ItemId = 0;
    std::int32_t FreePlayNum = 0;

    // currentMissionId is the live set's current mission (0 without one).
    static ClassDataBonusStage Make(const App::ClientData::EventMacaronBonusMission& bonus, bool isAllClear,
                                    std::int32_t currentMissionId);

    // The cleared count in colour, with the maximum until every stage is cleared.
    std::string ClearText() const;
    // The text of the open-terms group: the next opening time, the free plays left or the mission to
    // clear; empty when the group is hidden.
    std::string OpenTermsText(const App::ClientData::EventMacaronBonusMission& bonus) const;
    // Whether the open-terms group shows, and the reward the block shows (0: none).
    bool ShowsOpenTerms(const App::ClientData::EventMacaronBonusMission& bonus) const;
    std::int32_t ShownRewardId(const App::ClientData::EventMacaronBonusMission& bonus) const;
};

}  // namespace Brevant::Scenes::Events::Macaron
