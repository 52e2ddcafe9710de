#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/Signal.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/http/IConnectionOperation.h"
#include "network/http/NetworkUnreachableArgs.h"
#include "network/http/SolvaneHttpException.h"

namespace Solvane::Http {

// An optional policy for single connections: once installed, it keeps every failed transfer of the
// connection scheduler that is worth another try suspended until the host resumes or cancels them
// together, and cancels the others at once. Main thread only.
class RetryHelper {
public:
    using OperationPtr = std::shared_ptr<IConnectionOperation>;
    using Reason = SolvaneHttpException::Reason;

    // Listeners may change NeedsSuspend.
    struct FilterConnectionArg {
        SolvaneHttpException::Reason Reason = SolvaneHttpException::Reason::Unknown;
        OperationPtr ConnectionOperation;
        bool NeedsSuspend = false;
    };
    struct AbandonConnectionArg {
        SolvaneHttpException::Reason Reason = SolvaneHttpException::Reason::Unknown;
        OperationPtr ConnectionOperation;
        // "[abandon] reason = <reason>\n<operation>".
        std::string ToString() const;
    };

    // Repeats the scheduler's signal with the same arguments, so that its listeners choose how the
    // transfer waits.
    static Signals::Signal<ConnectionOperationScheduler::ArgsPtr>& OnNetworkUnreachable();
    // The first transfer was suspended while none was: the reason and the failure's text.
    static Signals::Signal<Reason, std::string>& OnFirstError();
    static Signals::Signal<std::shared_ptr<FilterConnectionArg>>& OnFilterConnection();
    static Signals::Signal<std::shared_ptr<AbandonConnectionArg>>& OnAbandonConnection();

    static void Install();
    // Stops watching and cancels every suspended transfer.
    static void Uninstall();
    // Queues the suspended transfers again, in the order they failed.
    static void ResumeSuspendedConnections();
    static void CancelSuspendedConnections();
    static bool HasSuspendedConnection();
    static const std::vector<OperationPtr>& SuspendedConnections();

private:
    static void onConnectionError(OperationPtr operation, SolvaneHttpException exception);
    static void onNetworkUnreachable(ConnectionOperationScheduler::ArgsPtr args);
    static bool needsSuspend(const SolvaneHttpException& exception);
    static void suspend(const OperationPtr& operation, const SolvaneHttpException& exception);
    static void abandon(const OperationPtr& operation, Reason reason);
};

}  // namespace Solvane::Http
