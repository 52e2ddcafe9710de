/*
 * Turns a date into whole Unix seconds by subtracting the epoch from its universal-time form.
 */
#include "foundation/time/DateTimeExtension.h"

namespace Brevant::Extensions {

uint64_t DateTimeExtension::ToUnixTime(Solvane::DateTime dt) {
    int64_t ticks = (dt.ToUniversalTime() - UNIX_EPOCH).Ticks();
    return ticks <= 0 ? 0 : static_cast<uint64_t>(ticks / Solvane::TimeSpan::TicksPerSecond);
}

}  // namespace Brevant::Extensions
