#include "network/NetworkManager.h"

#include "foundation/ActionExtension.h"
#include "ui/LoadingSign.h"

namespace Brevant::Core::Manager {

bool NetworkManager::IsConnecting() {
    return Instance().isDownloading;
}

void NetworkManager::SetDownloadingStatus(bool downloading) {
    Instance().isDownloading = downloading;
    UI::LoadingSign::SetEnable(IsConnecting());
}

void NetworkManager::RequestLogin(std::function<void()> /*onSuccess*/, std::function<void()> onFailure,
                                  std::function<void(std::function<void()> onAgreed)> /*OnUpdateAgreement*/) {
    Extensions::ActionExtension::SafeCall(onFailure);
}

}  // namespace Brevant::Core::Manager
