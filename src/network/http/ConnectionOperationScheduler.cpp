#include "network/http/ConnectionOperationScheduler.h"

#include "engine/core/Session.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/http/IConnectionConfig.h"

namespace Solvane::Http {
namespace {

struct TransferSignals {
    Signals::Signal<ConnectionOperationScheduler::OperationPtr> finish;
    Signals::Signal<ConnectionOperationScheduler::OperationPtr, SolvaneHttpException> error;
    Signals::Signal<ConnectionOperationScheduler::OperationPtr> cancel;
    Signals::Signal<ConnectionOperationScheduler::ArgsPtr> unreachable;
};

// Process-wide like the schedulers, and forgotten with them between two test worlds.
TransferSignals& transferSignals() {
    return Engine::Session::Current().Get<TransferSignals>();
}

}  // namespace

ConnectionOperationScheduler::ConnectionOperationScheduler() {
    maxConcurrent = Common::DefaultContainer::Resolve<IConnectionConfig>()->GetMaxConcurrentConnection();
}

Signals::Signal<ConnectionOperationScheduler::OperationPtr>& ConnectionOperationScheduler::OnWwwFinish() {
    return transferSignals().finish;
}

Signals::Signal<ConnectionOperationScheduler::OperationPtr, SolvaneHttpException>&
ConnectionOperationScheduler::OnConnectionError() {
    return transferSignals().error;
}

Signals::Signal<ConnectionOperationScheduler::OperationPtr>& ConnectionOperationScheduler::OnWwwCancel() {
    return transferSignals().cancel;
}

Signals::Signal<ConnectionOperationScheduler::ArgsPtr>& ConnectionOperationScheduler::OnNetworkUnreachable() {
    return transferSignals().unreachable;
}

}  // namespace Solvane::Http
