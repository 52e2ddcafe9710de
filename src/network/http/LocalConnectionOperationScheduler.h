#pragma once

#include "foundation/operations/OperationScheduler.h"
#include "network/http/ConnectionOperationScheduler.h"

namespace Solvane::Http {

// Runs the transfers whose address does not begin with "http", at most
// IConnectionConfig::GetMaxConcurrentLocalConnection at once (0: no limit). Its signals are those of
// ConnectionOperationScheduler, so one listener sees both kinds of transfer.
class LocalConnectionOperationScheduler
    : public Common::OperationScheduler<LocalConnectionOperationScheduler> {
public:
    static Signals::Signal<ConnectionOperationScheduler::OperationPtr>& OnWwwFinish() {
        return ConnectionOperationScheduler::OnWwwFinish();
    }
    static Signals::Signal<ConnectionOperationScheduler::OperationPtr, SolvaneHttpException>&
    OnConnectionError() {
        return ConnectionOperationScheduler::OnConnectionError();
    }
    static Signals::Signal<ConnectionOperationScheduler::OperationPtr>& OnWwwCancel() {
        return ConnectionOperationScheduler::OnWwwCancel();
    }

private:
    friend class Common::SolvaneSingleton<LocalConnectionOperationScheduler>;
    LocalConnectionOperationScheduler();
};

}  // namespace Solvane::Http
