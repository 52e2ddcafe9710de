#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "network/account/IGameLibLoginEventHandler.h"

namespace Brevant::Core::Login {

// The game's answer to each outcome of a login: a failure ends in its dialog and then the title scene, a
// service failure in the standard error dialog with a retry of the whole login; success runs the login's
// completion. Every outcome but the two intermediate successes first lowers the login's busy count
// through ConnectStatus.
class GameLibLoginHandler : public Solvane::GameLib::Login::IGameLibLoginEventHandler {
public:
    using Action = std::function<void()>;

    GameLibLoginHandler(Action loginSuccess, Action loginRetry);

    const std::function<void(bool)>& ConnectStatus() const { return connectStatus; }
    void SetConnectStatus(std::function<void(bool)> status) { connectStatus = std::move(status); }

    void OnGameLibRestrationRequired(std::function<void()> confirmed) override;
    void OnGameLibRestorationSuccess() override;
    void OnGameLibRestorationFailure(std::int32_t code, const std::string& error) override;
    void OnGameLibServerMaintenance() override;
    void OnGameLibInvalidUser() override;
    void OnGameLibMigratedDevice() override;
    void OnGameLibLoginFailure(std::int32_t code, const std::string& message) override;
    void OnPaymentLoginSuccess() override;
    void OnDorroBannedUser() override;
    void OnLoginSuccess() override;
    void OnDorroLoginFailure(const Solvane::Http::DorroResError& error,
                             const std::optional<Solvane::GameLib::Login::LoginRes>& res) override;

private:
    void lowerBusyCount() const;
    // A close-only dialog with the text; closing it shows the title scene.
    static void showThenTitle(const std::string& text);
    static void switchToTitle();

    Action onSuccess;
    Action onRetry;
    std::function<void(bool)> connectStatus;
};

}  // namespace Brevant::Core::Login
