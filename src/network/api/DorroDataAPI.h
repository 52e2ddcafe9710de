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
#include "network/api/PostHandlers.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroResError.h"

namespace Solvane::Http {

// The entry to the game server's API. Every Post makes its call through the bound IDorroAPIFactory,
// attaches the handlers, starts the call and returns it. Forms without a request record send nothing
// but one zero byte; forms without a response type expect DorroEmptyRes. A cancel action is attached
// only when given. Main thread only.
class DorroDataAPI {
public:
    template <class reqT, class resT>
    using Call = std::shared_ptr<DorroMsgPackAPI<reqT, resT>>;
    template <class resT>
    using ContainerCallback = typename ContainerHandlers<resT>::Callback;
    template <class resT>
    using PayloadCallback = decltype(PayloadHandlers<resT>::onSuccess);
    template <class resT>
    using PayloadErrorCallback = decltype(PayloadHandlers<resT>::onLogicalError);
    using CancelAction = std::function<void()>;

    // The configured base address (IDorroConfig) joined with an API path such as "/api/login", with
    // exactly one "/" between them.
    static std::string GetURL(std::string_view path);

    // Handlers taking the call, attached as they are.
    template <class reqT, class resT = DorroEmptyRes>
    static Call<reqT, resT> Post(std::string url, reqT req, CallHandlers<reqT, resT> handlers) {
        return start(factory()->template Create<reqT, resT>(std::move(url), std::move(req)),
                     std::move(handlers));
    }
    template <class resT>
    static Call<DorroEmptyReq, resT> Post(std::string url, CallHandlers<DorroEmptyReq, resT> handlers) {
        return start(factory()->template Create<resT>(std::move(url)), std::move(handlers));
    }

    // Handlers taking the response container.
    template <class reqT, class resT = DorroEmptyRes>
    static Call<reqT, resT> Post(std::string url, reqT req, ContainerHandlers<resT> handlers) {
        return startWithContainers(factory()->template Create<reqT, resT>(std::move(url), std::move(req)),
                                   std::move(handlers));
    }
    template <class resT>
    static Call<DorroEmptyReq, resT> Post(std::string url, ContainerHandlers<resT> handlers) {
        return startWithContainers(factory()->template Create<resT>(std::move(url)), std::move(handlers));
    }

    // Handlers taking the response payload (and the first error).
    template <class reqT, class resT = DorroEmptyRes>
    static Call<reqT, resT> Post(std::string url, reqT req, PayloadHandlers<resT> handlers) {
        return startWithPayloads(factory()->template Create<reqT, resT>(std::move(url), std::move(req)),
                                 std::move(handlers));
    }
    template <class resT>
    static Call<DorroEmptyReq, resT> Post(std::string url, PayloadHandlers<resT> handlers) {
        return startWithPayloads(factory()->template Create<resT>(std::move(url)), std::move(handlers));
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
    static Call<reqT, resT> start(const Call<reqT, resT>& api, CallHandlers<reqT, resT> handlers) {
        api->OnSuccess = std::move(handlers.onSuccess);
        api->OnLogicalError = std::move(handlers.onLogicalError);
        attachCancel(api, std::move(handlers.onCancel));
        api->Start();
        return api;
    }

    // The caller's logical-error handler is attached only when given, so that an answer with errors
    // then reaches the default handlers alone.
    template <class reqT, class resT>
    static Call<reqT, resT> startWithContainers(const Call<reqT, resT>& api,
                                                ContainerHandlers<resT> handlers) {
        if (handlers.onError) {
            api->OnError = std::move(handlers.onError);
        }
        CallHandlers<reqT, resT> attached{.onCancel = std::move(handlers.onCancel)};
        if (handlers.onLogicalError) {
            attached.onLogicalError = [onLogicalError = std::move(handlers.onLogicalError)](
                                          const auto& call) { onLogicalError(call->ResponseContainer()); };
        }
        attached.onSuccess = [onSuccess = std::move(handlers.onSuccess)](const auto& call) {
            Brevant::Extensions::ActionExtension::SafeCall(onSuccess, call->ResponseContainer());
        };
        return start(api, std::move(attached));
    }

    template <class reqT, class resT>
    static Call<reqT, resT> startWithPayloads(const Call<reqT, resT>& api, PayloadHandlers<resT> handlers) {
        CallHandlers<reqT, resT> attached{.onCancel = std::move(handlers.onCancel)};
        if (handlers.onLogicalError) {
            attached.onLogicalError = [onLogicalError =
                                           std::move(handlers.onLogicalError)](const auto& call) {
                onLogicalError(call->FirstResError().value_or(DorroResError{}), call->ResponsePayload());
            };
        }
        attached.onSuccess = [onSuccess = std::move(handlers.onSuccess)](const auto& call) {
            Brevant::Extensions::ActionExtension::SafeCall(onSuccess, call->ResponsePayload());
        };
        return start(api, std::move(attached));
    }
};

}  // namespace Solvane::Http
