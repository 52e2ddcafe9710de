#pragma once

#include <cstdint>

#include "foundation/time/DateTime.h"

namespace Solvane::Http::Util {

// The action clock that every request carries. It starts at the device's UTC time when first used;
// each "X-ACTION-FINISHED" answer sets it to the server clock's reading. Main thread only.
class ActionTime {
public:
    // The clock as 100-nanosecond units since 1601-01-01 00:00, from the value's own ticks, with no
    // zone conversion. Throws std::out_of_range for a value before 1601.
    static std::int64_t GetTime();
    // Sets the clock to ServerTime::Now().
    static void Update();

    static DateTime Value();
};

}  // namespace Solvane::Http::Util
