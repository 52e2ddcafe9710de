/*
 * Answers the outcomes that a login sequence reports. Most failures go through showThenTitle,
 * which opens a notice and leaves for the title scene when it closes; a service failure is handed
 * to the shared error handler instead. The busy count is reached only through connectStatus, which
 * is set after construction, so it has to be set before the sequence starts to report.
 */
#include "network/wrapper/GameLibLoginHandler.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "foundation/text/T.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/account/IGameLibErrorHandler.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Core::Login {
namespace {

using Extensions::ActionExtension;
using Solvane::Localize::T;

}  // namespace

// loginRetry is used by OnGameLibLoginFailure alone; the other failures leave the player to start
// again from the title.
GameLibLoginHandler::GameLibLoginHandler(Action loginSuccess, Action loginRetry)
    : onSuccess(std::move(loginSuccess)), onRetry(std::move(loginRetry)) {}

void GameLibLoginHandler::OnGameLibRestrationRequired(std::function<void()> confirmed) {
    lowerBusyCount();
    Debug::Log("onDeviceChangedUser");
    ActionExtension::SafeCall(confirmed);
}

// An intermediate step: the login is still running, so the busy count stays up.
void GameLibLoginHandler::OnGameLibRestorationSuccess() {
    Debug::Log("OnGameLibRestorationSuccess");
}

// Code and error text are dropped; the player sees a fixed message.
void GameLibLoginHandler::OnGameLibRestorationFailure(std::int32_t /*code*/, const std::string& /*error*/) {
    lowerBusyCount();
    Debug::Log("token再生成処理に失敗したためトップに戻して再度処理をしていただくなど");
    showThenTitle(T::Get()->GetString("Login_0000"));
}

void GameLibLoginHandler::OnGameLibServerMaintenance() {
    lowerBusyCount();
    Debug::Log("gamelibのpaymentサーバーがメンテ中");
    showThenTitle(T::Get()->GetString("Login_0001"));
}

void GameLibLoginHandler::OnGameLibInvalidUser() {
    lowerBusyCount();
    Debug::Log("OnGameLibInvalidUser");
    showThenTitle(T::Get()->GetString("Login_0004"));
}

void GameLibLoginHandler::OnGameLibMigratedDevice() {
    lowerBusyCount();
    showThenTitle(T::Get()->GetString("Login_0007"));
}

void GameLibLoginHandler::OnGameLibLoginFailure(std::int32_t code, const std::string& /*message*/) {
    lowerBusyCount();
    // The title switch is passed as the end action and the whole login as the retry. With a retry
    // present, a warning asks the player, and only an Info level, or a warning without a retry,
    // goes straight to the title.
    Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()->OnFailure(
        code, switchToTitle, onRetry);
}

void GameLibLoginHandler::OnPaymentLoginSuccess() {
    Debug::Log("OnPaymentLoginSuccess");
}

void GameLibLoginHandler::OnDorroBannedUser() {
    lowerBusyCount();
    Debug::Log("OnDorroBannedUser");
    showThenTitle(T::Get()->GetString("Login_0002"));
}

void GameLibLoginHandler::OnLoginSuccess() {
    // Lowered before onSuccess, so the completion starts with the login's count already given
    // back.
    lowerBusyCount();
    Debug::Log("onLoginSuccess");
    ActionExtension::SafeCall(onSuccess);
}

void GameLibLoginHandler::OnDorroLoginFailure(
    const Solvane::Http::DorroResError& error,
    const std::optional<Solvane::GameLib::Login::LoginRes>& /*res*/) {
    lowerBusyCount();
    Debug::Log(error.reason);
    // Both the code and the server's reason are placed in the message; the login result is
    // ignored.
    showThenTitle(T::Get()->GetString("Login_0003", error.code, error.reason));
}

void GameLibLoginHandler::lowerBusyCount() const {
    ActionExtension::SafeCall(connectStatus, false);
}

void GameLibLoginHandler::showThenTitle(const std::string& text) {
    UI::UIDialogOk::Open(text, switchToTitle);
}

void GameLibLoginHandler::switchToTitle() {
    Manager::ScreenTransitionManager::SwitchStart(Manager::ScreenTransitionManager::SceneLevel::Title, 0);
}

}  // namespace Brevant::Core::Login
