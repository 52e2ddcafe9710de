#pragma once

#include <cstdint>
#include <memory>

#include "network/api/IDorroAPI.h"
#include "network/http/SolvaneHttpException.h"

namespace Solvane::Http {

// Told by DorroAPIEventManager what became of a call that did not simply succeed; the game's network
// error dialogs implement it. Main thread.
class IDorroAPIEventListener {
public:
    virtual ~IDorroAPIEventListener() = default;
    // An automatic retry has been scheduled; attemptTimes counts the call's failures so far.
    virtual void OnRetry(const std::shared_ptr<IDorroAPI>& api, std::int32_t attemptTimes) = 0;
    // Polling timed out or the automatic retries are used up: the call waits in the error queue.
    virtual void OnRetryExpired(const std::shared_ptr<IDorroAPI>& api) = 0;
    // The transfer failed in a way worth retrying: the call waits in the error queue.
    virtual void OnNetworkError(const std::shared_ptr<IDorroAPI>& api,
                                const SolvaneHttpException& exception) = 0;
    // The server answered with a code the client cannot recover from.
    virtual void OnNonRecoverableError(const std::shared_ptr<IDorroAPI>& api) = 0;
    // The call failed in a way no retry mends; it is cancelled right after.
    virtual void OnNonRecoverableError(const std::shared_ptr<IDorroAPI>& api,
                                       const SolvaneHttpException& exception) = 0;
    virtual void OnCancel(const std::shared_ptr<IDorroAPI>& api) = 0;
};

}  // namespace Solvane::Http
