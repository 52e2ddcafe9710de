/*
 * Turns a fractional amount of any unit into whole milliseconds of ticks, refusing NaN and values
 * out of range.
 */
#include "foundation/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Solvane {

TimeSpan TimeSpan::fromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        throw std::invalid_argument("a time span cannot be made from NaN");
    }
    double millis = value * (static_cast<double>(ticksPerUnit) / TicksPerMillisecond);
    // The cast below truncates, so half a unit is added away from zero first: 1.5 becomes 2.0 and
    // gives 2, -1.5 gives -2.
    millis += millis >= 0 ? 0.5 : -0.5;
    // The limit is in whole milliseconds, so the multiplication back to ticks cannot overflow;
    // infinities fail this check too.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
    if (millis > kLimit || millis < -kLimit) {
        throw std::overflow_error("time span out of range");
    }
    return TimeSpan(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

}  // namespace Solvane
