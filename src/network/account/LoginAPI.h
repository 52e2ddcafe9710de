#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/signals/Signal.h"
#include "network/api/DorroDataAPI.h"
#include "network/wire/DorroResError.h"

namespace Solvane::Login {

// The client library's login to the game server: the login call itself and the event fired after
// every successful login, for the parts that follow the account (the crash reporter). Main thread.
class LoginAPI {
public:
    static constexpr const char* kPath = "/api/login";

    // Posts the login request to "/api/login" and returns the started call; the sequence around it
    // decides what a logical error means. A success is announced through OnLoggedIn after onSucceeded.
    template <class reqT, class resT>
    static Http::DorroDataAPI::Call<reqT, resT> Login(
        reqT req, Http::DorroDataAPI::PayloadCallback<resT> onSucceeded,
        Http::DorroDataAPI::PayloadErrorCallback<resT> onLogicalError, std::function<void()> onCancel) {
        Http::DorroDataAPI::PayloadCallback<resT> succeeded =
            [onSucceeded = std::move(onSucceeded)](const std::optional<resT>& res) {
                Brevant::Extensions::ActionExtension::SafeCall(onSucceeded, res);
                OnLoggedInAction();
            };
        return Http::DorroDataAPI::Post<reqT, resT>(
            Http::DorroDataAPI::GetURL(kPath), std::move(req),
            Http::PayloadHandlers<resT>{.onSuccess = std::move(succeeded),
                                        .onLogicalError = std::move(onLogicalError),
                                        .onCancel = std::move(onCancel)});
    }

    static Signals::Signal<>& OnLoggedIn();
    static void OnLoggedInAction();
};

}  // namespace Solvane::Login
