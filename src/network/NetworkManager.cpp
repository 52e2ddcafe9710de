/*
 * Tracks the busy state of server calls and downloads, gates each answer on the announced
 * versions, and passes application work on through NetworkLinks. A Post form raises a count in
 * begin; its callbacks lower that count, and a success then goes through onResponseReceived.
 * Handle has to run before those callbacks, because the gate reads the versions it stores. The
 * counts and the downloading flag live in the singleton, while the signals and the last error live
 * in session state.
 */
#include "network/NetworkManager.h"

#include "engine/core/Session.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/VersionManager.h"
#include "network/api/ServerTimeUpdator.h"
#include "network/wire/DorroUserInfo.h"
#include "network/wrapper/PostUrlDefine.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;
using Category = VersionManager::Category;
using Data::Service::PostUrlDefine;

// What belongs to the class rather than to its one instance; forgotten between two test worlds.
struct ClassState {
    Solvane::Http::Util::ServerTimeUpdator serverTimeUpdator;
    Solvane::Signals::Signal<> onLoginComplete;
    Solvane::Signals::Signal<bool> busyChanged;
    std::optional<Solvane::Http::DorroResError> lastError;
};

ClassState& classState() {
    return Engine::Session::Current().Get<ClassState>();
}

// The ignore list is asked per category, so an address exempt from the master check can still be
// stopped by newer resources.
bool isNotifyVersionUp(const std::string& postUrl, Category category) {
    if (PostUrlDefine::IsIgnoreUrl(postUrl, {category})) {
        return false;
    }
    return VersionManager::Instance().IsVersionUp(category);
}

bool serviceHasEnded(const NetworkLinks& links) {
    return links.serviceEnded && links.serviceEnded();
}

}  // namespace

NetworkManager::NetworkManager() : connectionCount{{DisplayType::Connection, 0}, {DisplayType::Download, 0}} {
    // Runs while the manager is being made, so the links are bound before a first call can read
    // them. With nothing registered they stay unset.
    if (NetworkLinks::SetUp setUp = NetworkLinks::RegisteredSetUp()) {
        setUp();
    }
}

NetworkLinks& NetworkManager::links() {
    // Called for its side effect: making the manager runs the registered set-up. Reading the links
    // without it could find them still empty.
    Instance();
    return NetworkLinks::Current();
}

// The fallback is a shared slot that the Post form fills only after the call exists, so it is
// looked up when the cancel happens, not when this closure is made. A given onCancel wins; a null
// or still empty slot means the cancel only lowers the count.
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

// Chooses the thread by address: a master download runs its action directly on the thread that
// reports the write's end, while other addresses hand it over to the main thread.
NetworkManager::WriteEnd NetworkManager::writeEnd(const std::string& address) {
    if (PostUrlDefine::IsUrlGetMaster(address)) {
        return [](std::function<void()> action) { action(); };
    }
    return [](std::function<void()> action) {
        Solvane::Common::SolvaneCoroutine::RunInMainThread(std::move(action));
    };
}

// Every raise here needs one matching SetConnectingStatus(false) with the returned address, since
// the address decides which count is lowered. Callers therefore capture it in their callbacks.
std::string NetworkManager::begin(const std::string& path) {
    std::string address = Solvane::Http::DorroDataAPI::GetURL(path);
    SetConnectingStatus(true, address);
    return address;
}

void NetworkManager::showBusy(bool busy) {
    classState().busyChanged.Dispatch(busy);
}

void NetworkManager::SetConnectingStatus(bool display, const std::string& url) {
    NetworkManager& self = Instance();
    const DisplayType kind =
        PostUrlDefine::IsUrlGetMaster(url) ? DisplayType::Download : DisplayType::Connection;
    std::int32_t& count = self.connectionCount[kind];
    if (display) {
        ++count;
        self.isConnecting = true;
        showBusy(true);
        return;
    }
    // A surplus lowering is ignored without a signal. Were it let through, Connection at -1 and
    // Download at 1 would sum to 0 and hide the running download.
    if (count <= 0) {
        return;
    }
    --count;
    // Both kinds are summed: when the last connection ends with one download call out, 0 + 1 keeps
    // the state busy.
    self.isConnecting =
        self.connectionCount[DisplayType::Connection] + self.connectionCount[DisplayType::Download] > 0;
    showBusy(IsConnecting());
}

// This is a flag, not a count, so overlapping downloads depend on downloadEnded to hold it up
// until the last one finishes.
void NetworkManager::SetDownloadingStatus(bool downloading) {
    Instance().isDownloading = downloading;
    showBusy(IsConnecting());
}

bool NetworkManager::IsConnecting() {
    const NetworkManager& self = Instance();
    return self.isConnecting || self.isDownloading;
}

Solvane::Signals::Signal<bool>& NetworkManager::BusyChanged() {
    return classState().busyChanged;
}

Solvane::Http::DorroResError NetworkManager::ClientError(std::string reason) {
    return {.domain = "client", .code = ClientErrorCode, .field = {}, .reason = std::move(reason)};
}

bool NetworkManager::IsLogin() {
    return Solvane::Http::DorroUserInfo::HasSessionId();
}

// The reference is to the live session value, which the next Handle empties. Copy the error to
// keep it across calls.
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
    // Cleared on each handled answer, so an error belonging to this answer has to be stored after
    // this point.
    classState().lastError.reset();
    VersionManager& versions = VersionManager::Instance();
    versions.HasFatalVersion(api->ResponseHeader());
    // The answer's versions must be stored before IsVersionUp is asked, or a newer client would go
    // unnoticed until a later answer.
    versions.UpdateServerVersion(api->ResponseHeader());
    if (!versions.IsVersionUp(Category::CLIENT)) {
        return;
    }
    const NetworkLinks& reactions = links();
    // Url is matched by its ending, so the server's base address does not matter when telling the
    // login from other calls.
    ActionExtension::SafeCall(api->Url().ends_with("/api/login") ? reactions.newClientAtLogin
                                                                 : reactions.newClientDuringPlay);
}

void NetworkManager::onResponseReceived(const std::string& postUrl, const std::function<void()>& done,
                                        const std::function<void()>& stopped) {
    const NetworkLinks& reactions = links();
    // Checked first: once the service has ended, answers are delivered even if newer versions are
    // announced.
    if (serviceHasEnded(reactions)) {
        ActionExtension::SafeCall(done);
        return;
    }
    // No dialog is opened here, because Handle has already raised it for this answer.
    if (VersionManager::Instance().IsVersionUp(Category::CLIENT)) {
        ActionExtension::SafeCall(stopped);
        return;
    }
    // The two categories share one branch, so an answer announcing both newer master data and
    // newer content opens a single dialog. The dialog is asked for before the caller hears that
    // its call stopped.
    if (isNotifyVersionUp(postUrl, Category::MASTER) || isNotifyVersionUp(postUrl, Category::RESOURCE)) {
        ActionExtension::SafeCall(reactions.newResources);
        ActionExtension::SafeCall(stopped);
        return;
    }
    ActionExtension::SafeCall(done);
}

void NetworkManager::Logout() {
    // The identity is reset before the link runs, so its handler already sees the player as logged
    // out.
    Solvane::Http::DorroUserInfo::Reset();
    ActionExtension::SafeCall(links().loggedOut);
}

void NetworkManager::RequestDownload(std::string url, BodyCallback onSuccess, ProgressCallback onProgress,
                                     CancelAction onError, CancelAction /*onRetry*/) {
    started(Http::HttpDownload::Request(std::move(url), downloaded(std::move(onSuccess)),
                                        downloading(std::move(onProgress)), givenUp(std::move(onError))));
}

void NetworkManager::RequestDownload(std::string url, Http::DownloadTarget target, BodyCallback onSuccess,
                                     ProgressCallback onProgress, CancelAction onError) {
    started(Http::HttpDownload::Request(std::move(url), std::move(target), downloaded(std::move(onSuccess)),
                                        downloading(std::move(onProgress)), givenUp(std::move(onError))));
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

// The downloading state is settled before onSuccess runs, so a callback asking IsConnecting does
// not count its own finished download. A null request is reported as an empty body.
Http::HttpDownload::RequestCallback NetworkManager::downloaded(BodyCallback onSuccess) {
    return [onSuccess = std::move(onSuccess)](const Http::HttpDownload::WebRequest& request) {
        static const Bytes none;
        downloadEnded();
        ActionExtension::SafeCall(onSuccess, request ? request->Body() : none);
    };
}

Http::HttpDownload::CancelCallback NetworkManager::givenUp(CancelAction onError) {
    return [onError = std::move(onError)] {
        downloadEnded();
        ActionExtension::SafeCall(onError);
    };
}

Http::HttpDownload::RequestCallback NetworkManager::downloading(ProgressCallback onProgress) {
    return [onProgress = std::move(onProgress)](const Http::HttpDownload::WebRequest& request) {
        ActionExtension::SafeCall(onProgress, request->Progress());
    };
}

void NetworkManager::started(const std::shared_ptr<Http::HttpDownload>& job) {
    // Looked at after Request has returned: raising the flag for a job that is already over would
    // leave the busy sign on, with no end to come that lowers it.
    if (job->IsConnecting()) {
        SetDownloadingStatus(true);
    }
}

// The finishing job still counts as running while its callbacks are told.
void NetworkManager::downloadEnded() {
    // With two downloads running, the first to end sees 2 and leaves the flag up; the second sees
    // 1 and lowers it.
    if (Http::HttpDownload::ConnectCount() <= 1) {
        SetDownloadingStatus(false);
    }
}

void NetworkManager::RequestDownloadByCdn(std::string url, BodyCallback onSuccess,
                                          ProgressCallback onProgress, CancelAction onError,
                                          CancelAction /*onRetry*/) {
    // The nullopt target asks for the body in memory; the other form uses the same link with a
    // file target. Neither touches the busy state here.
    ActionExtension::SafeCall(links().downloadByCdn, std::move(url), std::nullopt, std::move(onSuccess),
                              std::move(onProgress), std::move(onError));
}

void NetworkManager::RequestDownloadByCdn(std::string url, Http::DownloadTarget target, BodyCallback onSuccess,
                                          ProgressCallback onProgress, CancelAction onError) {
    ActionExtension::SafeCall(links().downloadByCdn, std::move(url), std::move(target), std::move(onSuccess),
                              std::move(onProgress), std::move(onError));
}

void NetworkManager::RequestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                                  AgreementCallback OnUpdateAgreement) {
    // With this link unset nothing is started, so neither onSuccess nor onFailure is called. The
    // forwards below behave alike.
    ActionExtension::SafeCall(links().requestLogin, std::move(onSuccess), std::move(onFailure),
                              std::move(OnUpdateAgreement));
}

void NetworkManager::RequestMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance) {
    ActionExtension::SafeCall(links().requestMaintenance, std::move(onPermission), std::move(onMaintenance));
}

void NetworkManager::NotifyLogout(std::function<void()> onEnd) {
    ActionExtension::SafeCall(links().notifyLogout, std::move(onEnd));
}

}  // namespace Brevant::Core::Manager
