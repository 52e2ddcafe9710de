#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/records/Record.h"
#include "foundation/signals/ConcurrentEvent.h"
#include "network/http/Connection.h"
#include "network/http/IConnectionProtocol.h"
#include "network/http/SolvaneHttpException.h"
#include "network/wire/ProtocolResult.h"

namespace Solvane::Http {

// A plain HTTP client: a GET or POST through a connection, its body written and its answer decoded by a
// pluggable protocol, with no session, polling, retries or error queue. Transport failures and
// cancellation reach the caller's onError and onCancel as the connection reports them. An answer that
// does not decode is logged and raised on OnDeserializeError as a DecodeError, and the success callback
// is not called. Main thread; OnDeserializeError takes listeners from any thread. Make it with Create.
class BasicAPI : public std::enable_shared_from_this<BasicAPI> {
public:
    template <class Result>
    using ResultCallback = std::function<void(std::optional<Result>)>;
    using ErrorCallback = std::function<void(const SolvaneHttpException&)>;
    using CancelCallback = std::function<void()>;
    using Bytes = IConnectionProtocol::Bytes;

    static std::shared_ptr<BasicAPI> Create(std::shared_ptr<IConnectionProtocol> protocol);
    virtual ~BasicAPI() = default;

    const std::shared_ptr<IConnectionProtocol>& Protocol() const { return protocol_; }
    // Applies to requests started from now on.
    void SetProtocol(std::shared_ptr<IConnectionProtocol> protocol) { protocol_ = std::move(protocol); }
    Signals::ConcurrentEvent<SolvaneHttpException>& OnDeserializeError() { return onDeserializeError_; }

    // The answer is decoded at once, on the main thread.
    template <Record Result>
    std::shared_ptr<Connection> Get(const std::string& url, ResultCallback<Result> onFinish,
                                    const ErrorCallback& onError = {}, const CancelCallback& onCancel = {}) {
        auto result = std::make_shared<RecordResult<Result>>();
        return startGet(url, result, deliver(result, std::move(onFinish)), onError, onCancel);
    }

    // A request that cannot be serialized is logged, calls onCancel and is thrown to the caller; no
    // connection is made. Text and byte protocols decode the answer on the thread pool.
    template <Record Req, Record Result>
    std::shared_ptr<Connection> Post(const std::string& url, const Req& req, ResultCallback<Result> onSuccess,
                                     const ErrorCallback& onError = {}, const CancelCallback& onCancel = {}) {
        auto result = std::make_shared<RecordResult<Result>>();
        return startPost(
            url, [&req](IConnectionProtocol& protocol) { return protocol.SerializeRequest(req); }, result,
            deliver(result, std::move(onSuccess)), onError, onCancel);
    }
    // Without a request record.
    template <Record Result>
    std::shared_ptr<Connection> Post(const std::string& url, ResultCallback<Result> onSuccess,
                                     const ErrorCallback& onError = {}, const CancelCallback& onCancel = {}) {
        auto result = std::make_shared<RecordResult<Result>>();
        return startPost(
            url, [](IConnectionProtocol& protocol) { return protocol.SerializeRequest(); }, result,
            deliver(result, std::move(onSuccess)), onError, onCancel);
    }

protected:
    explicit BasicAPI(std::shared_ptr<IConnectionProtocol> protocol) : protocol_(std::move(protocol)) {}

    // Decodes the finished request's answer into result, then calls done on the main thread; a failure
    // goes to OnDeserializeError instead and done is never called.
    virtual void decodeResponse(const Connection::Request& request,
                                const std::shared_ptr<ProtocolResult>& result, std::function<void()> done);

private:
    template <Record Result>
    static std::function<void()> deliver(std::shared_ptr<RecordResult<Result>> result,
                                         ResultCallback<Result> callback) {
        return [result = std::move(result), callback = std::move(callback)] {
            Brevant::Extensions::ActionExtension::SafeCall(callback, result->Take());
        };
    }

    std::shared_ptr<Connection> startGet(const std::string& url,
                                         const std::shared_ptr<ProtocolResult>& result,
                                         std::function<void()> done, const ErrorCallback& onError,
                                         const CancelCallback& onCancel);
    std::shared_ptr<Connection> startPost(const std::string& url,
                                          const std::function<Bytes(IConnectionProtocol&)>& serialize,
                                          const std::shared_ptr<ProtocolResult>& result,
                                          std::function<void()> done, const ErrorCallback& onError,
                                          const CancelCallback& onCancel);
    void decodeAtOnce(IConnectionProtocol& protocol, const Connection::Request& request,
                      const std::shared_ptr<ProtocolResult>& result, const std::function<void()>& done);
    // Runs decode on the thread pool and hands the outcome back to the main thread.
    void decodeInBackground(std::string url, std::function<void()> decode, std::function<void()> done);
    void raiseDeserializeError(const std::string& url, std::exception_ptr inner);

    std::shared_ptr<IConnectionProtocol> protocol_;
    Signals::ConcurrentEvent<SolvaneHttpException> onDeserializeError_;
};

}  // namespace Solvane::Http
