#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "network/api/DorroAPIErrorCategory.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/api/IDorroAPI.h"
#include "network/api/IDorroAPIEventListener.h"
#include "network/http/SolvaneHttpException.h"

namespace Solvane::Http {

// The API client's retry policy. A server error goes by its code's range: to the caller, polled, retried
// automatically and then queued, or not recoverable; a transfer failure is queued or not recoverable by
// its reason. Whatever waits for the user waits in ErrorQueue, and EventListener is told. Its three
// handlers are the factory's logical-error, error and cancel handlers. Main thread only.
class DorroAPIEventManager {
public:
    std::shared_ptr<IDorroAPIEventListener> EventListener;
    std::shared_ptr<DorroAPIErrorQueue> ErrorQueue;

    static DorroAPIErrorCategory ToDorroErrorCategory(std::int32_t errorCode);

    // For an answer with errors; `next` hands the error to the caller.
    void LogicalErrorHandler(const std::shared_ptr<IDorroAPI>& api, const std::function<void()>& next);
    // For a failed transfer, an answer that could not be read and a send that could not be encoded.
    void ErrorHandler(const std::shared_ptr<IDorroAPI>& api, const SolvaneHttpException& exception);
    void CancelHandler(const std::shared_ptr<IDorroAPI>& api);

private:
    void polling(const std::shared_ptr<IDorroAPI>& api);
    void recover(const std::shared_ptr<IDorroAPI>& api);
};

}  // namespace Solvane::Http
