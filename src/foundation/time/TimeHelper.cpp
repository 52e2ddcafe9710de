#include "foundation/time/TimeHelper.h"

#include <optional>

#include "engine/loop/Time.h"

namespace Solvane::Http::Util {
namespace {

std::optional<double>& start() {
    static std::optional<double> value;
    return value;
}

}  // namespace

double TimeHelper::realtimeSinceStartup() {
    const double now = Engine::MonotonicClock::Now();
    if (!start()) {
        start() = now;
    }
    return now - *start();
}

void TimeHelper::ResetForTests() {
    start().reset();
}

}  // namespace Solvane::Http::Util
