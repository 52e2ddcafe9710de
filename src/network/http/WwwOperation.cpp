#include "network/http/WwwOperation.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/UrlString.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/http/Reachability.h"
#include "network/http/ReachabilityNotifier.h"
#include "network/http/WWWExt.h"

namespace Solvane::Http {
namespace {

using Common::OperationResultStatus;
using Reason = SolvaneHttpException::Reason;

bool isRemote(const std::string& url) {
    return url.rfind("http", 0) == 0;
}

double now() {
    return Engine::MonotonicClock::Now();
}

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// The operation's part in the reachability notice. A signal's once-listener cannot be withdrawn, so
// the operation disarms it instead: a disarmed listener does nothing when the notice comes.
struct WwwOperation::ReachabilityWait {
    std::weak_ptr<WwwOperation> operation;
    bool armed = true;
};

WwwOperation::WwwOperation(std::string url, RequestFactory wwwFactory, float timeout, RequestHandler onFinish,
                           ErrorHandler onError, CancelHandler onCancel, RequestHandler onProgress)
    : timeout_(timeout),
      url_(std::move(url)),
      logUrl_(Util::EncodingUtility::UrlString::WithoutQuery(url_)),
      wwwFactory_(std::move(wwwFactory)),
      onFinish_(std::move(onFinish)),
      onError_(std::move(onError)),
      onCancel_(std::move(onCancel)),
      onProgress_(std::move(onProgress)) {}

WwwOperation::~WwwOperation() {
    stopWaiting();
}

std::string WwwOperation::ToString() const {
    return "WwwOperation " + logUrl_;
}

void WwwOperation::Reset() {
    BasicOperation::Reset();
    www_.reset();
    stopWaiting();
    progress_ = 0.0f;
    bytesReceived_ = 0;
}

bool WwwOperation::cancel() {
    relayCancel();
    stopWaiting();
    releaseOwner();
    return true;
}

void WwwOperation::update() {
    if (!www_ && !setupWWW()) {
        return;
    }
    if (!www_) {
        throw std::logic_error("the request factory of " + ToString() + " made no request");
    }
    bool timedOut = false;
    if (!www_->IsDone()) {
        const float reported = www_->Progress();
        const std::uint64_t received = www_->BytesReceived();
        if (reported > progress_) {
            startTime_ = now();
            progress_ = reported;
            relayProgress();
        } else if (received > bytesReceived_) {
            // An answer of unknown length reports no progress until it is over, yet its bytes arriving
            // are activity all the same.
            startTime_ = now();
        }
        bytesReceived_ = received;
        if (now() - startTime_ < timeout_) {
            return;
        }
        timedOut = true;
    }
    Engine::Log::Info("[www] end " + logUrl_);
    relayProgress();
    if (resultStatus || !www_) {
        return;  // a handler cancelled or reset the operation meanwhile
    }
    const Request request = www_;
    if (request->Error()) {
        resultStatus = OperationResultStatus::Failed;
        processConnectionError(ErrorReason::NetworkError, request);
    } else if (timedOut) {
        resultStatus = OperationResultStatus::Failed;
        processConnectionError(ErrorReason::Timeout, request);
    } else {
        resultStatus = OperationResultStatus::Succeeded;
        relayFinish();
        releaseOwner();
    }
}

bool WwwOperation::setupWWW() {
    if (!Engine::Loop::IsMainThread()) {
        return false;
    }
    if (!isRemote(url_)) {
        startRequest();
        return true;
    }
    if (!waitUntilNetworkReachable_) {
        if (Util::Reachability::Reachable()) {
            startRequest();
            return true;
        }
        auto args = std::make_shared<NetworkUnreachableArgs>();
        ConnectionOperationScheduler::OnNetworkUnreachable().Dispatch(args);
        if (args->WaitingApproach == NetworkWaitingApproach::PauseScheduler) {
            ConnectionOperationScheduler::SetPaused(true);
            Engine::Log::Warning("[www] network unreachable, paused: " + logUrl_);
            return false;
        }
        waitUntilNetworkReachable_ = true;
        waitNetworkTimeout_ = now() + args->WaitTimeoutMilliSeconds / 1000.0;
        reachabilityWait_ = std::make_shared<ReachabilityWait>();
        reachabilityWait_->operation = weak_from_this();
        Util::ReachabilityNotifier::OnReachable().AddOnce([wait = reachabilityWait_] {
            if (auto operation = wait->operation.lock(); operation && wait->armed) {
                operation->onNetworkReachable();
            }
        });
        Util::ReachabilityNotifier::ActivateOnce();
        Engine::Log::Warning(CompositeFormat::Format("[www] network unreachable, wait for {0}ms: {1}",
                                                     args->WaitTimeoutMilliSeconds, logUrl_));
    }
    return waitForNetwork();
}

// While the operation waits, only the reachability notice starts the request; a device report of a
// network alone does not.
bool WwwOperation::waitForNetwork() {
    if (now() < waitNetworkTimeout_) {
        return false;
    }
    Engine::Log::Warning("[www] reachability timeout: " + logUrl_);
    stopWaiting();
    resultStatus = OperationResultStatus::Failed;
    processConnectionError(ErrorReason::NetworkError, nullptr);
    return false;
}

void WwwOperation::onNetworkReachable() {
    if (www_ || resultStatus || now() >= waitNetworkTimeout_) {
        return;  // the next step fails the transfer
    }
    // Called by the notice, outside the scheduler's step, which would otherwise catch a failing factory.
    try {
        startRequest();
    } catch (...) {
        SetError(std::current_exception());
    }
}

void WwwOperation::stopWaiting() {
    if (reachabilityWait_) {
        reachabilityWait_->armed = false;
        reachabilityWait_.reset();
    }
    waitUntilNetworkReachable_ = false;
}

void WwwOperation::startRequest() {
    Engine::Log::Info("[www] start " + logUrl_);
    www_ = wwwFactory_();
    startTime_ = now();
    bytesReceived_ = 0;
    if (www_) {
        www_->Send();
    }
}

void WwwOperation::processConnectionError(ErrorReason reason, const Request& request) {
    std::optional<SolvaneHttpException> failure;
    if (reason == ErrorReason::Timeout) {
        failure.emplace(Reason::Timeout, "Request timeout", *request);
    } else if (!request) {
        failure.emplace(Reason::Offline, "Network is offline");
    } else {
        const std::int32_t status = Util::WWWExt::ErrorStatusCode(*request);
        if (status < 400) {
            if (Util::Reachability::Reachable()) {
                failure.emplace(Reason::NetworkError, *request);
            } else {
                failure.emplace(Reason::Offline, "Network is offline", *request);
            }
        } else {
            failure.emplace(status < 500 ? Reason::ClientError : Reason::ServerError, *request);
        }
    }
    SetError(std::make_exception_ptr(*failure));
    relayError(*failure);
}

void WwwOperation::relayFinish() {
    if (!onFinish_) {
        return;
    }
    callOwner("Exception on Connection.OnFinish handler: {0}", [&] { onFinish_(www_); });
    ConnectionOperationScheduler::OnWwwFinish().Dispatch(self());
}

void WwwOperation::relayError(const SolvaneHttpException& exception) {
    if (!onError_) {
        return;
    }
    Engine::Log::Warning("[www] error " + exception.ToString());
    callOwner("Exception on Connection.OnError: {0}", [&] { onError_(exception); });
    ConnectionOperationScheduler::OnConnectionError().Dispatch(self(), exception);
}

void WwwOperation::relayCancel() {
    if (!onCancel_) {
        return;
    }
    Engine::Log::Warning("[www] cancelled " + logUrl_);
    callOwner("Exception on Connection.OnCancel: {0}", [&] { onCancel_(); });
    ConnectionOperationScheduler::OnWwwCancel().Dispatch(self());
}

void WwwOperation::relayProgress() {
    if (!onProgress_) {
        return;
    }
    callOwner("Exception on Connection.OnProgress handler: {0}", [&] { onProgress_(www_); });
}

void WwwOperation::callOwner(const char* format, const std::function<void()>& call) {
    ++ownerCalls_;
    try {
        call();
    } catch (...) {
        Engine::Log::Error(CompositeFormat::Format(format, logUrl_) + "\n" +
                           describe(std::current_exception()));
    }
    if (--ownerCalls_ == 0 && ownerReleased_) {
        releaseOwner();
    }
}

void WwwOperation::releaseOwner() {
    ownerReleased_ = true;
    if (ownerCalls_ > 0) {
        return;  // a handler of the owner's is running: it goes once that call returns
    }
    wwwFactory_ = nullptr;
    onFinish_ = nullptr;
    onError_ = nullptr;
    onCancel_ = nullptr;
    onProgress_ = nullptr;
}

std::shared_ptr<IConnectionOperation> WwwOperation::self() {
    return shared_from_this();
}

}  // namespace Solvane::Http
