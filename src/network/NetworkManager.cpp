#include "network/NetworkManager.h"

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "foundation/LocalizeUtil.h"
#include "foundation/SingletonRegistry.h"
#include "foundation/SolvaneCoroutine.h"
#include "framework/ApplicationManager.h"
#include "framework/CoroutineManager.h"
#include "framework/ScreenTransitionManager.h"
#include "network/BrevantGlobalDefine.h"
#include "network/CdnManager.h"
#include "network/DorroUserInfo.h"
#include "network/EnvironmentDefine.h"
#include "network/PostUrlDefine.h"
#include "network/ServerTimeUpdator.h"
#include "network/VersionManager.h"
#include "platform/browser/SystemBrowser.h"
#include "storage/MasterDBManager.h"
#include "ui/LoadingSign.h"
#include "ui/UIDialogOk.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;
using Category = VersionManager::Category;
using Data::Service::PostUrlDefine;

// What belongs to the class rather than to its one instance; forgotten between two test worlds.
struct ClassState {
    Solvane::Http::Util::ServerTimeUpdator serverTimeUpdator;
    Solvane::Signals::Signal<> onLoginComplete;
    std::optional<Solvane::Http::DorroResError> lastError;
    ClassState() {
        Solvane::Common::SingletonRegistry::Track([this] {
            onLoginComplete = {};
            lastError.reset();
        });
    }
};

ClassState& classState() {
    static ClassState state;
    return state;
}

bool isNotifyVersionUp(const std::string& postUrl, Category category) {
    if (PostUrlDefine::IsIgnoreUrl(postUrl, {category})) {
        return false;
    }
    return VersionManager::Instance().IsVersionUp(category);
}

// The dialog never closes: each press of its close button opens the store page again.
void onRequestNewVersion() {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0017"), nullptr, [](const std::function<void()>&) {
        Platform::SystemBrowser::Get().OpenURL(LocalizeUtil::GetString("Url_Google"));
    });
}

void onAvailableNewVersion() {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0001"), [] {
        NetworkManager::Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

void onRequiredDownloadResources() {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0000"), [] {
        NetworkManager::Logout();
        MasterDBManager::Instance().IsReady = false;
        ScreenTransitionManager::ReturnTitleScene();
    });
}

bool serviceHasEnded() {
    Engine::Ref<ApplicationManager> application = ApplicationManager::Instance();
    return application && application->IsAppliStatusEnd;
}

Engine::Routine downloadByCdn(std::string url, NetworkManager::BodyCallback onSuccess,
                              NetworkManager::ProgressCallback onProgress,
                              NetworkManager::CancelAction onError) {
    if (!Config::EnvironmentDefine::IsPermitAkamai()) {
        NetworkManager::RequestDownload(std::move(url), std::move(onSuccess), std::move(onProgress),
                                        std::move(onError), nullptr);
        co_return;
    }
    auto built = std::make_shared<std::string>();
    Engine::RoutineHandle building = CdnManager::Instance()->BuildShortTimeTokenUrl(
        url, [built](const std::string& address) { *built = address; });
    if (building.IsRunning()) {
        co_yield building;
    }
    if (built->empty()) {
        ActionExtension::SafeCall(onError);
        co_return;
    }
    NetworkManager::RequestDownload(*built, std::move(onSuccess), std::move(onProgress), std::move(onError),
                                    nullptr);
}

}  // namespace

NetworkManager::NetworkManager() : connectionCount{{DisplayType::Connection, 0}, {DisplayType::Download, 0}} {
    Config::BrevantGlobalDefine::Initilize();
}

NetworkManager::CancelAction NetworkManager::cancelled(const std::string& address, CancelAction onCancel,
                                                      Fallback fallback) {
    return [address, onCancel = std::move(onCancel), fallback = std::move(fallback)] {
        SetConnectingStatus(false, address);
        if (onCancel) {
            onCancel();
        } else if (fallback && *fallback) {
            (*fallback)();
        }
    };
}

NetworkManager::WriteEnd NetworkManager::writeEnd(const std::string& address) {
    if (PostUrlDefine::IsUrlGetMaster(address)) {
        return [](std::function<void()> action) { action(); };
    }
    return [](std::function<void()> action) { Solvane::Common::SolvaneCoroutine::RunInMainThread(std::move(action)); };
}

std::string NetworkManager::begin(const std::string& path) {
    std::string address = Solvane::Http::DorroDataAPI::GetURL(path);
    SetConnectingStatus(true, address);
    return address;
}

void NetworkManager::SetConnectingStatus(bool display, const std::string& url) {
    NetworkManager& self = Instance();
    const DisplayType kind =
        PostUrlDefine::IsUrlGetMaster(url) ? DisplayType::Download : DisplayType::Connection;
    std::int32_t& count = self.connectionCount[kind];
    if (display) {
        ++count;
        self.isConnecting = true;
        UI::LoadingSign::SetEnable(true);
        return;
    }
    if (count <= 0) {
        return;
    }
    --count;
    self.isConnecting =
        self.connectionCount[DisplayType::Connection] + self.connectionCount[DisplayType::Download] > 0;
    UI::LoadingSign::SetEnable(IsConnecting());
}

void NetworkManager::SetDownloadingStatus(bool downloading) {
    Instance().isDownloading = downloading;
    UI::LoadingSign::SetEnable(IsConnecting());
}

bool NetworkManager::IsConnecting() {
    const NetworkManager& self = Instance();
    return self.isConnecting || self.isDownloading;
}

bool NetworkManager::IsLogin() {
    return Solvane::Http::DorroUserInfo::HasSessionId();
}

const std::optional<Solvane::Http::DorroResError>& NetworkManager::LastError() {
    return classState().lastError;
}

void NetworkManager::SetLastError(std::optional<Solvane::Http::DorroResError> error) {
    classState().lastError = std::move(error);
}

Solvane::Signals::Signal<>& NetworkManager::OnLoginComplete() {
    return classState().onLoginComplete;
}

void NetworkManager::Handle(const std::shared_ptr<Solvane::Http::IDorroAPI>& api) {
    classState().serverTimeUpdator.Handle(*api);
    classState().lastError.reset();
    VersionManager& versions = VersionManager::Instance();
    versions.HasFatalVersion(api->ResponseHeader());
    versions.UpdateServerVersion(api->ResponseHeader());
    if (!versions.IsVersionUp(Category::CLIENT)) {
        return;
    }
    if (api->Url().ends_with("/api/login")) {
        onRequestNewVersion();
        return;
    }
    onAvailableNewVersion();
}

void NetworkManager::onResponseReceived(const std::string& postUrl, const std::function<void()>& done) {
    if (serviceHasEnded()) {
        ActionExtension::SafeCall(done);
        return;
    }
    if (VersionManager::Instance().IsVersionUp(Category::CLIENT)) {
        return;
    }
    if (isNotifyVersionUp(postUrl, Category::MASTER) || isNotifyVersionUp(postUrl, Category::RESOURCE)) {
        onRequiredDownloadResources();
        return;
    }
    ActionExtension::SafeCall(done);
}

void NetworkManager::Logout() {
    Solvane::Http::DorroUserInfo::Reset();
    CdnManager::Instance()->CancelAllUndoneRequest();
}

void NetworkManager::RequestDownload(std::string url, BodyCallback onSuccess, ProgressCallback onProgress,
                                     CancelAction onError, CancelAction /*onRetry*/) {
    started(Http::HttpDownload::Request(std::move(url), downloaded(std::move(onSuccess)),
                                        downloading(std::move(onProgress)), [onError = std::move(onError)] {
                                            downloadEnded();
                                            ActionExtension::SafeCall(onError);
                                        }));
}

void NetworkManager::RequestDownload(std::string url, std::optional<Bytes> data, HeaderTable header,
                                     BodyCallback onSuccess, ProgressCallback onProgress,
                                     CancelAction onError, CancelAction /*onRetry*/) {
    started(Http::HttpDownload::Request(std::move(url), std::move(data), std::move(header),
                                        downloaded(std::move(onSuccess)), downloading(std::move(onProgress)),
                                        [onError = std::move(onError)] {
                                            SetDownloadingStatus(false);
                                            ActionExtension::SafeCall(onError);
                                        }));
}

Http::HttpDownload::RequestCallback NetworkManager::downloaded(BodyCallback onSuccess) {
    return [onSuccess = std::move(onSuccess)](const Http::HttpDownload::WebRequest& request) {
        downloadEnded();
        ActionExtension::SafeCall(onSuccess, request->Body());
    };
}

Http::HttpDownload::RequestCallback NetworkManager::downloading(ProgressCallback onProgress) {
    return [onProgress = std::move(onProgress)](const Http::HttpDownload::WebRequest& request) {
        ActionExtension::SafeCall(onProgress, request->Progress());
    };
}

void NetworkManager::started(const std::shared_ptr<Http::HttpDownload>& job) {
    if (job->IsConnecting()) {
        SetDownloadingStatus(true);
    }
}

// The finishing job still counts as running while its callbacks are told.
void NetworkManager::downloadEnded() {
    if (Http::HttpDownload::ConnectCount() <= 1) {
        SetDownloadingStatus(false);
    }
}

void NetworkManager::RequestDownloadByCdn(std::string url, BodyCallback onSuccess,
                                          ProgressCallback onProgress, CancelAction onError,
                                          CancelAction /*onRetry*/) {
    CoroutineManager::Coroutine(
        downloadByCdn(std::move(url), std::move(onSuccess), std::move(onProgress), std::move(onError)));
}

void NetworkManager::RequestLogin(std::function<void()> /*onSuccess*/, std::function<void()> onFailure,
                                  std::function<void(std::function<void()> onAgreed)> /*OnUpdateAgreement*/) {
    ActionExtension::SafeCall(onFailure);
}

void NetworkManager::NotifyLogout(std::function<void()> onEnd) {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0013"), [onEnd = std::move(onEnd)] {
        ActionExtension::SafeCall(onEnd);
        Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

}  // namespace Brevant::Core::Manager
