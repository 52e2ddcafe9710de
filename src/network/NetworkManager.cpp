#include "network/NetworkManager.h"

#include "foundation/ActionExtension.h"
#include "foundation/LocalizeUtil.h"
#include "framework/ScreenTransitionManager.h"
#include "network/DorroUserInfo.h"
#include "ui/LoadingSign.h"
#include "ui/UIDialogOk.h"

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

void NetworkManager::NotifyLogout(std::function<void()> onEnd) {
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString("Network_0013"), [onEnd = std::move(onEnd)] {
        Extensions::ActionExtension::SafeCall(onEnd);
        Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

void NetworkManager::Logout() {
    Solvane::Http::DorroUserInfo::Reset();
}

}  // namespace Brevant::Core::Manager
