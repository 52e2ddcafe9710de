#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/web/WebRequest.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "foundation/time/DateTime.h"
#include "network/api/ExponentialDelayRetryStrategy.h"
#include "network/api/IDorroAPIOf.h"
#include "network/api/IDorroConfig.h"
#include "network/clock/ActionTime.h"
#include "network/http/Connection.h"
#include "network/http/WWWExt.h"
#include "network/wire/DorroReqContainer.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroUserInfo.h"

namespace Solvane::Http {

// One call of the game server's API: a request container made once, sent again unchanged by every
// restart (poll, automatic retry, resend from the error queue), and the answer handed to the default
// handlers and then to the caller's callbacks. A kind of call says how a send is encoded and an answer
// decoded.
//
// Every answer runs, in this order: the status is recorded, "X-ACTION-FINISHED" and "X-ACTION-TOKEN"
// are applied, the body is decoded, then the finish handler runs, then the error path or OnSuccess.
// As a routine the call runs until it has settled. Main thread only. Make calls through a factory; a
// call in flight is kept alive by its transfer, a waiting one by whatever will send it again.
template <class reqT, class resT>
class DorroAPI : public IDorroAPIOf<reqT, resT>,
                 public Engine::IEnumerator,
                 public std::enable_shared_from_this<DorroAPI<reqT, resT>> {
public:
    using HeaderTable = IDorroAPI::HeaderTable;
    using Typed = IDorroAPIOf<reqT, resT>;
    using Callback = std::function<void(const std::shared_ptr<Typed>&)>;

    Callback OnSuccess;
    Callback OnLogicalError;
    Callback OnCancel;
    IDorroAPI::FinishHandler DefaultFinishHandler;
    IDorroAPI::LogicalErrorHandler DefaultLogicalErrorHandler;
    IDorroAPI::ErrorHandler DefaultErrorHandler;
    IDorroAPI::CancelHandler DefaultCancelHandler;

    // The container is made here, from the session identity and the action clock as they are now.
    DorroAPI(std::string url, std::optional<reqT> payload, HeaderTable requestHeader, std::string method)
        : url_(std::move(url)),
          method_(std::move(method)),
          requestHeader_(std::move(requestHeader)),
          requestContainer_(createContainer(std::move(payload))),
          retryStrategy_(defaultRetryStrategy()) {}

    HeaderTable& RequestHeader() override { return requestHeader_; }
    const HeaderTable& ResponseHeader() const override { return responseHeader_; }
    std::any& Tag() override { return tag_; }
    const std::shared_ptr<Util::IRetryStrategy>& RetryStrategy() const override { return retryStrategy_; }
    void SetRetryStrategy(std::shared_ptr<Util::IRetryStrategy> strategy) override {
        retryStrategy_ = std::move(strategy);
    }
    const std::string& Url() const override { return url_; }
    const std::string& Method() const override { return method_; }
    const std::optional<DateTime>& RequestStartTime() const override { return requestStartTime_; }
    const DorroReqContainer<>& BaseRequestContainer() const override { return requestContainer_; }
    const DorroResContainer<>* BaseResponseContainer() const override { return responseContainer_.get(); }
    std::int32_t HttpErrorStatusCode() const override { return httpErrorStatusCode_; }
    const std::optional<DorroResError>& FirstResError() const override { return firstResError_; }
    bool Active() const override { return active_; }
    bool EnableErrorUI() const override { return enableErrorUI_; }
    void SetEnableErrorUI(bool enable) override { enableErrorUI_ = enable; }

    const DorroReqContainer<reqT>& RequestContainer() const override { return requestContainer_; }
    const std::optional<reqT>& RequestPayload() const override { return requestContainer_.payload; }
    const std::shared_ptr<DorroResContainer<resT>>& ResponseContainer() const override {
        return responseContainer_;
    }
    const std::optional<resT>& ResponsePayload() const override {
        static const std::optional<resT> none;
        return payloadSource_ ? payloadSource_->payload : none;
    }

    // The transfer of the current send; none before the first and once it has closed.
    std::shared_ptr<Connection> CurrentConnection() const { return connection_.lock(); }
    bool IsRequesting() const { return requesting_; }

    Engine::Enumerator Start() override {
        auto self = this->shared_from_this();
        if (requesting_) {
            Engine::Log::Warning("[http] cannot DorroAPI.Start(); previous request is in progress");
            return self;
        }
        if (!requestStartTime_) {
            requestStartTime_ = DateTime::Now();
        }
        responseContainer_.reset();
        firstResError_.reset();
        httpErrorStatusCode_ = 0;
        active_ = true;
        requesting_ = true;
        cancelled_ = false;
        connection_.reset();
        const std::uint64_t send = ++send_;
        createConnection(send, [self, send](const std::shared_ptr<Connection>& connection) {
            if (send != self->send_) {
                return;  // cancelled before the transfer could start
            }
            self->connection_ = connection;
            connection->Start();
        });
        return self;
    }

    void MakeActive() override { active_ = true; }

    bool Retry(bool force) override {
        if (force) {
            Start();
            return true;
        }
        if (!retryStrategy_) {
            return false;
        }
        // A call cancelled while it waited for its retry stays cancelled.
        return retryStrategy_->MakeChance([self = this->shared_from_this()] {
            if (self->active_ && !self->requesting_) {
                self->Start();
            }
        });
    }

    void Cancel() override {
        if (requesting_) {
            if (auto connection = connection_.lock()) {
                connection->Cancel();  // its cancel handler ends the call
                return;
            }
        }
        onCancel();
    }

    bool MoveNext() override { return requesting_ || active_; }
    const std::any& Current() const override {
        current_ = connection_.lock();
        return current_;
    }
    void Reset() override {}

protected:
    using ConnectionReady = std::function<void(const std::shared_ptr<Connection>&)>;
    using Decoded =
        std::function<void(std::shared_ptr<DorroResContainer<resT>>, std::optional<SolvaneHttpException>)>;

    // Makes the connection of send number `send` and hands it to `ready`, now or later.
    virtual void createConnection(std::uint64_t send, ConnectionReady ready) = 0;
    // Reads the answer's body and hands the container, or the failure, to `next` on the main thread.
    virtual void decodeResponse(const std::shared_ptr<Engine::WebRequest>& request, Decoded next) = 0;

    // A finished transfer (the request is set): the answer's headers first, then its body.
    virtual void onFinish(std::uint64_t send, const std::shared_ptr<Engine::WebRequest>& request) {
        if (send != send_) {
            return;
        }
        requesting_ = false;
        responseHeader_ = request->ResponseHeaders();
        if (const std::int32_t status = Util::WWWExt::ErrorStatusCode(*request); status > 399) {
            httpErrorStatusCode_ = status;
        }
        if (responseHeader_.count("X-ACTION-FINISHED") != 0) {
            Util::ActionTime::Update();
        }
        if (auto token = responseHeader_.find("X-ACTION-TOKEN"); token != responseHeader_.end()) {
            DorroUserInfo::SetActionToken(token->second);
        }
        decodeResponse(request, [self = this->shared_from_this(), send](auto container, auto failure) {
            self->onDecodedResponse(send, std::move(container), std::move(failure));
        });
    }

    virtual void onCancel() {
        // A call is ended by its first cancel; a later one (a logout cancels both the calls it gives up
        // and those of the abandoned error queue, which may be the same) is not heard again.
        if (cancelled_) {
            return;
        }
        cancelled_ = true;
        requesting_ = false;
        active_ = false;
        ++send_;  // whatever of an earlier send is still under way is dropped
        auto self = this->shared_from_this();
        Brevant::Extensions::ActionExtension::SafeCall(DefaultCancelHandler, self);
        Brevant::Extensions::ActionExtension::SafeCall(OnCancel, self);
    }

    bool isCurrentSend(std::uint64_t send) const { return send == send_; }
    // The transfer of the current send is over without an answer to read.
    void endTransfer() { requesting_ = false; }

private:
    static DorroReqContainer<reqT> createContainer(std::optional<reqT> payload) {
        DorroReqContainer<reqT> container;
        container.payload = std::move(payload);
        return container;
    }

    static std::shared_ptr<Util::IRetryStrategy> defaultRetryStrategy() {
        const auto config = Common::DefaultContainer::Resolve<IDorroConfig>();
        return std::make_shared<Util::ExponentialDelayRetryStrategy>(config->GetMaxRetryCount(),
                                                                     config->GetMaxRetryDelay());
    }

    void onDecodedResponse(std::uint64_t send, std::shared_ptr<DorroResContainer<resT>> container,
                           std::optional<SolvaneHttpException> failure) {
        if (send != send_) {
            return;  // the call was cancelled or started again while this answer was read
        }
        active_ = false;
        responseContainer_ = container;
        if (container) {
            payloadSource_ = container;
        }
        // Runs from the main-thread queue, which would swallow what a handler throws without a word.
        try {
            dispatchActions(failure);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }

    void dispatchActions(const std::optional<SolvaneHttpException>& failure) {
        using Brevant::Extensions::ActionExtension;
        auto self = this->shared_from_this();
        if (failure) {
            ActionExtension::SafeCall(DefaultErrorHandler, self, *failure);
            return;
        }
        ActionExtension::SafeCall(DefaultFinishHandler, self);
        if (responseContainer_->HasError()) {
            firstResError_ = responseContainer_->errors.front();
            auto next = [self] {
                Brevant::Extensions::ActionExtension::SafeCall(self->OnLogicalError, self);
            };
            if (DefaultLogicalErrorHandler) {
                DefaultLogicalErrorHandler(self, next);
            } else {
                next();
            }
            return;
        }
        ActionExtension::SafeCall(OnSuccess, self);
    }

    std::any tag_;
    std::string url_;
    std::string method_;
    HeaderTable requestHeader_;
    DorroReqContainer<reqT> requestContainer_;
    std::shared_ptr<Util::IRetryStrategy> retryStrategy_;
    std::optional<DateTime> requestStartTime_;
    HeaderTable responseHeader_;
    std::int32_t httpErrorStatusCode_ = 0;
    std::shared_ptr<DorroResContainer<resT>> responseContainer_;
    std::shared_ptr<DorroResContainer<resT>> payloadSource_;  // the last container that was read
    std::optional<DorroResError> firstResError_;
    std::weak_ptr<Connection> connection_;
    bool active_ = false;
    bool enableErrorUI_ = true;
    bool requesting_ = false;
    bool cancelled_ = false;  // since the last start
    // Counts sends and cancels, so that the outcome of a send that was superseded is dropped.
    std::uint64_t send_ = 0;
    mutable std::any current_;
};

}  // namespace Solvane::Http
