/*
 * Measures seconds on the monotonic clock from the first call, which itself returns about 0.
 */
#include "network/TimeHelper.h"

#include "engine/Time.h"

namespace Solvane::Http::Util {

double TimeHelper::realtimeSinceStartup() {
    static const double start = Engine::MonotonicClock::Now();
    return Engine::MonotonicClock::Now() - start;
}

}  // namespace Solvane::Http::Util
