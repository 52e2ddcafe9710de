#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "network/DorroResError.h"
#include "network/IGameLibLoginEventHandler.h"
#include "network/LoginReq.h"
#include "network/LoginRes.h"

namespace Solvane::GameLib::Login {

// A login: the payment and account service authorises the device and gives the account's xuid, then the
// game server logs the account in and opens the session. Every outcome reaches the handler. The game
// server's half is postLogin's, which answers through onLoginSucceeded and onLoginLogicalError.
//
// A login asked for within a second of the previous authorisation is dropped without an outcome. Made
// with std::make_shared; the sequence lives on in its pending answers and keeps its handler until then.
// Main thread only.
class GameLibLoginSequence : public std::enable_shared_from_this<GameLibLoginSequence> {
public:
    // The service's codes the sequence tells apart.
    static constexpr std::int32_t InvalidSignature = 4;
    static constexpr std::int32_t InvalidUser = 14;
    static constexpr std::int32_t MigratedDevice = 20;
    static constexpr std::int32_t XuidRetryLimit = 3000;
    static constexpr std::int32_t PaymentUnderMaintenance = 10006;

    // A handler is required (std::invalid_argument).
    explicit GameLibLoginSequence(std::shared_ptr<IGameLibLoginEventHandler> handler);
    virtual ~GameLibLoginSequence() = default;

    void Login();
    // Forgets the device's authorisation and the session, as for a device without an account.
    static void ResetAuthorization();

protected:
    // Logs the account in at the game server with the request.
    virtual void postLogin(LoginReq request) = 0;
    // The server's answers: the session is taken over, or the failure reported.
    void onLoginSucceeded(const LoginRes& res);
    void onLoginLogicalError(const Http::DorroResError& error, const std::optional<LoginRes>& res);

    std::shared_ptr<IGameLibLoginEventHandler> handler;

private:
    void authorize();
    void onXuid(const std::string& xuid);
    void onXuidFailed(std::int32_t code);
    void askXuidWithRetries();
    void onError(std::int32_t code, const std::string& error);
    // An empty xuid logs in without one.
    void authorizeDorro(const std::string& xuid);
};

}  // namespace Solvane::GameLib::Login
