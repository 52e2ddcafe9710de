#pragma once

#include <cstdint>

#include "foundation/time/DateTime.h"

namespace Brevant::Extensions {

class DateTimeExtension {
public:
    static inline const Solvane::DateTime UNIX_EPOCH{1970, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};

    // Whole seconds from the Unix epoch to dt taken as universal time, the fraction cut off. A date
    // before the epoch gives 0: the result is unsigned and request stamps are never that old.
    static uint64_t ToUnixTime(Solvane::DateTime dt);
};

}  // namespace Brevant::Extensions
