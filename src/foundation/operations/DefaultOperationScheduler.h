#pragma once

#include "foundation/operations/OperationScheduler.h"

namespace Solvane::Common {

// Runs local file copies, without a limit.
class DefaultOperationScheduler : public OperationScheduler<DefaultOperationScheduler> {};

}  // namespace Solvane::Common
