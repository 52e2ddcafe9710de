#pragma once

#include <memory>

#include "foundation/operations/OperationScheduler.h"
#include "foundation/signals/Signal.h"
#include "network/http/IConnectionOperation.h"
#include "network/http/NetworkUnreachableArgs.h"
#include "network/http/SolvaneHttpException.h"

namespace Solvane::Http {

// Runs the remote transfers, at most IConnectionConfig::GetMaxConcurrentConnection at once (read when
// the scheduler is made). Its signals let a retry layer watch every transfer, local ones included;
// they are raised on the main thread.
class ConnectionOperationScheduler : public Common::OperationScheduler<ConnectionOperationScheduler> {
public:
    using OperationPtr = std::shared_ptr<IConnectionOperation>;
    using ArgsPtr = std::shared_ptr<NetworkUnreachableArgs>;

    // After a transfer's finish handler ran.
    static Signals::Signal<OperationPtr>& OnWwwFinish();
    // After a transfer's error handler ran.
    static Signals::Signal<OperationPtr, SolvaneHttpException>& OnConnectionError();
    // After a transfer's cancel handler ran.
    static Signals::Signal<OperationPtr>& OnWwwCancel();
    // A remote transfer is about to start while the device reports no network; listeners may change
    // the arguments.
    static Signals::Signal<ArgsPtr>& OnNetworkUnreachable();

private:
    friend class Common::SolvaneSingleton<ConnectionOperationScheduler>;
    ConnectionOperationScheduler();
};

}  // namespace Solvane::Http
