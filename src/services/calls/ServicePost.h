#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/RequestExtension.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroResError.h"
#include "services/AppReqWithExecTime.h"

namespace Brevant::Data::Service {

// What the services share in posting: the callers' callbacks in the response form, the moment stamp
// and the stored social-network token pair. Every callback may be left unset.
class ServicePost {
public:
    using NetworkManager = Core::Manager::NetworkManager;
    template <class Response>
    using OnSuccess = NetworkManager::PayloadCallback<Response>;
    template <class Response>
    using OnError = NetworkManager::PayloadErrorCallback<Response>;
    using OnCancel = NetworkManager::CancelAction;

    // The response form without a cancel: the answer goes to onSuccess, or with a logical error to
    // onError, as the request wrapper delivers it.
    template <class Response>
    static NetworkManager::PayloadHandlers<Response> Answer(OnSuccess<Response> onSuccess,
                                                            OnError<Response> onError) {
        return {.onSuccess = std::move(onSuccess), .onLogicalError = std::move(onError)};
    }

    // As Answer, and a call the player gives up in the retry dialog ends in onCancel.
    template <class Response>
    static NetworkManager::PayloadHandlers<Response> Answer(OnSuccess<Response> onSuccess,
                                                            OnError<Response> onError, OnCancel onCancel) {
        return {.onSuccess = std::move(onSuccess),
                .onLogicalError = std::move(onError),
                .onCancel = std::move(onCancel)};
    }

    // As Answer, and a call the player gives up in the retry dialog ends in onError with an empty error
    // (no domain, code 0) and no answer, for the callers that hear a give-up as a failure.
    template <class Response>
    static NetworkManager::PayloadHandlers<Response> AnswerOrGivenUp(OnSuccess<Response> onSuccess,
                                                                     OnError<Response> onError) {
        auto givenUp = [onError] {
            Extensions::ActionExtension::SafeCall(onError, Solvane::Http::DorroResError{},
                                                  std::optional<Response>{});
        };
        return Answer<Response>(std::move(onSuccess), std::move(onError), std::move(givenUp));
    }

    // The caller's onSuccess, after change has applied an answer that came to the player's model, so
    // that a screen refreshing inside onSuccess already sees it.
    template <class Response, class Change>
    static OnSuccess<Response> AfterChange(OnSuccess<Response> onSuccess, Change change) {
        return [onSuccess = std::move(onSuccess),
                change = std::move(change)](const std::optional<Response>& answer) {
            if (answer) {
                change(*answer);
            }
            Extensions::ActionExtension::SafeCall(onSuccess, answer);
        };
    }

    // The container form's handlers of a call whose caller hears only how it ended: the payload to
    // onSuccess, a logical error (or a cancel after one) to onError, without the error.
    template <class Response>
    static NetworkManager::ContainerHandlers<Response> PayloadOrError(
        std::function<void(const std::optional<Response>&)> onSuccess, std::function<void()> onError) {
        using Container = std::shared_ptr<Solvane::Http::DorroResContainer<Response>>;
        return {.onSuccess =
                    [onSuccess = std::move(onSuccess)](const Container& container) {
                        Extensions::ActionExtension::SafeCall(onSuccess, container->payload);
                    },
                .onLogicalError = [onError = std::move(onError)](
                                      const Container&) { Extensions::ActionExtension::SafeCall(onError); }};
    }

    // The container form's handlers of a call whose caller hears the payload on success, and the first
    // error of the answer (none when it carries none) with the payload otherwise.
    template <class Response>
    using OnContainerError = std::function<void(const std::optional<Solvane::Http::DorroResError>&,
                                                const std::optional<Response>&)>;
    template <class Response>
    static NetworkManager::ContainerHandlers<Response> PayloadOrFirstError(
        std::function<void(const std::optional<Response>&)> onSuccess, OnContainerError<Response> onError) {
        using Container = std::shared_ptr<Solvane::Http::DorroResContainer<Response>>;
        return {.onSuccess =
                    [onSuccess = std::move(onSuccess)](const Container& container) {
                        Extensions::ActionExtension::SafeCall(onSuccess, container->payload);
                    },
                .onLogicalError =
                    [onError = std::move(onError)](const Container& container) {
                        std::optional<Solvane::Http::DorroResError> first;
                        if (!container->errors.empty()) {
                            first = container->errors.front();
                        }
                        Extensions::ActionExtension::SafeCall(onError, first, container->payload);
                    }};
    }

    // The caller's onSuccess behind a step that applies the answer to the player's model. An answer the
    // step refuses (none at all, or one lacking a part the model is built from) reaches onError with the
    // client's error instead, so that a caller never takes an unapplied answer for a success.
    template <class Response>
    static OnSuccess<Response> Applied(std::function<bool(const Response&)> apply, std::string reason,
                                       OnSuccess<Response> onSuccess, OnError<Response> onError) {
        return [apply = std::move(apply), reason = std::move(reason), onSuccess = std::move(onSuccess),
                onError = std::move(onError)](const std::optional<Response>& response) {
            if (response && apply(*response)) {
                Extensions::ActionExtension::SafeCall(onSuccess, response);
            } else {
                Extensions::ActionExtension::SafeCall(onError, ClientError(reason), response);
            }
        };
    }

    // The error handed to a caller's onError when the answer came without a part the call needs, or
    // when the call was cancelled: the client's own, so that no server code is taken for it.
    static Solvane::Http::DorroResError ClientError(std::string reason) {
        return NetworkManager::ClientError(std::move(reason));
    }
    static constexpr std::int32_t ClientErrorCode = NetworkManager::ClientErrorCode;

    // The request with the server time of this moment as its executeTime; called just before posting.
    template <class Request>
    static Request Stamped(Request request) {
        return *Extensions::TypeMap::RequestExtension::SetToken(
            std::make_shared<Request>(std::move(request)));
    }

    // The request as it goes out, made just before posting: the stored social-network token pair and
    // the master version held go into the fields named accessToken, accessTokenSecret and clientVersion
    // where the record declares them, and a request that carries its execution time is stamped now.
    template <class Request>
    static Request Prepared(Request request) {
        if constexpr (requires { request.accessToken; }) {
            request.accessToken = StoredToken();
        }
        if constexpr (requires { request.accessTokenSecret; }) {
            request.accessTokenSecret = StoredTokenSecret();
        }
        if constexpr (requires { request.clientVersion; }) {
            request.clientVersion = MasterVersion();
        }
        if constexpr (std::is_base_of_v<TypeMap::AppReqWithExecTime, Request>) {
            return Stamped(std::move(request));
        } else {
            return request;
        }
    }

    // The stored social-network token and secret; unset while no account is linked, so that the
    // server hears nothing rather than an empty pair.
    static std::optional<std::string> StoredToken();
    static std::optional<std::string> StoredTokenSecret();
    // The linked account's social-network user id; empty while none is linked.
    static std::string StoredUserId();
    // The master data version held, "0.0.0.0" when none is.
    static std::string MasterVersion();
};

}  // namespace Brevant::Data::Service
