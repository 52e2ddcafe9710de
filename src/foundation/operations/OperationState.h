/*
 * Scheduling stage of an operation; the scheduler enqueues only Unused ones.
 */
#pragma once

namespace Solvane::Common {

enum class OperationState { Unused = 0, Waiting = 1, Active = 2, Done = 3 };

}  // namespace Solvane::Common
