#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/records/Record.h"
#include "network/account/IGameLibLoginEventHandler.h"
#include "network/account/LoginReq.h"
#include "network/account/LoginRes.h"
#include "network/wire/DorroResError.h"

namespace Solvane::GameLib::Login {

// A login: the payment and account service authorises the device and gives the account's xuid, then the
// game server logs the account in at "/api/login" and opens the session. Every outcome reaches the
// handler. A developer build on a machine marked as a developer VM prepares the account on the game
// server first ("/api/login/dev_prepare_user"); a release build never takes that path, whatever the
// device's preferences say.
//
// A login asked for within a second of the previous authorisation is dropped: the handler hears nothing,
// the drop action runs instead. Made with std::make_shared; the sequence lives on in its pending answers
// and keeps its handler until then. Main thread only.
class GameLibLoginSequence : public std::enable_shared_from_this<GameLibLoginSequence> {
public:
    // The service's codes the sequence tells apart.
    static constexpr std::int32_t InvalidSignature = 4;
    static constexpr std::int32_t InvalidUser = 14;
    static constexpr std::int32_t MigratedDevice = 20;
    static constexpr std::int32_t XuidRetryLimit = 3000;
    static constexpr std::int32_t PaymentUnderMaintenance = 10006;
    static constexpr const char* DevPrepareUserPath = "/api/login/dev_prepare_user";

    // Makes the account of a developer VM known to the game server.
    struct DevPrepareUserRequest {
        std::string uuid;
        std::uint32_t userId = 0;

        SOLVANE_RECORD(DevPrepareUserRequest, uuid, userId)
    };

    // A handler is required (std::invalid_argument).
    explicit GameLibLoginSequence(std::shared_ptr<IGameLibLoginEventHandler> handler);
    virtual ~GameLibLoginSequence() = default;

    void Login();
    // Runs in place of any outcome when the one-second guard drops a login.
    void SetOnDropped(std::function<void()> action) { onDropped = std::move(action); }
    // Forgets the device's authorisation and the session, as for a device without an account.
    static void ResetAuthorization();

protected:
    // Logs the account in at the game server with the request.
    virtual void postLogin(LoginReq request);
    // The server's answers: the session is taken over, or the failure reported. A refused login leaves
    // no session behind.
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
    void developerLogin();
    void onDevUserPrepared();

    std::function<void()> onDropped;
};

}  // namespace Solvane::GameLib::Login
