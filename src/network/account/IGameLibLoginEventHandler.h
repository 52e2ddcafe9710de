#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "network/account/LoginRes.h"
#include "network/wire/DorroResError.h"

namespace Solvane::GameLib::Login {

// The outcomes of a login, as the game hears them from GameLibLoginSequence: first from the payment and
// account service, then from the game server.
class IGameLibLoginEventHandler {
public:
    virtual ~IGameLibLoginEventHandler() = default;

    // The device has changed: calling `confirmed` renews the account's token and logs in again.
    virtual void OnGameLibRestrationRequired(std::function<void()> confirmed) = 0;
    virtual void OnGameLibRestorationSuccess() = 0;
    virtual void OnGameLibRestorationFailure(std::int32_t code, const std::string& error) = 0;
    virtual void OnGameLibServerMaintenance() = 0;
    virtual void OnGameLibInvalidUser() = 0;
    virtual void OnGameLibMigratedDevice() = 0;
    virtual void OnGameLibLoginFailure(std::int32_t code, const std::string& message) = 0;
    virtual void OnPaymentLoginSuccess() = 0;
    virtual void OnDorroBannedUser() = 0;
    virtual void OnLoginSuccess() = 0;
    // res: the server's answer, when the failure came with one.
    virtual void OnDorroLoginFailure(const Http::DorroResError& error,
                                     const std::optional<LoginRes>& res) = 0;
};

}  // namespace Solvane::GameLib::Login
