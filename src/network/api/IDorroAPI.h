#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/time/DateTime.h"
#include "network/api/IRetryStrategy.h"
#include "network/http/SolvaneHttpException.h"
#include "network/wire/DorroReqContainer.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroResError.h"

namespace Engine {
class WebRequest;
}

namespace Solvane::Http {

// One server call as the handlers around it see it, whatever its request and response records are.
// Everything here is main thread only.
class IDorroAPI {
public:
    using HeaderTable = std::map<std::string, std::string>;

    // The handlers a call runs around its caller's callbacks. They get the call itself, so that they can
    // keep it (the error queue does).
    using FinishHandler = std::function<void(const std::shared_ptr<IDorroAPI>&)>;
    using CancelHandler = std::function<void(const std::shared_ptr<IDorroAPI>&)>;
    // `next` hands the error on to the caller's logical-error callback.
    using LogicalErrorHandler =
        std::function<void(const std::shared_ptr<IDorroAPI>&, const std::function<void()>& next)>;
    using ErrorHandler = std::function<void(const std::shared_ptr<IDorroAPI>&, const SolvaneHttpException&)>;
    // Writes the call's "X-post-signature" for the body as it will be sent.
    using SignHandler = std::function<void(IDorroAPI&, std::span<const std::uint8_t>)>;
    using ProgressHandler = std::function<void(const std::shared_ptr<Engine::WebRequest>&)>;

    virtual ~IDorroAPI() = default;

    // The call's own request headers; the signature is written into them.
    virtual HeaderTable& RequestHeader() = 0;
    // The headers of the last answer, names in upper case as the platform reports them.
    virtual const HeaderTable& ResponseHeader() const = 0;

    virtual std::any& Tag() = 0;
    virtual const std::shared_ptr<Util::IRetryStrategy>& RetryStrategy() const = 0;
    virtual void SetRetryStrategy(std::shared_ptr<Util::IRetryStrategy> strategy) = 0;
    virtual const std::string& Url() const = 0;
    virtual const std::string& Method() const = 0;
    // Device local time of the first start; restarts keep it.
    virtual const std::optional<DateTime>& RequestStartTime() const = 0;
    virtual const DorroReqContainer<>& BaseRequestContainer() const = 0;
    // None before the first answer and after an answer that could not be read.
    virtual const DorroResContainer<>* BaseResponseContainer() const = 0;
    // The status of the last answer when it was 400 or higher, else 0.
    virtual std::int32_t HttpErrorStatusCode() const = 0;
    // The first error of the last answer that had errors.
    virtual const std::optional<DorroResError>& FirstResError() const = 0;
    // Not settled yet: sending, decoding, or waiting to poll, to retry or in the error queue.
    virtual bool Active() const = 0;
    // Whether a failure may be shown to the user; true for a new call.
    virtual bool EnableErrorUI() const = 0;
    virtual void SetEnableErrorUI(bool enable) = 0;

    // Sends the call and returns it as a routine that runs until the call has settled. Refused, with a
    // warning, while a transfer of the call is in flight.
    virtual Engine::Enumerator Start() = 0;
    // Keeps the call unsettled while something waits to send it again.
    virtual void MakeActive() = 0;
    // With force, starts the call again at once and answers true. Without, asks the retry strategy,
    // which may start it later; answers whether it will.
    virtual bool Retry(bool force) = 0;
    // Ends the call as cancelled: the transfer in flight is cancelled, the cancel handlers run.
    virtual void Cancel() = 0;
};

}  // namespace Solvane::Http
