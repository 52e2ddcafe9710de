#pragma once

namespace Solvane::Http::Util {

// The elapsed-time base of the server clock. It runs on the engine's monotonic clock, so setting the
// device's calendar clock does not move the server clock. Main thread only.
class TimeHelper {
public:
    // Seconds since the first reading, which is 0.
    static double realtimeSinceStartup();
};

}  // namespace Solvane::Http::Util
