/*
 * Carries a login through a chain of asynchronous answers: Login() hands over to authorize(), its
 * success asks for the xuid, and authorizeDorro() turns the xuid, or the lack of one, into a
 * request for postLogin(). Service errors end in onError(), game server refusals in
 * onLoginLogicalError(). LoginState is shared by all sequences and steers them by the time of the
 * last authorisation and by whether the device had no uuid when the login began, which decides if
 * a missing xuid is tolerated or asked for again.
 */
#include "network/account/GameLibLoginSequence.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Session.h"
#include "engine/core/WholeNumber.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/account/GameLibAccount.h"
#include "network/account/IGameLibLoginConfig.h"
#include "network/account/Initializer.h"
#include "network/account/LoginAPI.h"
#include "network/api/DorroDataAPI.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib::Login {
namespace {

using QuentaGameLib::Payment;

constexpr double kAuthorizeInterval = 1.0;

// Process-wide, as the service's authorisation is. The guard counts elapsed time, which a change of the
// device's clock cannot stretch.
struct LoginState {
    // Empty until the first authorisation, so the interval cannot hold back a first login.
    std::optional<double> lastAuthRequest;
    bool wasUserEmptyOnStartup = false;
};

LoginState& state() {
    return Engine::Session::Current().Get<LoginState>();
}

// Not a decimal number, or out of range, is 0.
template <class Number>
Number xuidNumber(const std::string& xuid) {
    return Engine::WholeNumber<Number>(xuid).value_or(0);
}

// The machine preference alone must not open the developer path: a release build gets no say from the
// device.
bool isDeveloperLogin() {
    // The build is tested first, so a release build does not even resolve the configuration.
    return Engine::Application::IsDebugBuild() &&
           Common::DefaultContainer::Resolve<IGameLibLoginConfig>()->IsDeveloperMachine();
}

// Only a non-empty session id counts; a successful answer without one takes the refusal path in
// postLogin().
bool opensSession(const std::optional<LoginRes>& res) {
    return res && res->sessionId && !res->sessionId->empty();
}

}  // namespace

GameLibLoginSequence::GameLibLoginSequence(std::shared_ptr<IGameLibLoginEventHandler> handler)
    : handler(std::move(handler)) {
    // Tests the member, as the parameter of the same name has been moved from and is null by now.
    if (!this->handler) {
        throw std::invalid_argument("a login needs a handler for its outcomes");
    }
}

void GameLibLoginSequence::Login() {
    Initializer::Initialize();
    // Read before authorize(), whose success takes getUUID() as the authorised account's uuid;
    // read later, a new device could not be told from a known one.
    state().wasUserEmptyOnStartup = Payment::getUUID().empty();
    if (Payment::isDeviceChanged()) {
        std::shared_ptr<GameLibLoginSequence> self = shared_from_this();
        handler->OnGameLibRestrationRequired([self] {
            Payment::updateUserToken(
                [self] {
                    self->handler->OnGameLibRestorationSuccess();
                    // Starts over from the top, so the changed-device test and the interval guard
                    // apply again.
                    self->Login();
                },
                [self](std::int32_t code, const std::string& error) {
                    self->handler->OnGameLibRestorationFailure(code, error);
                });
        });
        // Leaves lastAuthRequest alone, so waiting for the player's confirmation does not start
        // the interval.
        return;
    }
    const double now = Engine::MonotonicClock::Now();
    // With the last request at 10.0, a login at 10.4 is dropped and one at 11.0 goes through, as
    // 1.0 is not less than the interval. A dropped login does not move the stored time, so
    // repeated taps do not prolong the wait.
    if (state().lastAuthRequest && now - *state().lastAuthRequest < kAuthorizeInterval) {
        Brevant::Extensions::ActionExtension::SafeCall(onDropped);
        return;
    }
    state().lastAuthRequest = now;
    authorize();
}

void GameLibLoginSequence::ResetAuthorization() {
    Payment::resetAuthorization();
    Http::DorroUserInfo::Reset();
    // From here the device counts as new: an empty xuid is asked for again, and reaching the retry
    // limit is an error instead of a login without xuid.
    state().wasUserEmptyOnStartup = true;
}

void GameLibLoginSequence::onLoginSucceeded(const LoginRes& res) {
    Http::DorroUserInfo::SetUserId(res.userId);
    Http::DorroUserInfo::SetSessionId(res.sessionId);
    handler->OnLoginSuccess();
}

void GameLibLoginSequence::onLoginLogicalError(const Http::DorroResError& error,
                                               const std::optional<LoginRes>& res) {
    // Whatever session a refusal names, and whatever session came before it, is not one to go on with:
    // the player returns to the title and logs in anew.
    Http::DorroUserInfo::SetSessionId(std::nullopt);
    Http::DorroUserInfo::SetUserId(0);
    // A ban goes to OnDorroBannedUser alone, without the error. A failure that came without an
    // answer cannot show a ban and is reported as a plain failure.
    if (res && res->banType != Http::BanType::None) {
        handler->OnDorroBannedUser();
        return;
    }
    handler->OnDorroLoginFailure(error, res);
}

// The last step of the normal and the developer path alike; a subclass that replaces it can report
// through the two protected answer methods.
void GameLibLoginSequence::postLogin(LoginReq request) {
    std::shared_ptr<GameLibLoginSequence> self = shared_from_this();
    Solvane::Login::LoginAPI::Login<LoginReq, LoginRes>(
        std::move(request),
        [self](const std::optional<LoginRes>& res) {
            if (opensSession(res)) {
                self->onLoginSucceeded(*res);
            } else {
                self->onLoginLogicalError({"login", 0, "sessionId", "the login answer opened no session"},
                                          res);
            }
        },
        [self](const Http::DorroResError& error, const std::optional<LoginRes>& res) {
            self->onLoginLogicalError(error, res);
        },
        nullptr);
}

void GameLibLoginSequence::authorize() {
    std::shared_ptr<GameLibLoginSequence> self = shared_from_this();
    Payment::authorize(
        LoginReq::Create().ToJson(),
        [self] {
            // Stored before the xuid query, since developerLogin() reads it back for its request.
            Http::DorroUserInfo::SetUUID(Payment::getUUID());
            Payment::queryXuid([self](const std::string& xuid) { self->onXuid(xuid); },
                               [self](std::int32_t code, const std::string&) { self->onXuidFailed(code); });
            self->handler->OnPaymentLoginSuccess();
        },
        [self](std::int32_t code, const std::string& error) {
            if (code == InvalidSignature) {
                // Reset before the report, so the handler hears of the failure with the old
                // session already forgotten. onError() has no case of its own for this code and
                // calls OnGameLibLoginFailure.
                ResetAuthorization();
            }
            self->onError(code, error);
        });
}

// An xuid is used at once. An empty one is asked for again on a device that had no uuid at the
// start, while a known device logs in without it.
void GameLibLoginSequence::onXuid(const std::string& xuid) {
    if (!xuid.empty()) {
        authorizeDorro(xuid);
    } else if (state().wasUserEmptyOnStartup) {
        askXuidWithRetries();
    } else {
        authorizeDorro({});
    }
}

void GameLibLoginSequence::onXuidFailed(std::int32_t code) {
    // Code 3000 on a known device settles for a login without xuid; another code, or a device that
    // began without a uuid, leads to the retries.
    if (code == XuidRetryLimit && !state().wasUserEmptyOnStartup) {
        authorizeDorro({});
    } else {
        askXuidWithRetries();
    }
}

void GameLibLoginSequence::askXuidWithRetries() {
    std::shared_ptr<GameLibLoginSequence> self = shared_from_this();
    GameLibAccount::GetXuidWithRetry([self](const std::string& xuid) { self->authorizeDorro(xuid); },
                                     [self](std::int32_t code, const std::string& error) {
                                         if (code != XuidRetryLimit) {
                                             self->onError(code, error);
                                         } else if (!state().wasUserEmptyOnStartup) {
                                             self->authorizeDorro({});
                                         } else {
                                             // Without a uuid at the start there is no known
                                             // account to fall back on, so the authorisation is
                                             // dropped and the handler then hears
                                             // OnGameLibLoginFailure with code 3000.
                                             ResetAuthorization();
                                             self->onError(code, error);
                                         }
                                     });
}

void GameLibLoginSequence::onError(std::int32_t code, const std::string& error) {
    switch (code) {
        case InvalidUser:
            handler->OnGameLibInvalidUser();
            break;
        case MigratedDevice:
            handler->OnGameLibMigratedDevice();
            break;
        case PaymentUnderMaintenance:
            handler->OnGameLibServerMaintenance();
            break;
        default:
            handler->OnGameLibLoginFailure(code, error);
            break;
    }
}

void GameLibLoginSequence::authorizeDorro(const std::string& xuid) {
    if (isDeveloperLogin()) {
        // The xuid passed in is not used on this path; developerLogin() queries it again.
        developerLogin();
        return;
    }
    LoginReq req = LoginReq::Create();
    if (!xuid.empty()) {
        // A text that is no number, such as "abc", is sent as 0, while an empty xuid leaves the
        // field as Create() made it.
        req.xuid = xuidNumber<std::int32_t>(xuid);
    }
    postLogin(std::move(req));
}

void GameLibLoginSequence::developerLogin() {
    std::shared_ptr<GameLibLoginSequence> self = shared_from_this();
    Payment::queryXuid(
        [self](const std::string& xuid) {
            Http::DorroUserInfo::SetUserId(xuidNumber<std::uint32_t>(xuid));
            // Reads back the user id stored just above, so that line has to come first. A missing
            // uuid is sent as an empty string.
            DevPrepareUserRequest request{Http::DorroUserInfo::UUID().value_or(""),
                                          Http::DorroUserInfo::UserId()};
            Http::DorroDataAPI::Post<DevPrepareUserRequest, Http::DorroEmptyRes>(
                Http::DorroDataAPI::GetURL(DevPrepareUserPath), std::move(request),
                Http::PayloadHandlers<Http::DorroEmptyRes>{
                    .onSuccess =
                        [self](const std::optional<Http::DorroEmptyRes>&) { self->onDevUserPrepared(); },
                    .onLogicalError =
                        [self](const Http::DorroResError& error, const std::optional<Http::DorroEmptyRes>&) {
                            // There is no login answer yet, so this cannot be reported as a ban;
                            // the user id stored above is cleared again.
                            self->onLoginLogicalError(error, std::nullopt);
                        }});
        },
        [self](std::int32_t code, const std::string& error) { self->onError(code, error); });
}

void GameLibLoginSequence::onDevUserPrepared() {
    // No xuid is set here: the preparation has already given the server the uuid and user id.
    postLogin(LoginReq::Create());
}

}  // namespace Solvane::GameLib::Login
