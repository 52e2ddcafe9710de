#pragma once

#include <cstdint>

#include "foundation/time/DateTime.h"

namespace Brevant::Scenes::Events::Macaron {

// What the macaron page shows by the server clock: the event over (or not begun), the current mission
// open to play, free play once it is cleared and the next one has come (or there is none), or waiting
// for the next mission to open.
enum class MacaronPageState : std::int32_t { Over = 0, Open = 1, FreePlay = 2, Waiting = 3 };

struct MacaronPageClock {
    Solvane::DateTime now;
    Solvane::DateTime eventStart;
    Solvane::DateTime eventEnd;
    bool isClear = false;
    // The zero date when no next opening is set.
    Solvane::DateTime missionNextTime;
    Solvane::DateTime releaseStart;
    Solvane::DateTime releaseEnd;

    // Both ends of each window are included.
    MacaronPageState State() const;
};

}  // namespace Brevant::Scenes::Events::Macaron
