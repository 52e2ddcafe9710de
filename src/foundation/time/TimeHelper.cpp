/*
 * Measures elapsed seconds from the engine's monotonic clock, against a starting reading that is
 * kept with the current session and taken on first use.
 */
#include "foundation/time/TimeHelper.h"

#include <optional>

#include "engine/core/Session.h"
#include "engine/loop/Time.h"

namespace Solvane::Http::Util {
namespace {

struct ElapsedStart {
    std::optional<double> at;
};

std::optional<double>& start() {
    return Engine::Session::Current().Get<ElapsedStart>().at;
}

}  // namespace

double TimeHelper::realtimeSinceStartup() {
    const double now = Engine::MonotonicClock::Now();
    // The first call stores its own reading, so it returns now - now, exactly 0.
    if (!start()) {
        start() = now;
    }
    return now - *start();
}

}  // namespace Solvane::Http::Util
