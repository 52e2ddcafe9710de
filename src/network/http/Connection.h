#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/web/WebRequest.h"
#include "foundation/signals/Signal.h"
#include "network/http/SolvaneHttpException.h"
#include "network/http/WwwOperation.h"

namespace Solvane::Http {

// The client library's request object: an address, request headers, an inactivity limit, a caller's
// tag and four events. Start runs it as a WwwOperation on the connection scheduler (remote addresses)
// or the local one; each kind makes its own platform request. A connection never retries by itself.
// One frame after it ends it closes: the operation is dropped and the platform request disposed
// (unless detached), so finish and error handlers read the answer at once. Only then can it start again.
// An answer larger than its bound, by default the setting "api.max_answer_bytes", fails as a network
// error while it streams in; an answer given to a receive handler is the handler's to bound.
// Main thread only. Make connections through the kinds' Create functions: a started connection keeps
// itself alive until it has closed.
//
// As a routine it waits until the connection has succeeded or been cancelled: a failed connection keeps
// the routine waiting until it is retried, cancelled or reset.
class Connection : public Engine::IEnumerator, public std::enable_shared_from_this<Connection> {
public:
    using HeaderTable = std::map<std::string, std::string>;
    using Request = std::shared_ptr<Engine::WebRequest>;
    using RequestEvent = Signals::Signal<Request>;
    using ErrorEvent = Signals::Signal<SolvaneHttpException>;
    using CancelEvent = Signals::Signal<>;

    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }
    HeaderTable& Headers() { return headers_; }
    const HeaderTable& Headers() const { return headers_; }
    void SetHeaders(HeaderTable headers) { headers_ = std::move(headers); }
    // Writing these also updates the running operation.
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds);
    const std::any& Tag() const { return tag_; }
    void SetTag(std::any tag);
    // The most bytes an answer may have, in place of the API answers' bound; from the next start.
    void SetMaxAnswerBytes(std::uint64_t bytes) { maxAnswerBytes_ = bytes; }
    // From the next start the body goes to a handler that `make` makes afresh at each start (a retry
    // starts over), in chunks of at most bufferSize bytes (0: the platform's choice), and is not held.
    using ReceiveHandlerFactory = std::function<Engine::WebReceiveHandler()>;
    void SetReceiveHandler(ReceiveHandlerFactory make, std::size_t bufferSize = 0) {
        receiveHandler_ = std::move(make);
        receiveBufferSize_ = bufferSize;
    }

    // The answer's headers (names in upper case); empty until an answer came.
    const HeaderTable& ResponseHeaders() const { return responseHeaders_; }
    // The platform's error text of a failed answer; empty until then.
    const std::string& ResponseError() const { return responseError_; }
    std::int32_t ErrorStatusCode() const { return errorStatusCode_; }
    bool Succeeded() const { return succeeded_; }
    bool Cancelled() const { return cancelled_; }
    const std::optional<SolvaneHttpException>& LastError() const { return lastError_; }
    bool AutoClose() const { return true; }
    void SetAutoClose(bool /*value*/) {}

    // Sets the header, replacing an earlier value. After Start it only warns: the header reaches a
    // later restart.
    Connection& AddHeader(const std::string& field, const std::string& value);
    // Adds each handler that is set.
    Connection& SetEventHandlers(RequestEvent::Callback onFinish, ErrorEvent::Callback onError = {},
                                 CancelEvent::Callback onCancel = {}, RequestEvent::Callback onProgress = {});
    RequestEvent& OnFinish() { return onFinish_; }
    ErrorEvent& OnError() { return onError_; }
    CancelEvent& OnCancel() { return onCancel_; }
    RequestEvent& OnProgress() { return onProgress_; }

    // Queues the transfer; does nothing while an operation exists.
    Connection& Start();
    // With a running operation, cancels it; with none, marks the connection cancelled and raises
    // OnCancel.
    void Cancel();
    // Cancels a running operation and drops it, then disposes the platform request unless detached.
    void Close();
    // Close, then forget the outcome, so the connection can start again.
    void Reset() override;
    // Hands the platform request to the caller, so that closing no longer disposes it; none when there
    // is none or it was detached already.
    Request DetachWWW();

    const std::shared_ptr<WwwOperation>& Operation() const { return operation_; }
    const Request& Www() const { return www; }

    bool MoveNext() override { return !succeeded_ && !cancelled_; }
    const std::any& Current() const override;
    // "<kind> <address without query>", as "GetConnection https://host/path".
    virtual std::string ToString() const;

protected:
    Connection(std::string url, HeaderTable headers);

    // Each kind makes its platform request, each time the transfer starts.
    virtual Request createWWW() = 0;
    // Puts the client identifier in place of any "User-Agent" the caller set.
    void setUserAgent();

    Request www;

private:
    Request makeRequest();
    void finished(const Request& request);
    void failed(const SolvaneHttpException& exception);
    void cancelled();
    void closeOnNextFrame();

    std::any tag_;
    float timeout_;
    std::optional<std::uint64_t> maxAnswerBytes_;
    ReceiveHandlerFactory receiveHandler_;
    std::size_t receiveBufferSize_ = 0;
    std::string url_;
    HeaderTable headers_;
    HeaderTable responseHeaders_;
    std::string responseError_;
    std::int32_t errorStatusCode_ = 0;
    bool detached_ = false;
    bool succeeded_ = false;
    bool cancelled_ = false;
    std::optional<SolvaneHttpException> lastError_;
    std::shared_ptr<WwwOperation> operation_;
    RequestEvent onFinish_;
    ErrorEvent onError_;
    CancelEvent onCancel_;
    RequestEvent onProgress_;
    mutable std::any current_;
};

}  // namespace Solvane::Http
