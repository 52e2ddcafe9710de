#pragma once

#include <functional>

#include "framework/BaseSingleton.h"

namespace Brevant::Core::Manager {

// The game's single entry to the game server. So far it tells whether the client waits for the server,
// keeps the busy sign in step with that, and logs the player out; requests and login arrive with the
// server connection.
class NetworkManager : public BaseSingleton<NetworkManager> {
public:
    // A file download is out; requests join it when they arrive.
    static bool IsConnecting();
    // A file download starts or ends; the busy sign shows exactly while IsConnecting holds.
    static void SetDownloadingStatus(bool downloading);

    // Logs the player in. The login sequence is not there yet, so the login cannot start: onFailure runs.
    static void RequestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                             std::function<void(std::function<void()> onAgreed)> OnUpdateAgreement);

    // The logout notice: closing it runs onEnd, logs out and returns to the title scene.
    static void NotifyLogout(std::function<void()> onEnd);
    // Local logout: the session identity is forgotten; no server call is made.
    static void Logout();

private:
    friend class Solvane::Common::SolvaneSingleton<NetworkManager>;
    NetworkManager() = default;

    bool isDownloading = false;
};

}  // namespace Brevant::Core::Manager
