#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"
#include "foundation/operations/BasicOperation.h"
#include "network/http/IConnectionOperation.h"
#include "network/http/SolvaneHttpException.h"

namespace Solvane::Http {

// Drives one platform web request from start to end, a step per frame on the main thread: starts it,
// waits for the network when the device reports none, ends it after Timeout seconds without progress,
// turns every failure into a SolvaneHttpException and relays finish, error, cancel and progress to its
// owner and then to the connection scheduler's signals. It never retries by itself. Queue it on
// ConnectionOperationScheduler (remote) or LocalConnectionOperationScheduler; make it with make_shared.
class WwwOperation : public Common::BasicOperation<>,
                     public virtual IConnectionOperation,
                     public std::enable_shared_from_this<WwwOperation> {
public:
    using Request = std::shared_ptr<Engine::WebRequest>;
    // Makes a new request each time the transfer starts; the operation sends it.
    using RequestFactory = std::function<Request()>;
    using RequestHandler = std::function<void(const Request&)>;
    using ErrorHandler = std::function<void(const SolvaneHttpException&)>;
    using CancelHandler = std::function<void()>;

    enum class ErrorReason { NetworkError = 0, Timeout = 1 };

    WwwOperation(std::string url, RequestFactory wwwFactory, float timeout, RequestHandler onFinish,
                 ErrorHandler onError, CancelHandler onCancel, RequestHandler onProgress);
    ~WwwOperation() override;

    const std::any& Tag() const override { return tag_; }
    void SetTag(std::any tag) override { tag_ = std::move(tag); }
    const std::string& Url() const override { return url_; }
    float Timeout() const override { return timeout_; }
    // Takes effect at the next step of a running transfer.
    void SetTimeout(float seconds) override { timeout_ = seconds; }
    const Request& Www() const { return www_; }
    // "WwwOperation <address without query>".
    std::string ToString() const override;
    // Back to the created state (not waiting for the network, no progress); the platform request is
    // dropped, and a new one is made when the operation is queued and started again.
    void Reset() override;

protected:
    bool cancel() override;
    void update() override;

private:
    struct ReachabilityWait;

    bool setupWWW();
    void startRequest();
    bool waitForNetwork();
    void onNetworkReachable();
    void stopWaiting();
    void processConnectionError(ErrorReason reason, const Request& request);
    void relayFinish();
    void relayError(const SolvaneHttpException& exception);
    void relayCancel();
    void relayProgress();
    // Once the operation has succeeded or been cancelled it never runs again, so it lets go of the
    // owner's handlers: they hold the owner, which holds the operation, and a process that ends before
    // the owner closes would otherwise leave both, and the answer, behind. A failed operation keeps
    // them, since it may be reset and queued again.
    void releaseOwner();
    // Runs one of the owner's handlers: what it throws is logged and goes no further.
    void callOwner(const char* format, const std::function<void()>& call);
    std::shared_ptr<IConnectionOperation> self();

    std::any tag_;
    float timeout_;
    std::string url_;
    std::string logUrl_;
    RequestFactory wwwFactory_;
    Request www_;
    RequestHandler onFinish_;
    ErrorHandler onError_;
    CancelHandler onCancel_;
    RequestHandler onProgress_;
    double startTime_ = 0.0;  // monotonic seconds, moved on whenever the transfer makes progress
    float progress_ = 0.0f;
    std::uint64_t bytesReceived_ = 0;
    bool waitUntilNetworkReachable_ = false;
    double waitNetworkTimeout_ = 0.0;  // monotonic seconds
    std::shared_ptr<ReachabilityWait> reachabilityWait_;
    int ownerCalls_ = 0;  // the owner's handlers running now
    bool ownerReleased_ = false;
};

}  // namespace Solvane::Http
