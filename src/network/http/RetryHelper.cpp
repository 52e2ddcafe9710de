#include "network/http/RetryHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "foundation/records/EnumNames.h"

namespace Solvane::Http {
namespace {

struct RetryState {
    Signals::Signal<ConnectionOperationScheduler::ArgsPtr> onNetworkUnreachable;
    Signals::Signal<RetryHelper::Reason, std::string> onFirstError;
    Signals::Signal<std::shared_ptr<RetryHelper::FilterConnectionArg>> onFilterConnection;
    Signals::Signal<std::shared_ptr<RetryHelper::AbandonConnectionArg>> onAbandonConnection;
    std::vector<RetryHelper::OperationPtr> suspendedConnections;
};

RetryState& retryState() {
    return Engine::Session::Current().Get<RetryState>();
}

std::string nameOf(RetryHelper::Reason reason) {
    return std::string(EnumName(reason).value_or("Unknown"));
}

}  // namespace

std::string RetryHelper::AbandonConnectionArg::ToString() const {
    return "[abandon] reason = " + nameOf(Reason) + "\n" +
           (ConnectionOperation ? ConnectionOperation->ToString() : std::string());
}

Signals::Signal<ConnectionOperationScheduler::ArgsPtr>& RetryHelper::OnNetworkUnreachable() {
    return retryState().onNetworkUnreachable;
}

Signals::Signal<RetryHelper::Reason, std::string>& RetryHelper::OnFirstError() {
    return retryState().onFirstError;
}

Signals::Signal<std::shared_ptr<RetryHelper::FilterConnectionArg>>& RetryHelper::OnFilterConnection() {
    return retryState().onFilterConnection;
}

Signals::Signal<std::shared_ptr<RetryHelper::AbandonConnectionArg>>& RetryHelper::OnAbandonConnection() {
    return retryState().onAbandonConnection;
}

void RetryHelper::Install() {
    ConnectionOperationScheduler::OnConnectionError().AddListener(&RetryHelper::onConnectionError);
    ConnectionOperationScheduler::OnNetworkUnreachable().AddListener(&RetryHelper::onNetworkUnreachable);
}

void RetryHelper::Uninstall() {
    ConnectionOperationScheduler::OnConnectionError().RemoveListener(&RetryHelper::onConnectionError);
    ConnectionOperationScheduler::OnNetworkUnreachable().RemoveListener(&RetryHelper::onNetworkUnreachable);
    CancelSuspendedConnections();
}

void RetryHelper::ResumeSuspendedConnections() {
    std::vector<OperationPtr> suspended;
    suspended.swap(retryState().suspendedConnections);
    for (const OperationPtr& operation : suspended) {
        operation->Reset();
        ConnectionOperationScheduler::Enqueue(operation);
    }
}

void RetryHelper::CancelSuspendedConnections() {
    std::vector<OperationPtr> suspended;
    suspended.swap(retryState().suspendedConnections);
    for (const OperationPtr& operation : suspended) {
        operation->Reset();
        operation->Cancel();
    }
}

bool RetryHelper::HasSuspendedConnection() {
    return !retryState().suspendedConnections.empty();
}

const std::vector<RetryHelper::OperationPtr>& RetryHelper::SuspendedConnections() {
    return retryState().suspendedConnections;
}

void RetryHelper::onConnectionError(OperationPtr operation, SolvaneHttpException exception) {
    auto& suspended = retryState().suspendedConnections;
    if (!operation || std::find(suspended.begin(), suspended.end(), operation) != suspended.end()) {
        return;
    }
    auto filter = std::make_shared<FilterConnectionArg>(
        FilterConnectionArg{exception.ErrorReason, operation, needsSuspend(exception)});
    OnFilterConnection().Dispatch(filter);
    if (filter->NeedsSuspend) {
        suspend(operation, exception);
    } else {
        abandon(operation, exception.ErrorReason);
    }
}

void RetryHelper::onNetworkUnreachable(ConnectionOperationScheduler::ArgsPtr args) {
    OnNetworkUnreachable().Dispatch(args);
}

bool RetryHelper::needsSuspend(const SolvaneHttpException& exception) {
    switch (exception.ErrorReason) {
        case Reason::Offline:
        case Reason::Timeout:
        case Reason::NetworkError:
            return true;
        case Reason::DecodeError:
        case Reason::ClientError:
        case Reason::ServerError:
            return exception.StatusCode != 404;
        default:
            return false;
    }
}

void RetryHelper::suspend(const OperationPtr& operation, const SolvaneHttpException& exception) {
    Engine::Log::Warning("[HTTP Retry] an error arrived \"" + nameOf(exception.ErrorReason) + "\"");
    auto& suspended = retryState().suspendedConnections;
    suspended.push_back(operation);
    if (suspended.size() == 1) {
        Engine::Log::Warning("[HTTP Retry] signal OnFirstError");
        const std::string text =
            exception.RawErrorMessage.empty() ? exception.what() : exception.RawErrorMessage;
        OnFirstError().Dispatch(exception.ErrorReason, text);
    }
}

void RetryHelper::abandon(const OperationPtr& operation, Reason reason) {
    Engine::Log::Warning("[HTTP Retry] abandon error \"" + nameOf(reason) + "\"");
    OnAbandonConnection().Dispatch(
        std::make_shared<AbandonConnectionArg>(AbandonConnectionArg{reason, operation}));
    operation->Reset();
    operation->Cancel();
}

}  // namespace Solvane::Http
