#pragma once

namespace Solvane::Common {

// The platform's log levels, in the platform's order.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace Solvane::Common
