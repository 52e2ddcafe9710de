#include "network/NetworkManager.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "engine/core/Session.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/base/CoroutineManager.h"
#include "network/VersionManager.h"
#include "network/account/GameLibLoginSequence.h"
#include "network/api/ServerTimeUpdator.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/config/EnvironmentDefine.h"
#include "network/wire/DorroUserInfo.h"
#include "network/wrapper/CdnManager.h"
#include "network/wrapper/GameLibLoginHandler.h"
#include "network/wrapper/MaintenanceDialog.h"
#include "network/wrapper/PostUrlDefine.h"
#include "network/wrapper/ServiceStatusReader.h"
#include "network/wrapper/StoreReviewRedirect.h"
#include "network/wrapper/TermsAgreement.h"
#include "network/wrapper/TitleLinks.h"
#include "platform/browser/SystemBrowser.h"
#include "player/UserDataCacher.h"
#include "storage/master/MasterDBManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/LoadingSign.h"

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
    std::optional<App::ClientData::Prefs::RedirectCache> redirectCount;
    std::optional<Data::TypeMap::MaintenanceRes::AppUrls> cachedAppUrls;
};

ClassState& classState() {
    return Engine::Session::Current().Get<ClassState>();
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
        const auto& stores = classState().cachedAppUrls;
        Platform::SystemBrowser::Get().OpenURL(stores && !stores->GoogleApps.empty()
                                                   ? stores->GoogleApps
                                                   : LocalizeUtil::GetString("Url_Google"));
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
        MasterDBManager::Instance().ServerIsUpdated();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

// The busy count a login holds from the start of its sequence to its outcome.
constexpr const char* LoginAddress = "login";
constexpr const char* MaintenancePath = "/web/maintenance";

void lowerLoginBusyCount() {
    NetworkManager::SetConnectingStatus(false, LoginAddress);
}

// A login that cannot go on tells its caller, and gives back the busy count it may have raised.
void failLogin(const std::function<void()>& onFailure, const std::exception& exception) {
    Debug::Log(std::string("exception") + exception.what());
    ActionExtension::SafeCall(onFailure);
    lowerLoginBusyCount();
}

void startLogin(const std::shared_ptr<Solvane::GameLib::Login::GameLibLoginSequence>& sequence,
                const std::function<void()>& onFailure) {
    NetworkManager::SetConnectingStatus(true, LoginAddress);
    try {
        sequence->Login();
    } catch (const std::exception& exception) {
        failLogin(onFailure, exception);
    }
}

// Runs after every successful login, before the caller hears of it.
void loginSuccess(const std::function<void()>& onSuccess) {
    if (VersionManager::Instance().IsVersionUp(Category::CLIENT)) {
        return;
    }
    App::ClientData::UserDataCacher::OnLogin(Core::Config::EnvironmentDefine::GetGameServerDomain());
    NetworkManager::OnLoginComplete().Dispatch();
    Engine::Ref<ApplicationManager> application = ApplicationManager::Instance();
    if (application && application->IsAppliStatusEnd) {
        TitleLinks::ShowRefundBalance();
        return;
    }
    ActionExtension::SafeCall(onSuccess);
}

NetworkManager::HeaderTable maintenanceHeaders() {
    NetworkManager::HeaderTable headers;
    const std::uint32_t playerId = App::ClientData::UserDataCacher::GetCachedUserData().UserID;
    if (playerId != 0) {
        headers["playerId"] = std::to_string(playerId);
    }
    headers["clientVersion"] = VersionManager::Instance().GetLocalVersion(Category::CLIENT);
    return headers;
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

void NetworkManager::RequestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                                  AgreementCallback OnUpdateAgreement) {
    using Solvane::GameLib::Login::GameLibLoginSequence;
    try {
        auto handler = std::make_shared<Login::GameLibLoginHandler>(
            [onSuccess] { loginSuccess(onSuccess); },
            [onSuccess, onFailure, OnUpdateAgreement] {
                RequestLogin(onSuccess, onFailure, OnUpdateAgreement);
            });
        handler->SetConnectStatus([](bool status) { SetConnectingStatus(status, LoginAddress); });
        auto sequence = std::make_shared<GameLibLoginSequence>(handler);
        sequence->SetOnDropped([onFailure] {
            lowerLoginBusyCount();
            ActionExtension::SafeCall(onFailure);
        });
        RequestMaintenance(
            [sequence, onFailure,
             OnUpdateAgreement](const std::optional<Data::TypeMap::MaintenanceRes>& res) {
                storeRedirectCount();
                TermsAgreement::Settle(res, OnUpdateAgreement,
                                       [sequence, onFailure] { startLogin(sequence, onFailure); });
            },
            [](const Data::TypeMap::MaintenanceRes::ServerState& maintenance) {
                MaintenanceDialog::Open(maintenance);
                lowerLoginBusyCount();
            });
    } catch (const std::exception& exception) {
        failLogin(onFailure, exception);
    }
}

void NetworkManager::RequestMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance) {
    requestMaintenance(onPermission, onMaintenance,
                       [onPermission, onMaintenance] { RequestMaintenance(onPermission, onMaintenance); });
}

void NetworkManager::requestMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance,
                                        std::function<void()> onRedirect) {
    RequestDownload(
        Config::BrevantGlobalDefine::GetApiUrl(MaintenancePath), std::nullopt, maintenanceHeaders(),
        [onPermission = std::move(onPermission), onMaintenance = std::move(onMaintenance),
         onRedirect = std::move(onRedirect)](const Bytes& body) {
            readMaintenance(body, onPermission, onMaintenance, onRedirect);
        },
        nullptr, [] { NotifyLogout(nullptr); }, nullptr);
}

void NetworkManager::readMaintenance(const Bytes& body, const PermissionCallback& onPermission,
                                     const MaintenanceCallback& onMaintenance,
                                     const std::function<void()>& onRedirect) {
    using Data::TypeMap::MaintenanceRes;
    if (body.empty()) {
        ActionExtension::SafeCall(onPermission, std::nullopt);
        return;
    }
    MaintenanceRes res;
    try {
        res = MaintenanceRes::FromJson(
            std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    } catch (const std::invalid_argument& error) {
        // Without the document the client cannot tell whether the server is under maintenance.
        Debug::LogError(error.what());
        NotifyLogout(nullptr);
        return;
    }
    if (StoreReviewRedirect::Redirect(res)) {
        countRedirect();
        ActionExtension::SafeCall(onRedirect);
        return;
    }
    classState().cachedAppUrls = res.appsUrl;
    if (res.IsMaintenance()) {
        ActionExtension::SafeCall(onMaintenance, *res.maintenance);
        return;
    }
    if (ServiceStatusReader::Apply(res)) {
        ActionExtension::SafeCall(onPermission, res);
    }
}

void NetworkManager::countRedirect() {
    auto& redirectCount = classState().redirectCount;
    if (!redirectCount) {
        redirectCount = App::ClientData::Prefs::RedirectCache::ReadCache();
    }
    redirectCount->OnRedirect();
}

void NetworkManager::storeRedirectCount() {
    auto& redirectCount = classState().redirectCount;
    if (redirectCount) {
        redirectCount->WriteCache();
        redirectCount.reset();
    }
}

const std::optional<Data::TypeMap::MaintenanceRes::AppUrls>& NetworkManager::CachedAppUrls() {
    return classState().cachedAppUrls;
}

const std::optional<App::ClientData::Prefs::RedirectCache>& NetworkManager::RedirectCount() {
    return classState().redirectCount;
}

void NetworkManager::NotifyLogout(std::function<void()> onEnd) {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0013"), [onEnd = std::move(onEnd)] {
        ActionExtension::SafeCall(onEnd);
        Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

}  // namespace Brevant::Core::Manager
