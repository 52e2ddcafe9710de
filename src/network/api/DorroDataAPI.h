#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/api/IDorroAPIFactory.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroResError.h"

namespace Solvane::Http {

// The entry to the game server's API. Every Post makes its call through the bound IDorroAPIFactory,
// attaches the callbacks, starts the call and returns it. Forms without a request record send nothing
// but one zero byte; forms without a response type expect DorroEmptyRes. A cancel action is attached
// only when given; every callback may be left unset. Main thread only.
//
// Callbacks are told apart by what they take, so give each lambda its parameter types.
class DorroDataAPI {
public:
    template <class reqT, class resT>
    using Call = std::shared_ptr<DorroMsgPackAPI<reqT, resT>>;
    // Receives the call itself.
    template <class reqT, class resT>
    using CallCallback = std::type_identity_t<typename DorroAPI<reqT, resT>::Callback>;
    // Receives the call's ResponseContainer.
    template <class resT>
    using ContainerCallback =
        std::type_identity_t<std::function<void(const std::shared_ptr<DorroResContainer<resT>>&)>>;
    // Receives the call's ResponsePayload.
    template <class resT>
    using PayloadCallback = std::type_identity_t<std::function<void(const std::optional<resT>&)>>;
    // Receives the call's FirstResError and ResponsePayload.
    template <class resT>
    using PayloadErrorCallback =
        std::type_identity_t<std::function<void(const DorroResError&, const std::optional<resT>&)>>;
    using CancelAction = std::function<void()>;
    using ErrorCallback = IDorroAPI::ErrorHandler;

    // The configured base address (IDorroConfig) joined with an API path such as "/api/login", with
    // exactly one "/" between them.
    static std::string GetURL(std::string_view path);

    // Callbacks taking the call, attached as they are.
    template <class reqT, class resT = DorroEmptyRes>
    static Call<reqT, resT> Post(std::string url, reqT req, CallCallback<reqT, resT> onSuccess,
                                 CallCallback<reqT, resT> onLogicalError, CancelAction onCancel = {}) {
        auto api = factory()->template Create<reqT, resT>(std::move(url), std::move(req));
        return start(api, std::move(onSuccess), std::move(onLogicalError), std::move(onCancel));
    }
    template <class resT>
    static Call<DorroEmptyReq, resT> Post(std::string url, CallCallback<DorroEmptyReq, resT> onSuccess,
                                          CallCallback<DorroEmptyReq, resT> onLogicalError,
                                          CancelAction onCancel = {}) {
        auto api = factory()->template Create<resT>(std::move(url));
        return start(api, std::move(onSuccess), std::move(onLogicalError), std::move(onCancel));
    }

    // Callbacks taking the response container.
    template <class reqT, class resT = DorroEmptyRes>
    static Call<reqT, resT> Post(std::string url, reqT req, ContainerCallback<resT> onSuccess,
                                 ContainerCallback<resT> onLogicalError, CancelAction onCancel = {}) {
        auto api = factory()->template Create<reqT, resT>(std::move(url), std::move(req));
        return startWithContainers(api, std::move(onSuccess), std::move(onLogicalError), std::move(onCancel));
    }
    // A given error callback takes the transfer failures in place of the factory's error handler.
    template <class resT>
    static Call<DorroEmptyReq, resT> Post(std::string url, ContainerCallback<resT> onSuccess,
                                          ContainerCallback<resT> onLogicalError, CancelAction onCancel = {},
                                          ErrorCallback onError = {}) {
        auto api = factory()->template Create<resT>(std::move(url));
        if (onError) {
            api->OnError = std::move(onError);
        }
        return startWithContainers(api, std::move(onSuccess), std::move(onLogicalError), std::move(onCancel));
    }

    // Callbacks taking the response payload (and the first error).
    template <class reqT, class resT = DorroEmptyRes>
    static Call<reqT, resT> Post(std::string url, reqT req, PayloadCallback<resT> onSuccess,
                                 PayloadErrorCallback<resT> onLogicalError, CancelAction onCancel = {}) {
        auto api = factory()->template Create<reqT, resT>(std::move(url), std::move(req));
        return startWithPayloads(api, std::move(onSuccess), std::move(onLogicalError), std::move(onCancel));
    }
    template <class resT>
    static Call<DorroEmptyReq, resT> Post(std::string url, PayloadCallback<resT> onSuccess,
                                          PayloadErrorCallback<resT> onLogicalError,
                                          CancelAction onCancel = {}) {
        auto api = factory()->template Create<resT>(std::move(url));
        return startWithPayloads(api, std::move(onSuccess), std::move(onLogicalError), std::move(onCancel));
    }

private:
    static std::shared_ptr<IDorroAPIFactory> factory() {
        return Common::DefaultContainer::Resolve<IDorroAPIFactory>();
    }

    template <class reqT, class resT>
    static void attachCancel(const Call<reqT, resT>& api, CancelAction onCancel) {
        if (onCancel) {
            api->OnCancel = [onCancel = std::move(onCancel)](const auto&) { onCancel(); };
        }
    }

    template <class reqT, class resT>
    static Call<reqT, resT> start(const Call<reqT, resT>& api, CallCallback<reqT, resT> onSuccess,
                                  CallCallback<reqT, resT> onLogicalError, CancelAction onCancel) {
        api->OnSuccess = std::move(onSuccess);
        api->OnLogicalError = std::move(onLogicalError);
        attachCancel(api, std::move(onCancel));
        api->Start();
        return api;
    }

    // The caller's logical-error callback is attached only when given, so that an answer with errors
    // then reaches the default handlers alone.
    template <class reqT, class resT>
    static Call<reqT, resT> startWithContainers(const Call<reqT, resT>& api,
                                                ContainerCallback<resT> onSuccess,
                                                ContainerCallback<resT> onLogicalError,
                                                CancelAction onCancel) {
        CallCallback<reqT, resT> logicalError;
        if (onLogicalError) {
            logicalError = [onLogicalError = std::move(onLogicalError)](const auto& call) {
                onLogicalError(call->ResponseContainer());
            };
        }
        auto success = [onSuccess = std::move(onSuccess)](const auto& call) {
            Brevant::Extensions::ActionExtension::SafeCall(onSuccess, call->ResponseContainer());
        };
        return start(api, std::move(success), std::move(logicalError), std::move(onCancel));
    }

    template <class reqT, class resT>
    static Call<reqT, resT> startWithPayloads(const Call<reqT, resT>& api, PayloadCallback<resT> onSuccess,
                                              PayloadErrorCallback<resT> onLogicalError,
                                              CancelAction onCancel) {
        CallCallback<reqT, resT> logicalError;
        if (onLogicalError) {
            logicalError = [onLogicalError = std::move(onLogicalError)](const auto& call) {
                onLogicalError(call->FirstResError().value_or(DorroResError{}), call->ResponsePayload());
            };
        }
        auto success = [onSuccess = std::move(onSuccess)](const auto& call) {
            Brevant::Extensions::ActionExtension::SafeCall(onSuccess, call->ResponsePayload());
        };
        return start(api, std::move(success), std::move(logicalError), std::move(onCancel));
    }
};

}  // namespace Solvane::Http
