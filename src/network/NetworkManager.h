#pragma once

#include <functional>

#include "framework/BaseSingleton.h"

namespace Brevant::Core::Manager {

// The game's single entry to the game server. So far it tells whether the client waits for the server
// and keeps the busy sign in step with that; requests and login arrive with the server connection.
class NetworkManager : public BaseSingleton<NetworkManager> {
public:
    // A file download is out; requests join it when they arrive.
    static bool IsConnecting();
    // A file download starts or ends; the busy sign shows exactly while IsConnecting holds.
    static void SetDownloadingStatus(bool downloading);

    // Logs the player in. The login sequence is not there yet, so the login cannot start: onFailure runs.
    static void RequestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                             std::function<void(std::function<void()> onAgreed)> OnUpdateAgreement);

private:
    friend class Solvane::Common::SolvaneSingleton<NetworkManager>;
    NetworkManager() = default;

    bool isDownloading = false;
};

}  // namespace Brevant::Core::Manager
