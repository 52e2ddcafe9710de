/*
 * Passes each request of the content download code on to a static function of the network manager,
 * the address configuration, the dialog or the screen transition. The class holds no state of its
 * own, and callbacks are moved through, so their outcome goes straight to whoever asked.
 */
#include "network/wrapper/ResourceDownloadHost.h"

#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "network/config/BrevantGlobalDefine.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Core::Manager {

std::string ResourceDownloadHost::GetResourceUrl(Config::ResourceType type) {
    return Config::BrevantGlobalDefine::GetResourceUrl(type);
}

void ResourceDownloadHost::RequestDownloadByCdn(std::string url, BodyCallback onSuccess,
                                                ProgressCallback onProgress, Action onError, Action onRetry) {
    NetworkManager::RequestDownloadByCdn(std::move(url), std::move(onSuccess), std::move(onProgress),
                                         std::move(onError), std::move(onRetry));
}

// The target as second argument selects the overload of RequestDownloadByCdn that takes one.
// Unlike the download above, this one has no retry action to pass.
void ResourceDownloadHost::RequestDownloadToFileByCdn(std::string url, Http::DownloadTarget target,
                                                      BodyCallback onSuccess, ProgressCallback onProgress,
                                                      Action onError) {
    NetworkManager::RequestDownloadByCdn(std::move(url), std::move(target), std::move(onSuccess),
                                         std::move(onProgress), std::move(onError));
}

void ResourceDownloadHost::OpenOkDialog(std::string message, Action onOk) {
    UI::UIDialogOk::Open(std::move(message), std::move(onOk));
}

void ResourceDownloadHost::LogoutToTitle() {
    // Logging out comes first, so the return to the title is asked for only after the logout call
    // has run.
    NetworkManager::Logout();
    ScreenTransitionManager::ReturnTitleScene();
}

}  // namespace Brevant::Core::Manager
