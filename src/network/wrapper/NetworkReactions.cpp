/*
 * Supplies the game's reactions to network events and runs the way into a login. Bind places the
 * functions in NetworkLinks, through which they are reached. A login first fetches the status
 * document; readMaintenance then redirects and fetches again, reports maintenance, or grants
 * permission, and only permission leads on to the terms and the login sequence. The redirect count
 * and the store addresses live in the session's ReactionState between these callbacks. Failures
 * end in onFailure or in the logout notice.
 */
#include "network/wrapper/NetworkReactions.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Session.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/base/CoroutineManager.h"
#include "network/NetworkManager.h"
#include "network/VersionManager.h"
#include "network/account/GameLibLoginSequence.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/config/EnvironmentDefine.h"
#include "network/wrapper/CdnManager.h"
#include "network/wrapper/GameLibLoginHandler.h"
#include "network/wrapper/MaintenanceDialog.h"
#include "network/wrapper/ServiceStatusReader.h"
#include "network/wrapper/StoreReviewRedirect.h"
#include "network/wrapper/TermsAgreement.h"
#include "network/wrapper/TitleLinks.h"
#include "platform/browser/SystemBrowser.h"
#include "player/UserDataCacher.h"
#include "storage/master/MasterDBManager.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;
using Category = VersionManager::Category;

// What the reactions keep of the last status documents; forgotten between two test worlds.
struct ReactionState {
    // Empty until the first redirect; holds the raised count until a login gets its permission and
    // writes it out.
    std::optional<App::ClientData::Prefs::RedirectCache> redirectCount;
    // Replaced by each document that reads and does not redirect, even with none when that
    // document names no stores.
    std::optional<Data::TypeMap::MaintenanceRes::AppUrls> cachedAppUrls;
};

// Looked up at each use rather than kept, so the state is that of the current session.
ReactionState& reactionState() {
    return Engine::Session::Current().Get<ReactionState>();
}

// The dialog never closes: each press of its close button opens the store page again.
void onRequestNewVersion() {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0017"), nullptr, [](const std::function<void()>&) {
        // Read at the press, not when the dialog opens, so a document that arrives in between
        // still counts. A missing or empty address falls back to the localized one.
        const auto& stores = reactionState().cachedAppUrls;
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
        // The one step that sets this notice apart from onAvailableNewVersion; it comes before the
        // title scene is shown.
        MasterDBManager::Instance().ServerIsUpdated();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

bool serviceHasEnded() {
    // Without an application manager the service counts as still running.
    Engine::Ref<ApplicationManager> application = ApplicationManager::Instance();
    return application && application->IsAppliStatusEnd;
}

// The busy count a login holds from the start of its sequence to its outcome.
constexpr const char* LoginAddress = "login";
constexpr const char* MaintenancePath = "/web/maintenance";

// Must name the same address as the raise in startLogin, so that the two balance.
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
    // Raised before Login(), so that an outcome reported from inside the call finds a count to
    // lower.
    NetworkManager::SetConnectingStatus(true, LoginAddress);
    try {
        sequence->Login();
    } catch (const std::exception& exception) {
        // Catches only what Login() throws while it is being called; later outcomes arrive through
        // the handler or the sequence's dropped callback.
        failLogin(onFailure, exception);
    }
}

// Runs after every successful login, before the caller hears of it.
void loginSuccess(const std::function<void()>& onSuccess) {
    // A newer client ends the login here: the user data cacher is not told, OnLoginComplete is not
    // dispatched and onSuccess does not run.
    if (VersionManager::Instance().IsVersionUp(Category::CLIENT)) {
        return;
    }
    // Comes before the dispatch, so the cacher has handled the login by the time the
    // OnLoginComplete listeners run.
    App::ClientData::UserDataCacher::OnLogin(Core::Config::EnvironmentDefine::GetGameServerDomain());
    NetworkManager::OnLoginComplete().Dispatch();
    // In an ended service the login itself still completes, but the refund balance takes the place
    // of the caller's onSuccess.
    if (serviceHasEnded()) {
        TitleLinks::ShowRefundBalance();
        return;
    }
    ActionExtension::SafeCall(onSuccess);
}

NetworkManager::HeaderTable maintenanceHeaders() {
    NetworkManager::HeaderTable headers;
    const std::uint32_t playerId = App::ClientData::UserDataCacher::GetCachedUserData().UserID;
    // An id of 0 stands for no known player, so the header is left out; 1234 is sent as "1234".
    if (playerId != 0) {
        headers["playerId"] = std::to_string(playerId);
    }
    headers["clientVersion"] = VersionManager::Instance().GetLocalVersion(Category::CLIENT);
    return headers;
}

// A download into memory, or into the target's file.
void requestDownload(std::string url, const std::optional<Http::DownloadTarget>& target,
                     NetworkManager::BodyCallback onSuccess, NetworkManager::ProgressCallback onProgress,
                     NetworkManager::CancelAction onError) {
    if (target) {
        NetworkManager::RequestDownload(std::move(url), *target, std::move(onSuccess), std::move(onProgress),
                                        std::move(onError));
    } else {
        NetworkManager::RequestDownload(std::move(url), std::move(onSuccess), std::move(onProgress),
                                        std::move(onError), nullptr);
    }
}

// Takes its arguments by value: the routine can be suspended while the address is built, and
// references to the caller's objects could be dangling when it resumes.
Engine::Routine downloadByCdn(std::string url, std::optional<Http::DownloadTarget> target,
                              NetworkManager::BodyCallback onSuccess, NetworkManager::ProgressCallback onProgress,
                              NetworkManager::CancelAction onError) {
    // Without the permission the address is requested as it stands, with no token step and no
    // suspension.
    if (!Config::EnvironmentDefine::IsPermitAkamai()) {
        requestDownload(std::move(url), target, std::move(onSuccess), std::move(onProgress), std::move(onError));
        co_return;
    }
    // Shared between this routine and the callback, so the string lives as long as either of them
    // needs it.
    auto built = std::make_shared<std::string>();
    Engine::RoutineHandle building = CdnManager::Instance()->BuildShortTimeTokenUrl(
        url, [built](const std::string& address) { *built = address; });
    // Building may have finished within the call; then there is nothing to wait for and the result
    // is used at once.
    if (building.IsRunning()) {
        co_yield building;
    }
    // Still empty means that no address was delivered: the download fails without any request
    // being sent.
    if (built->empty()) {
        ActionExtension::SafeCall(onError);
        co_return;
    }
    requestDownload(*built, target, std::move(onSuccess), std::move(onProgress), std::move(onError));
}

}  // namespace

void NetworkReactions::Bind(NetworkLinks& links) {
    links.serviceEnded = &serviceHasEnded;
    links.newClientAtLogin = &onRequestNewVersion;
    links.newClientDuringPlay = &onAvailableNewVersion;
    links.newResources = &onRequiredDownloadResources;
    // The manager is fetched when the logout happens, not when the links are bound.
    links.loggedOut = [] { CdnManager::Instance()->CancelAllUndoneRequest(); };
    links.requestLogin = &requestLogin;
    links.requestMaintenance = &requestMaintenance;
    links.notifyLogout = &notifyLogout;
    // downloadByCdn is a routine, so it is handed to CoroutineManager to be run rather than just
    // called.
    links.downloadByCdn = [](std::string url, std::optional<Http::DownloadTarget> target,
                             NetworkManager::BodyCallback onSuccess, NetworkManager::ProgressCallback onProgress,
                             NetworkManager::CancelAction onError) {
        CoroutineManager::Coroutine(downloadByCdn(std::move(url), std::move(target), std::move(onSuccess),
                                                  std::move(onProgress), std::move(onError)));
    };
}

// Prepares the handler and the sequence first, but starts nothing until the status document
// permits it. The sequence is kept alive by the callbacks that capture it.
void NetworkReactions::requestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                                    AgreementCallback onUpdateAgreement) {
    using Solvane::GameLib::Login::GameLibLoginSequence;
    try {
        // The retry calls requestLogin again with the same callbacks, so it builds a new handler
        // and sequence and checks for maintenance anew.
        auto handler = std::make_shared<Login::GameLibLoginHandler>(
            [onSuccess] { loginSuccess(onSuccess); },
            [onSuccess, onFailure, onUpdateAgreement] {
                requestLogin(onSuccess, onFailure, onUpdateAgreement);
            });
        handler->SetConnectStatus(
            [](bool status) { NetworkManager::SetConnectingStatus(status, LoginAddress); });
        auto sequence = std::make_shared<GameLibLoginSequence>(handler);
        // A dropped sequence is the ending that does not pass through the handler, so the count is
        // lowered here and the caller is told of a failure.
        sequence->SetOnDropped([onFailure] {
            lowerLoginBusyCount();
            ActionExtension::SafeCall(onFailure);
        });
        requestMaintenance(
            [sequence, onFailure,
             onUpdateAgreement](const std::optional<Data::TypeMap::MaintenanceRes>& res) {
                // Written only once permission is given, so a chain of redirects costs one write:
                // two redirects read the cache once, count twice and are stored here together.
                storeRedirectCount();
                // The document is absent when the server's answer was empty. The login starts from
                // the callback, after the terms are settled.
                TermsAgreement::Settle(res, onUpdateAgreement,
                                       [sequence, onFailure] { startLogin(sequence, onFailure); });
            },
            [](const Data::TypeMap::MaintenanceRes::ServerState& maintenance) {
                MaintenanceDialog::Open(maintenance);
                lowerLoginBusyCount();
            });
    } catch (const std::exception& exception) {
        // Covers what is thrown before requestLogin returns. Callbacks that run later are outside
        // this try, which is why startLogin has its own.
        failLogin(onFailure, exception);
    }
}

void NetworkReactions::requestMaintenance(PermissionCallback onPermission,
                                          MaintenanceCallback onMaintenance) {
    // The callbacks are copied rather than moved, because the redirect action needs them to ask
    // again. Asking repeats until a document calls for no redirect.
    fetchMaintenance(onPermission, onMaintenance,
                     [onPermission, onMaintenance] { requestMaintenance(onPermission, onMaintenance); });
}

void NetworkReactions::fetchMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance,
                                        std::function<void()> onRedirect) {
    // The address and headers are built anew for each fetch, so a repeat after a redirect uses the
    // values of that moment. If the download fails, the player gets the logout notice and neither
    // callback runs.
    NetworkManager::RequestDownload(
        Config::BrevantGlobalDefine::GetApiUrl(MaintenancePath), std::nullopt, maintenanceHeaders(),
        [onPermission = std::move(onPermission), onMaintenance = std::move(onMaintenance),
         onRedirect = std::move(onRedirect)](const Bytes& body) {
            readMaintenance(body, onPermission, onMaintenance, onRedirect);
        },
        nullptr, [] { notifyLogout(nullptr); }, nullptr);
}

// The order of the checks decides: empty answer, unreadable document, redirect, maintenance,
// service status. At most one of the three callbacks is called.
void NetworkReactions::readMaintenance(const Bytes& body, const PermissionCallback& onPermission,
                                       const MaintenanceCallback& onMaintenance,
                                       const std::function<void()>& onRedirect) {
    using Data::TypeMap::MaintenanceRes;
    // An empty answer is taken as permission without a document; the store addresses kept from an
    // earlier one stay.
    if (body.empty()) {
        ActionExtension::SafeCall(onPermission, std::nullopt);
        return;
    }
    MaintenanceRes res;
    try {
        // The body is viewed in place with its explicit size, as the bytes carry no terminator to
        // rely on.
        res = MaintenanceRes::FromJson(
            std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    } catch (const std::invalid_argument& error) {
        // Without the document the client cannot tell whether the server is under maintenance.
        Debug::LogError(error.what());
        notifyLogout(nullptr);
        return;
    }
    // Checked before the rest of the document is used: after a redirect, its maintenance window,
    // store addresses and service status are passed over and a new document is fetched.
    if (StoreReviewRedirect::Redirect(res)) {
        countRedirect();
        ActionExtension::SafeCall(onRedirect);
        return;
    }
    // Kept before the maintenance check, so the addresses are remembered even when maintenance
    // stops the login.
    reactionState().cachedAppUrls = res.appsUrl;
    if (res.IsMaintenance()) {
        // IsMaintenance() is true only when the window is present, which is what allows the
        // dereference.
        ActionExtension::SafeCall(onMaintenance, *res.maintenance);
        return;
    }
    // When Apply returns false, the reading ends here and no callback is called.
    if (ServiceStatusReader::Apply(res)) {
        ActionExtension::SafeCall(onPermission, res);
    }
}

void NetworkReactions::countRedirect() {
    auto& redirectCount = reactionState().redirectCount;
    // The stored count is read on the first redirect only; reading it again would lose the
    // redirects counted since.
    if (!redirectCount) {
        redirectCount = App::ClientData::Prefs::RedirectCache::ReadCache();
    }
    redirectCount->OnRedirect();
}

void NetworkReactions::storeRedirectCount() {
    auto& redirectCount = reactionState().redirectCount;
    // Does nothing when no redirect happened. The reset makes the next redirect start from the
    // stored count again.
    if (redirectCount) {
        redirectCount->WriteCache();
        redirectCount.reset();
    }
}

// Has a value only while a counted redirect is waiting to be written.
const std::optional<App::ClientData::Prefs::RedirectCache>& NetworkReactions::RedirectCount() {
    return reactionState().redirectCount;
}

void NetworkReactions::notifyLogout(std::function<void()> onEnd) {
    // Everything happens on closing, in this order: the caller's onEnd, the logout, the title
    // scene. onEnd therefore runs while the session has not yet been logged out by this notice.
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Network_0013"), [onEnd = std::move(onEnd)] {
        ActionExtension::SafeCall(onEnd);
        NetworkManager::Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

}  // namespace Brevant::Core::Manager
