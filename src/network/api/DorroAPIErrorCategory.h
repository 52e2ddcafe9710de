#pragma once

#include <cstdint>

#include "foundation/records/EnumNames.h"

namespace Solvane::Http {

// What the first error's server result code asks of the client, by its range.
enum class DorroAPIErrorCategory : std::int32_t {
    FreeRange = 0,         // below 10000: the caller's
    LogicalError = 1,      // 10000 to 19999: the caller's
    Polling = 2,           // 20000 to 20999: the same request again, until the polling time-out
    RecoverableError = 3,  // 21000 to 39999: retried after a delay, then the error queue
    ClientError = 4,       // 40000 to 49999: not recoverable
    ServerError = 5,       // 50000 and above: not recoverable
};

}  // namespace Solvane::Http

SOLVANE_ENUM_NAMES(Solvane::Http::DorroAPIErrorCategory, FreeRange, LogicalError, Polling, RecoverableError,
                   ClientError, ServerError);
