/*
 * Runs one HTTP request at a time and reports its end to the listeners for finish, error or
 * cancel. Start wraps the request in an operation and queues it with a scheduler; the operation
 * calls back into makeRequest when it needs the request, and then into finished, failed or
 * cancelled. Each of those records the outcome, schedules a close for the next frame and only then
 * calls the listeners. Close releases the operation and the request, after which Start can run the
 * connection again.
 */
#include "network/http/Connection.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/TypeName.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/text/UrlString.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/http/IConnectionConfig.h"
#include "network/http/LocalConnectionOperationScheduler.h"
#include "network/http/UserAgent.h"

namespace Solvane::Http {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// The default timeout comes from the service container, so an IConnectionConfig must be bound
// there before a connection is made.
Connection::Connection(std::string url, HeaderTable headers)
    : timeout_(Common::DefaultContainer::Resolve<IConnectionConfig>()->GetRequestTimeout()),
      url_(std::move(url)),
      headers_(std::move(headers)) {}

Connection::~Connection() = default;

void Connection::SetTimeout(float seconds) {
    timeout_ = seconds;
    if (operation_) {
        operation_->SetTimeout(seconds);
    }
}

void Connection::SetTag(std::any tag) {
    tag_ = std::move(tag);
    if (operation_) {
        operation_->SetTag(tag_);
    }
}

Connection& Connection::AddHeader(const std::string& field, const std::string& value) {
    headers_[field] = value;
    if (operation_) {
        Engine::Log::Warning(
            "[http] Connection.AddHeader() should be called before calling Connection.Start()");
    }
    return *this;
}

// Listeners are added, not replaced: a second call with the same callback makes it run twice.
// Empty callbacks are skipped.
Connection& Connection::SetEventHandlers(RequestEvent::Callback onFinish, ErrorEvent::Callback onError,
                                         CancelEvent::Callback onCancel, RequestEvent::Callback onProgress) {
    if (onFinish) {
        onFinish_.AddListener(std::move(onFinish));
    }
    if (onError) {
        onError_.AddListener(std::move(onError));
    }
    if (onProgress) {
        onProgress_.AddListener(std::move(onProgress));
    }
    if (onCancel) {
        onCancel_.AddListener(std::move(onCancel));
    }
    return *this;
}

Connection& Connection::Start() {
    // A second Start during a run does nothing; the operation is cleared only by Close.
    if (operation_) {
        return *this;
    }
    detached_ = false;
    succeeded_ = false;
    cancelled_ = false;
    lastError_.reset();
    // The operation's handlers hold the connection, so a started connection lives until it closes.
    auto self = shared_from_this();
    operation_ = std::make_shared<WwwOperation>(
        url_, [self] { return self->makeRequest(); }, timeout_,
        [self](const Request& request) { self->finished(request); },
        [self](const SolvaneHttpException& exception) { self->failed(exception); },
        [self] { self->cancelled(); },
        [self](const Request& request) { self->onProgress_.Dispatch(request); });
    operation_->SetTag(tag_);
    if (url_.rfind("http", 0) == 0) {
        ConnectionOperationScheduler::Enqueue(operation_);
    } else {
        LocalConnectionOperationScheduler::Enqueue(operation_);
    }
    return *this;
}

void Connection::Cancel() {
    if (operation_) {
        operation_->Cancel();
    } else {
        // With no run in progress there is no operation to report the cancel, so the listeners are
        // told directly.
        cancelled();
    }
}

void Connection::Close() {
    if (operation_) {
        // A run that has already reported its cancellation is not cancelled a second time.
        if (!cancelled_) {
            operation_->Cancel();
        }
        // Breaks the ownership cycle between the connection and the operation, whose handlers hold
        // the connection. Without it neither would be freed.
        operation_.reset();
    }
    // A detached request belongs to whoever took it, so only the reference is dropped here and the
    // request is not disposed of.
    if (www && !detached_) {
        www->Dispose();
    }
    www.reset();
}

void Connection::Reset() {
    Close();
    succeeded_ = false;
    cancelled_ = false;
    lastError_.reset();
}

Connection::Request Connection::DetachWWW() {
    // The request can be taken once per run; later calls, and calls with no request, get null.
    // Start clears the mark.
    if (!www || detached_) {
        return nullptr;
    }
    detached_ = true;
    return www;
}

const std::any& Connection::Current() const {
    // The function returns a reference, so the value has to live in a member. It is refreshed on
    // each call and keeps the request referenced until the next one.
    current_ = www;
    return current_;
}

std::string Connection::ToString() const {
    std::string kind = Engine::TypeName(typeid(*this));
    if (auto scope = kind.rfind("::"); scope != std::string::npos) {
        // Skips the two colons as well, so "Solvane::Http::GetConnection" becomes "GetConnection".
        kind.erase(0, scope + 2);
    }
    return kind + " " + Util::EncodingUtility::UrlString::WithoutQuery(url_);
}

void Connection::setUserAgent() {
    // Removes every spelling, such as "user-agent", so that exactly one such header remains.
    std::erase_if(headers_, [](const auto& header) { return sameName(header.first, "User-Agent"); });
    headers_["User-Agent"] = UserAgent::GetUserAgent();
}

Connection::Request Connection::makeRequest() {
    www = createWWW();
    // With a receive handler no body limit is set here, so bounding the answer is left to that
    // handler. The factory is called for each request made, so a new run does not reuse the
    // handler object held from the last one.
    if (www && receiveHandler_) {
        www->SetReceiveHandler(receiveHandler_());
        www->SetReceiveBufferSize(receiveBufferSize_);
    } else if (www) {
        // An answer held in memory is held whole, so the build sets how large one may be.
        www->SetMaxBodyBytes(maxAnswerBytes_ ? *maxAnswerBytes_
                                             : std::stoull(Engine::Settings::Get("api.max_answer_bytes")));
    }
    return www;
}

void Connection::finished(const Request& request) {
    succeeded_ = true;
    if (request) {
        responseHeaders_ = request->ResponseHeaders();
    }
    closeOnNextFrame();
    onFinish_.Dispatch(request);
}

void Connection::failed(const SolvaneHttpException& exception) {
    // Headers and error text are read only from a request that has ended; a failure before that
    // leaves the earlier values in place.
    if (www && www->IsDone()) {
        responseHeaders_ = www->ResponseHeaders();
        responseError_ = www->Error().value_or("");
    }
    errorStatusCode_ = exception.StatusCode;
    lastError_ = exception;
    closeOnNextFrame();
    onError_.Dispatch(exception);
}

void Connection::cancelled() {
    cancelled_ = true;
    closeOnNextFrame();
    onCancel_.Dispatch();
}

// Scheduled before the handlers run, so a throwing handler cannot keep the connection open. A close
// meant for one run never closes a later one.
void Connection::closeOnNextFrame() {
    Common::SolvaneCoroutine::OnNextFrame([self = shared_from_this(), ended = operation_] {
        // If a listener has closed and restarted the connection, operation_ is a different object
        // and the new run is left alone. If it was only closed, operation_ is null and there is
        // nothing left to do.
        if (self->operation_ == ended) {
            self->Close();
        }
    });
}

}  // namespace Solvane::Http
