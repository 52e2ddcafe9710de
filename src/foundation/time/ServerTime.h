#pragma once

#include "foundation/time/DateTime.h"

namespace Solvane::Http::Util {

// The server-corrected clock every game rule reads. It holds the last time the server sent in
// "X-SERVERTIME" and the moment that arrived, and runs on from there by the elapsed time of
// TimeHelper. Until the first header it answers the device's local time and warns. Main thread only.
class ServerTime {
public:
    enum class TimeCopType { Fixed = 0, Travel = 1 };

    static DateTime Now();
    // Sets the clock to value as of this moment.
    static void SetNow(DateTime value);
    static bool IsSet();
    static TimeCopType Type();
};

}  // namespace Solvane::Http::Util
