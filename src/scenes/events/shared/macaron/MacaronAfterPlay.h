#pragma once

#include <cstdint>

#include "player/missions/EventMacaronMissions.h"

namespace Brevant::Scenes::Events::Macaron {

// What the macaron page does after a play: the bonus-stage show after a bonus-stage play, straight to the
// end when both sets are in free play or the last mission was already complete before the play, else the
// count-up of the play's rows.
enum class MacaronAfterPlay : std::int32_t { BonusStage = 0, ClearFinish = 1, CountUp = 2 };

// before is the copy taken before the play, live the set after it.
MacaronAfterPlay AfterPlayOf(const App::ClientData::EventMacaronMissions& before,
                             const App::ClientData::EventMacaronMissions& live);

}  // namespace Brevant::Scenes::Events::Macaron
