#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "network/api/IDorroAPIEventListener.h"
#include "network/wire/DorroResError.h"
#include "network/wrapper/ErrorHandler.h"

namespace Brevant::Core::Manager {

// The dialogs of a server call that could not end normally: the player retries every call parked in
// the error queue, or gives up, and then every parked call is cancelled and the player is logged out to
// the title. While that logout is under way (until its notice is closed) the calls not sent yet are
// given up, and a call that fails opens no dialog: it is given up as well; so is a call that was on the
// wire at the give-up and ends later, whose screen went with the logout. Main thread. Make it with
// std::make_shared: the dialogs keep it.
class NetworkErrorHandle : public Solvane::Http::IDorroAPIEventListener,
                           public std::enable_shared_from_this<NetworkErrorHandle> {
public:
    using Api = std::shared_ptr<Solvane::Http::IDorroAPI>;

    void OnRetry(const Api& api, std::int32_t attemptTimes) override;
    void OnRetryExpired(const Api& api) override;
    void OnNetworkError(const Api& api, const Solvane::Http::SolvaneHttpException& exception) override;
    void OnNonRecoverableError(const Api& api) override;
    void OnNonRecoverableError(const Api& api, const Solvane::Http::SolvaneHttpException& exception) override;
    void OnCancel(const Api& api) override;

    // Told of the first server error of every failed call (none for a transport failure).
    std::function<void(const std::optional<Solvane::Http::DorroResError>&)> OnError;
    // Raises (true) or lowers the busy count for the call's address.
    std::function<void(bool, const std::string&)> DisplayConnecting;

    bool IsLogout() const { return isLogout; }

private:
    void displayConnecting(bool display, const Api& api) const;
    // During a logout, or for a call sent in the session the last give-up ended: gives the failed call
    // up without a dialog.
    bool givenUpForLogout(const Api& api);
    bool sentInAbandonedSession(const Solvane::Http::IDorroAPI& api) const;
    void onError(const Api& api) const;
    // Retry or give up: the two answers every retry dialog offers.
    void retry(const Api& api) const;
    void giveUp(bool clearWhenNoticeCloses);
    void askAgainForResult(const Api& api);
    void actByOrder(const Api& api, Http::ErrorHandler::ClientOrder order);

    static std::string errorText(const Solvane::Http::IDorroAPI& api);
    static bool isGameResult(const std::string& url);

    // A give-up is under way; until the first one has run, cancels show nothing.
    bool isLogout = true;
    // From a give-up until its logout notice is closed.
    bool loggingOut = false;
    // The session the last give-up logged out of; none when it came before any login.
    std::optional<std::string> abandonedSession;
    Http::ErrorHandler errorHandler;
};

}  // namespace Brevant::Core::Manager
