#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/missions/EventMacaronMissions.h"
#include "scenes/events/shared/macaron/ClassMacaronData.h"
#include "scenes/events/shared/macaron/MacaronRewardLines.h"

namespace Brevant::Scenes::Events::Macaron {

// Builds what the macaron page shows of the missions. After a play, one row per mission the play counted
// toward, in the result's order, with the extra rewards of the group the play started in, every later
// one it cleared and the next still to come; otherwise one row for the current mission at its count.
// An empty result, or one whose missions are all unknown, shows the current mission; a mission or a
// reward line the data lacks is left out (logged).
class MacaronMissionDataBuilder {
public:
    using Missions = App::ClientData::EventMacaronMissions;
    using Result = Data::TypeMap::GameResult::EventData::Macaron;

    static constexpr std::int32_t ExtraMissionMaxNum = 5;

    static ClassMacaronData Build(const Missions& live, const std::optional<Result>& result,
                                  const MacaronRewardLines& lines);
    // How many missions of its group of five come before a mission; 0 for numbers below 1.
    static std::int32_t GroupStep(std::int32_t missionNo);
    // The group of five a mission belongs to; 0 for numbers below 1.
    static std::int32_t GroupOf(std::int32_t missionNo);
    // A mission's goal with its needed count at "{0}"; a text that is no format is shown as written.
    static std::string GoalText(const std::string& comment, std::int32_t necessaryCount);
};

}  // namespace Brevant::Scenes::Events::Macaron
