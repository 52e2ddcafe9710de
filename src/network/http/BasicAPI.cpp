/*
 * Sends a GET or a POST through a connection and turns the answer into a typed result with a
 * pluggable protocol. Each request function builds the connection, attaches the handlers, starts
 * it and returns it without waiting for the answer. A GET is decoded inside the connection's
 * finish handler, while a POST passes through decodeResponse, which may move the decoding to the
 * thread pool. Either way a decoded answer ends in done, which closes the connection and then
 * calls the caller, and a failed one ends in raiseDeserializeError instead.
 */
#include "network/http/BasicAPI.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/thread/ThreadPool.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/http/GetConnection.h"
#include "network/http/PostConnection.h"
#include "network/wire/IBinaryResponseDeserializer.h"
#include "network/wire/ITextResponseDeserializer.h"

namespace Solvane::Http {
namespace {

// The connection's own handlers must not hold it, or it would never be freed.
std::function<void()> closingThen(const std::weak_ptr<Connection>& connection, std::function<void()> done) {
    // The connection is closed before done runs, so the caller's callback meets a connection that
    // has already let go of its request. If the connection is gone by then, done still runs.
    return [connection, done = std::move(done)] {
        if (auto open = connection.lock()) {
            open->Close();
        }
        done();
    };
}

}  // namespace

std::shared_ptr<BasicAPI> BasicAPI::Create(std::shared_ptr<IConnectionProtocol> protocol) {
    return std::shared_ptr<BasicAPI>(new BasicAPI(std::move(protocol)));
}

std::shared_ptr<Connection> BasicAPI::startGet(const std::string& url,
                                               const std::shared_ptr<ProtocolResult>& result,
                                               std::function<void()> done, const ErrorCallback& onError,
                                               const CancelCallback& onCancel) {
    // The GET keeps its own reference to the protocol, so the answer is decoded by the one that
    // made its headers even if SetProtocol is called meanwhile.
    std::shared_ptr<IConnectionProtocol> protocol = protocol_;
    std::shared_ptr<Connection> connection = GetConnection::Create(url, protocol->GetRequestHeaders(url));
    std::weak_ptr<Connection> weak = connection;
    // Holding self keeps this client alive until the finish handler is released, even if the
    // caller drops it during the request. A GET goes straight to decodeAtOnce, so an override of
    // decodeResponse affects POSTs only.
    auto finish = [self = shared_from_this(), protocol, result,
                   done = closingThen(weak, std::move(done))](const Connection::Request& request) {
        self->decodeAtOnce(*protocol, request, result, done);
    };
    connection->SetEventHandlers(std::move(finish), onError, onCancel);
    connection->Start();
    return connection;
}

std::shared_ptr<Connection> BasicAPI::startPost(const std::string& url,
                                                const std::function<Bytes(IConnectionProtocol&)>& serialize,
                                                const std::shared_ptr<ProtocolResult>& result,
                                                std::function<void()> done, const ErrorCallback& onError,
                                                const CancelCallback& onCancel) {
    Bytes body;
    try {
        // The serializer must run before this function returns: the one made in Post holds the
        // caller's request record by reference.
        body = serialize(*protocol_);
    } catch (...) {
        Debug::LogException(std::current_exception());
        // The caller learns of the failure twice: onCancel runs first, then the same exception is
        // thrown on. onError is not called.
        Brevant::Extensions::ActionExtension::SafeCall(onCancel);
        throw;
    }
    std::shared_ptr<Connection> connection =
        PostConnection::Create(url, std::move(body), protocol_->GetRequestHeaders(url));
    std::weak_ptr<Connection> weak = connection;
    auto finish = [self = shared_from_this(), result, done = closingThen(weak, std::move(done))](
                      const Connection::Request& request) { self->decodeResponse(request, result, done); };
    connection->SetEventHandlers(std::move(finish), onError, onCancel);
    connection->Start();
    return connection;
}

void BasicAPI::decodeResponse(const Connection::Request& request,
                              const std::shared_ptr<ProtocolResult>& result, std::function<void()> done) {
    std::shared_ptr<IConnectionProtocol> protocol = protocol_;
    const std::string& url = request->Url();
    // Text is tried first, so a protocol that implements both interfaces is decoded as text. One
    // that implements neither is decoded on the current thread.
    if (auto text = std::dynamic_pointer_cast<ITextResponseDeserializer>(protocol)) {
        std::string body(request->Body().begin(), request->Body().end());
        // The task takes copies of the body, URL and headers, because the connection disposes of
        // its request on the next frame, possibly before the pool gets to it.
        decodeInBackground(
            url,
            [text, body = std::move(body), url, headers = request->ResponseHeaders(), result] {
                text->DeserializeInto(body, url, headers, *result);
            },
            std::move(done));
    } else if (auto binary = std::dynamic_pointer_cast<IBinaryResponseDeserializer>(protocol)) {
        decodeInBackground(
            url,
            [binary, body = request->Body(), url, headers = request->ResponseHeaders(), result] {
                binary->DeserializeInto(body, url, headers, *result);
            },
            std::move(done));
    } else {
        decodeAtOnce(*protocol, request, result, done);
    }
}

void BasicAPI::decodeAtOnce(IConnectionProtocol& protocol, const Connection::Request& request,
                            const std::shared_ptr<ProtocolResult>& result,
                            const std::function<void()>& done) {
    try {
        protocol.DeserializeInto(*request, *result);
    } catch (...) {
        raiseDeserializeError(request->Url(), std::current_exception());
        return;
    }
    // Called outside the try block, so an exception from the caller's own callback is not reported
    // as a decoding failure.
    done();
}

void BasicAPI::decodeInBackground(std::string url, std::function<void()> decode, std::function<void()> done) {
    auto work = [self = shared_from_this(), url, decode = std::move(decode),
                 done = std::move(done)]() mutable {
        // An exception is carried to the main thread as a pointer, so OnDeserializeError is raised
        // there and not on the pool thread.
        std::exception_ptr failure;
        try {
            decode();
        } catch (...) {
            failure = std::current_exception();
        }
        // Everything the caller gave goes back to the main thread, so none of it ends on a pool thread.
        Common::SolvaneCoroutine::RunInMainThread(
            [self = std::move(self), url = std::move(url), failure, done = std::move(done)] {
                if (failure) {
                    self->raiseDeserializeError(url, failure);
                } else {
                    done();
                }
            });
    };
    // A pool that refuses the task would leave the caller without any outcome, so the refusal is
    // reported as a decoding failure. The task captured a copy of url, which is why url can still
    // be used here.
    if (!Engine::ThreadPool::Shared().Enqueue(std::move(work))) {
        raiseDeserializeError(url,
                              std::make_exception_ptr(std::runtime_error("the decoding pool has shut down")));
    }
}

void BasicAPI::raiseDeserializeError(const std::string& url, std::exception_ptr inner) {
    const SolvaneHttpException failure(SolvaneHttpException::Reason::DecodeError, url, std::move(inner));
    Engine::Log::Error("[http] " + failure.ToString());
    onDeserializeError_.Dispatch(failure);
}

}  // namespace Solvane::Http
