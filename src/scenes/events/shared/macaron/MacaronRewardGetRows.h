#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/missions/EventMacaronMissions.h"
#include "scenes/events/shared/macaron/MacaronRewardLines.h"

namespace Brevant::Scenes::Events::Macaron {

// One row of the reward-get popup: a cleared mission's reward (a card when cardId is above 0).
struct RewardGetRow {
    std::int32_t itemId = 0;
    std::int64_t cardId = 0;
    std::int32_t itemNum = 0;
    std::string itemName;
    std::int32_t missionNo = 0;
};

// One extra-reward-get popup: the reward of a cleared fifth mission.
struct SpRewardGetRow {
    std::int32_t ItemId = 0;
    std::int64_t CardId = 0;
    std::int32_t ItemNum = 0;
    std::string ItemName;
};

// What the page's next button shows after a play: the normal reward of each mission the play cleared, in
// the result's order, and the extra reward of each cleared fifth mission. A mission without a normal
// reward gives neither; a reward or extra reward the lists or the master lack is left out (logged).
struct MacaronRewardGetRows {
    using Missions = App::ClientData::EventMacaronMissions;
    using Result = Data::TypeMap::GameResult::EventData::Macaron;

    std::vector<RewardGetRow> rewards;
    std::vector<SpRewardGetRow> extras;

    static MacaronRewardGetRows Build(const Result& result, const Missions::Prepare::MacaronRewardList& list,
                                      const MacaronRewardLines& lines);
    // Whether any mission of the result was cleared.
    static bool AnyCleared(const Result& result);
};

}  // namespace Brevant::Scenes::Events::Macaron
