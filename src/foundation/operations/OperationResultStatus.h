/*
 * How an operation ended; BasicOperation holds no value until then.
 */
#pragma once

namespace Solvane::Common {

enum class OperationResultStatus { Succeeded = 0, Failed = 1, Cancelled = 2 };

}  // namespace Solvane::Common
