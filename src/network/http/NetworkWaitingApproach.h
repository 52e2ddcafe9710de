#pragma once

namespace Solvane::Http {

// What a transfer does when the device reports no network as it is about to start: wait a while for
// the network and then fail, or pause the whole connection scheduler until someone resumes it.
enum class NetworkWaitingApproach { WaitAndError = 0, PauseScheduler = 1 };

}  // namespace Solvane::Http
