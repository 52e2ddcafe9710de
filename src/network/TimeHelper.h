#pragma once

namespace Solvane::Http::Util {

// The elapsed-time base of the server clock. It runs on the engine's monotonic clock, so setting the
// device's calendar clock does not move the server clock.
class TimeHelper {
public:
    // Seconds since the first use of the class.
    static double realtimeSinceStartup();
};

}  // namespace Solvane::Http::Util
