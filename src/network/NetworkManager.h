#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/BaseSingleton.h"
#include "foundation/signals/Signal.h"
#include "network/NetworkLinks.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/IDorroAPI.h"
#include "network/download/HttpDownload.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroResError.h"
#include "storage/records/LocalDBManager.h"

namespace Brevant::Core::Manager {

// Whether a container form of NetworkManager::Post writes the answer's records into the local database,
// how, and whether on the database worker. Declared outside the manager so that it can be a defaulted
// argument of the manager's own members.
struct NetworkLocalWrite {
    bool write = false;
    LocalDBManager::InsertType insertType = LocalDBManager::InsertType::Default;
    bool async = false;
};

// The game's single entry to the game server. Every service posts through one of the Post forms, which
// keep the busy count up while the request is out, stop play when an answer announces a newer client,
// master data or content, and write the answer's records into the local database when asked. It also
// wraps plain file downloads, holds the login event and the last server error, and logs out locally.
// What it asks of the application (its dialogs, the login, the status document, the logout notice, the
// busy sign) goes through NetworkLinks and BusyChanged. Main thread, except where a callback says
// otherwise.
//
// Each form takes a record of its handlers; name the response record (and the request record) as
// template arguments.
class NetworkManager : public BaseSingleton<NetworkManager> {
public:
    enum class DisplayType : std::int32_t { Connection = 0, Download = 1 };

    template <class Response>
    using ContainerHandlers = Solvane::Http::ContainerHandlers<Response>;
    template <class Response>
    using PayloadHandlers = Solvane::Http::PayloadHandlers<Response>;
    template <class Response>
    using ContainerCallback = typename ContainerHandlers<Response>::Callback;
    template <class Response>
    using PayloadCallback = Solvane::Http::DorroDataAPI::PayloadCallback<Response>;
    template <class Response>
    using PayloadErrorCallback = Solvane::Http::DorroDataAPI::PayloadErrorCallback<Response>;
    template <class Request>
    using CreateRequest = std::type_identity_t<std::function<Request()>>;
    using CancelAction = std::function<void()>;
    using InsertType = LocalDBManager::InsertType;
    using LocalWrite = NetworkLocalWrite;
    using Bytes = Http::HttpDownload::Bytes;
    using HeaderTable = Http::HttpDownload::HeaderTable;
    using BodyCallback = NetworkLinks::BodyCallback;
    using ProgressCallback = NetworkLinks::ProgressCallback;

    // The answer's container goes to onSuccess or, for a logical error, to onLogicalError. With a local
    // write the payload's records are written into the local database before onSuccess, and a failed
    // write ends in onLogicalError instead. An asynchronous write runs on the database worker; its end
    // comes back on the main thread, except for a master-table download, which stores and completes on
    // the worker. Without onCancel, a call that the error dialogs pass through (cancel it after an answer
    // with errors) ends in onLogicalError with that answer, so every form hears how its call ended. A
    // call whose answer a version-up stops ends in onCancel, or without one in onLogicalError.
    template <class Request, class Response>
    static void Post(std::string url, Request request, ContainerHandlers<Response> handlers,
                     LocalWrite write = {}) {
        postContainer<Request, Response>(std::move(url), std::move(request), std::move(handlers), write);
    }
    template <class Response>
    static void Post(std::string url, ContainerHandlers<Response> handlers, LocalWrite write = {}) {
        postContainer<Solvane::Http::DorroEmptyReq, Response>(std::move(url), Solvane::Http::DorroEmptyReq{},
                                                              std::move(handlers), write);
    }

    // The answer's payload goes to onSuccess or, with the first error, to onLogicalError. Without
    // onCancel, a call passed through after an answer with errors ends in onLogicalError, and one whose
    // answer a version-up stops in onLogicalError with the client's own error.
    template <class Request, class Response>
    static void Post(std::string _apiUrl, Request _request, PayloadHandlers<Response> handlers) {
        postPayload<Request, Response>(
            std::move(_apiUrl), [&_request] { return std::move(_request); }, std::move(handlers));
    }
    // The request is made by _createRequestDataFunc, once, just before it is sent.
    template <class Request, class Response>
    static void Post(std::string _apiUrl, CreateRequest<Request> _createRequestDataFunc,
                     PayloadHandlers<Response> handlers) {
        postPayload<Request, Response>(std::move(_apiUrl), _createRequestDataFunc, std::move(handlers));
    }
    // Nothing is sent but the empty request.
    template <class Response>
    static void Post(std::string _apiUrl, PayloadHandlers<Response> handlers) {
        postPayload<Solvane::Http::DorroEmptyReq, Response>(std::move(_apiUrl), nullptr, std::move(handlers));
    }

    // Raises (display true) or lowers the busy count of the address's kind; the busy sign shows while
    // any request or download is out. A count never drops below 0.
    static void SetConnectingStatus(bool display, const std::string& url);
    // A file download starts or ends; the busy sign shows exactly while IsConnecting holds.
    static void SetDownloadingStatus(bool downloading);
    // A request of either kind, or a file download, is out.
    static bool IsConnecting();
    // Told whether the busy sign shows at every raise or lowering of a count and every change of the
    // downloading state.
    static Solvane::Signals::Signal<bool>& BusyChanged();

    // An error no server sent, handed to an onLogicalError (a payload form's whose answer a version-up
    // stopped, or a service's whose answer lacked what the call needs), so that no server code is taken
    // for it.
    static Solvane::Http::DorroResError ClientError(std::string reason);
    static constexpr std::int32_t ClientErrorCode = -1;
    // The session identity holds a session id.
    static bool IsLogin();

    // The first server error of the last failed call; none since the last decoded answer.
    static const std::optional<Solvane::Http::DorroResError>& LastError();
    static void SetLastError(std::optional<Solvane::Http::DorroResError> error);
    // Called after every successful login.
    static Solvane::Signals::Signal<>& OnLoginComplete();

    // The finish handler of every API call, before its callbacks: the server clock and the versions of
    // the answer. An answer announcing a newer client raises the store dialog (to the login) or the
    // new-version dialog (during play), every time.
    static void Handle(const std::shared_ptr<Solvane::Http::IDorroAPI>& api);

    // Local logout: the session identity is forgotten and no content token is being fetched any more.
    // No server call is made; later requests still go out.
    static void Logout();

    // A GET download: onSuccess takes the body. onRetry is not used; the download job retries by itself
    // through its dialog.
    static void RequestDownload(std::string url, BodyCallback onSuccess, ProgressCallback onProgress,
                                CancelAction onError, CancelAction onRetry);
    // A GET download whose body goes to the target's file instead of memory; onSuccess is handed no
    // bytes.
    static void RequestDownload(std::string url, Http::DownloadTarget target, BodyCallback onSuccess,
                                ProgressCallback onProgress, CancelAction onError);
    // A POST download with the body (none: a single zero byte) and the headers.
    static void RequestDownload(std::string url, std::optional<Bytes> data, HeaderTable header,
                                BodyCallback onSuccess, ProgressCallback onProgress, CancelAction onError,
                                CancelAction onRetry);
    // A download from the content network: with token-protected delivery the address gets a short-lived
    // token first, and no address means onError without a download.
    static void RequestDownloadByCdn(std::string url, BodyCallback onSuccess, ProgressCallback onProgress,
                                     CancelAction onError, CancelAction onRetry);
    // The same into the target's file, as the target form of RequestDownload.
    static void RequestDownloadByCdn(std::string url, Http::DownloadTarget target, BodyCallback onSuccess,
                                     ProgressCallback onProgress, CancelAction onError);

    using AgreementCallback = NetworkLinks::AgreementCallback;
    using PermissionCallback = NetworkLinks::PermissionCallback;
    using MaintenanceCallback = NetworkLinks::MaintenanceCallback;

    // Logs the player in: the status document, the terms, the account service and "/api/login", then
    // the work that follows every login. OnUpdateAgreement is handed the action that goes on once the
    // player has accepted new terms. onSuccess ends a login; onFailure one that could not start or was
    // dropped as a repeat within a second. Maintenance, the service end and the login's failures end in
    // their own dialogs, with neither callback.
    static void RequestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                             AgreementCallback OnUpdateAgreement);
    // Fetches the status document: onPermission when a login may go on (none when the server sent an
    // empty one), onMaintenance during maintenance. A document that cannot be had or read ends in the
    // logout notice.
    static void RequestMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance);

    // The logout notice: closing it runs onEnd, logs out and returns to the title scene.
    static void NotifyLogout(std::function<void()> onEnd);

private:
    friend class Solvane::Common::SolvaneSingleton<NetworkManager>;
    NetworkManager();

    template <class Request, class Response>
    static void postContainer(std::string url, Request request, ContainerHandlers<Response> handlers,
                              LocalWrite write) {
        const std::string address = begin(url);
        auto fallback = fallbackFor(handlers.onCancel);
        auto onSuccess = std::move(handlers.onSuccess);
        auto onLogicalError = std::move(handlers.onLogicalError);
        auto call = Solvane::Http::DorroDataAPI::Post<Request, Response>(
            address, std::move(request),
            ContainerHandlers<Response>{
                .onSuccess =
                    [address, onSuccess, onLogicalError, onCancel = handlers.onCancel,
                     write](const auto& container) {
                        SetConnectingStatus(false, address);
                        onResponseReceived(
                            address,
                            [address, container, onSuccess, onLogicalError, write] {
                                deliver<Response>(address, container, onSuccess, onLogicalError, write);
                            },
                            [container, onLogicalError, onCancel] {
                                if (onCancel) {
                                    onCancel();
                                } else {
                                    Extensions::ActionExtension::SafeCall(onLogicalError, container);
                                }
                            });
                    },
                .onLogicalError =
                    [address, onLogicalError](const auto& container) {
                        SetConnectingStatus(false, address);
                        Extensions::ActionExtension::SafeCall(onLogicalError, container);
                    },
                .onCancel = cancelled(address, std::move(handlers.onCancel), fallback),
                .onError = std::move(handlers.onError)});
        if (fallback) {
            *fallback = [weak = std::weak_ptr(call), onLogicalError] {
                auto api = weak.lock();
                if (api && api->FirstResError()) {
                    Extensions::ActionExtension::SafeCall(onLogicalError, api->ResponseContainer());
                }
            };
        }
    }

    // makeRequest is called once, after the busy count went up; the empty form has none.
    template <class Request, class Response>
    static void postPayload(std::string url, const std::function<Request()>& makeRequest,
                            PayloadHandlers<Response> handlers) {
        const std::string address = begin(url);
        auto fallback = fallbackFor(handlers.onCancel);
        PayloadHandlers<Response> attached{
            .onSuccess = payloadSuccess<Response>(address, std::move(handlers.onSuccess),
                                                  handlers.onLogicalError, handlers.onCancel),
            .onLogicalError = payloadError<Response>(address, handlers.onLogicalError),
            .onCancel = cancelled(address, std::move(handlers.onCancel), fallback)};
        // The empty form sends no request record at all, not an empty one.
        auto call = [&] {
            if constexpr (std::is_same_v<Request, Solvane::Http::DorroEmptyReq>) {
                return Solvane::Http::DorroDataAPI::Post<Response>(address, std::move(attached));
            } else {
                return Solvane::Http::DorroDataAPI::Post<Request, Response>(address, makeRequest(),
                                                                            std::move(attached));
            }
        }();
        passThroughTo<Response>(fallback, call, std::move(handlers.onLogicalError));
    }

    // What a call without a cancel callback runs when it is cancelled; set once the call exists.
    using Fallback = std::shared_ptr<std::function<void()>>;
    static Fallback fallbackFor(const CancelAction& onCancel) {
        return onCancel ? nullptr : std::make_shared<std::function<void()>>();
    }
    // A payload form's call cancelled after an answer with errors reaches the logical-error callback.
    template <class Response, class Call>
    static void passThroughTo(const Fallback& fallback, const Call& call,
                              PayloadErrorCallback<Response> onLogicalError) {
        if (!fallback) {
            return;
        }
        *fallback = [weak = std::weak_ptr(call), onLogicalError = std::move(onLogicalError)] {
            auto api = weak.lock();
            if (api && api->FirstResError()) {
                Extensions::ActionExtension::SafeCall(onLogicalError, *api->FirstResError(),
                                                      api->ResponsePayload());
            }
        };
    }

    // The success of a container form, once the version gate let it through.
    template <class Response>
    static void deliver(const std::string& address,
                        const std::shared_ptr<Solvane::Http::DorroResContainer<Response>>& container,
                        const ContainerCallback<Response>& onSuccess,
                        const ContainerCallback<Response>& onError, LocalWrite write) {
        using Extensions::ActionExtension;
        if (write.write && write.async) {
            const WriteEnd end = writeEnd(address);
            auto settled = std::make_shared<std::atomic<bool>>(false);
            LocalDBManager::RegistrationDataAtLocalDBAsync(
                container->payload, write.insertType,
                [end, settled, container, onSuccess] {
                    if (!settled->exchange(true)) {
                        end([container, onSuccess] { ActionExtension::SafeCall(onSuccess, container); });
                    }
                },
                [end, settled, container, onError] {
                    if (!settled->exchange(true)) {
                        end([container, onError] { ActionExtension::SafeCall(onError, container); });
                    }
                });
            return;
        }
        bool failed = false;
        if (write.write) {
            LocalDBManager::RegistrationDataAtLocalDB(container->payload, write.insertType,
                                                      [&failed] { failed = true; });
        }
        ActionExtension::SafeCall(failed ? onError : onSuccess, container);
    }

    // Where the end of an asynchronous write runs: on the worker for a master-table download, whose
    // storing and completion stay there; on the main thread for every other caller, which touches the
    // model.
    using WriteEnd = std::function<void(std::function<void()>)>;
    static WriteEnd writeEnd(const std::string& address);

    template <class Response>
    static PayloadCallback<Response> payloadSuccess(const std::string& address,
                                                    PayloadCallback<Response> onSuccess,
                                                    PayloadErrorCallback<Response> onLogicalError,
                                                    CancelAction onCancel) {
        return [address, onSuccess = std::move(onSuccess), onLogicalError = std::move(onLogicalError),
                onCancel = std::move(onCancel)](const std::optional<Response>& payload) {
            SetConnectingStatus(false, address);
            onResponseReceived(
                address, [onSuccess, payload] { Extensions::ActionExtension::SafeCall(onSuccess, payload); },
                [onLogicalError, onCancel, payload] {
                    if (onCancel) {
                        onCancel();
                    } else {
                        Extensions::ActionExtension::SafeCall(
                            onLogicalError, ClientError("a version-up stopped the call"), payload);
                    }
                });
        };
    }
    template <class Response>
    static PayloadErrorCallback<Response> payloadError(const std::string& address,
                                                       PayloadErrorCallback<Response> onLogicalError) {
        return [address, onLogicalError = std::move(onLogicalError)](
                   const Solvane::Http::DorroResError& error, const std::optional<Response>& payload) {
            SetConnectingStatus(false, address);
            Extensions::ActionExtension::SafeCall(onLogicalError, error, payload);
        };
    }
    static CancelAction cancelled(const std::string& address, CancelAction onCancel,
                                  Fallback fallback = nullptr);

    static Http::HttpDownload::RequestCallback downloaded(BodyCallback onSuccess);
    static Http::HttpDownload::RequestCallback downloading(ProgressCallback onProgress);
    // A GET download the player gave up on.
    static Http::HttpDownload::CancelCallback givenUp(CancelAction onError);
    // The downloading state follows the job once it runs.
    static void started(const std::shared_ptr<Http::HttpDownload>& job);
    // The last running download has ended.
    static void downloadEnded();

    // The full address of an API path, with the busy count raised for it.
    static std::string begin(const std::string& path);
    static void showBusy(bool busy);
    // The application's links, bound by the set-up the wrapper's making ran.
    static NetworkLinks& links();

    // Lets `done` run unless a version-up stops play, and `stopped` instead if one does, so that the
    // caller hears of its call: for a newer client its dialog is up, for newer master data or content the
    // download-required dialog opens.
    static void onResponseReceived(const std::string& postUrl, const std::function<void()>& done,
                                   const std::function<void()>& stopped);

    std::map<DisplayType, std::int32_t> connectionCount;
    bool isConnecting = false;
    bool isDownloading = false;
};

}  // namespace Brevant::Core::Manager
