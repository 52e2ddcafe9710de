#pragma once

#include <cstdint>

#include "network/http/NetworkWaitingApproach.h"

namespace Solvane::Http {

// Handed to the listeners of the network-unreachable signal, which may change both values before the
// transfer reads them.
struct NetworkUnreachableArgs {
    NetworkWaitingApproach WaitingApproach = NetworkWaitingApproach::WaitAndError;
    std::int32_t WaitTimeoutMilliSeconds = 10000;
};

}  // namespace Solvane::Http
