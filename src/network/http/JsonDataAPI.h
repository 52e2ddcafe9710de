#pragma once

#include <memory>
#include <string>

#include "network/http/BasicAPI.h"

namespace Solvane::Http {

// The plain HTTP client with JSON bodies, one client for the session made on first use. Its
// OnDeserializeError receives every decoding failure of that client. Main thread, as BasicAPI.
class JsonDataAPI {
public:
    template <class Result>
    using ResultCallback = BasicAPI::ResultCallback<Result>;
    using ErrorCallback = BasicAPI::ErrorCallback;
    using CancelCallback = BasicAPI::CancelCallback;

    // A DefaultJsonProtocol until replaced.
    static const std::shared_ptr<IConnectionProtocol>& Protocol() { return api().Protocol(); }
    static void SetProtocol(std::shared_ptr<IConnectionProtocol> protocol) {
        api().SetProtocol(std::move(protocol));
    }
    static Signals::ConcurrentEvent<SolvaneHttpException>& OnDeserializeError();

    template <Record Result>
    static std::shared_ptr<Connection> Get(const std::string& url, ResultCallback<Result> onFinish,
                                           const ErrorCallback& onError = {},
                                           const CancelCallback& onCancel = {}) {
        return api().Get<Result>(url, std::move(onFinish), onError, onCancel);
    }
    template <Record Req, Record Result>
    static std::shared_ptr<Connection> Post(const std::string& url, const Req& req,
                                            ResultCallback<Result> onSuccess,
                                            const ErrorCallback& onError = {},
                                            const CancelCallback& onCancel = {}) {
        return api().Post<Req, Result>(url, req, std::move(onSuccess), onError, onCancel);
    }
    template <Record Result>
    static std::shared_ptr<Connection> Post(const std::string& url, ResultCallback<Result> onSuccess,
                                            const ErrorCallback& onError = {},
                                            const CancelCallback& onCancel = {}) {
        return api().Post<Result>(url, std::move(onSuccess), onError, onCancel);
    }

private:
    static BasicAPI& api();
};

}  // namespace Solvane::Http
