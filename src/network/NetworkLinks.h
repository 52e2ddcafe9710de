#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Session.h"
#include "network/download/HttpDownload.h"
#include "network/wrapper/MaintenanceRes.h"

namespace Brevant::Core::Manager {

// What the request wrapper asks of the application above it: the dialogs of a version-up, the login and
// the status document with their screens, the logout notice, the content network's tokens and whether
// the service has ended. The composition root hands them in when the wrapper is first made in a session;
// one left unset does nothing (the service then counts as running).
struct NetworkLinks {
    using Bytes = Http::HttpDownload::Bytes;
    using BodyCallback = std::function<void(const Bytes&)>;
    using ProgressCallback = std::function<void(float)>;
    using CancelAction = std::function<void()>;
    using AgreementCallback = std::function<void(std::function<void()> onAgreed)>;
    using PermissionCallback = std::function<void(const std::optional<Data::TypeMap::MaintenanceRes>&)>;
    using MaintenanceCallback = std::function<void(const Data::TypeMap::MaintenanceRes::ServerState&)>;

    std::function<bool()> serviceEnded;
    // A newer client announced to the login (the store dialog) or to a running game.
    std::function<void()> newClientAtLogin;
    std::function<void()> newClientDuringPlay;
    // Newer master data or content: the download-required dialog.
    std::function<void()> newResources;
    // After the local logout has forgotten the session identity.
    std::function<void()> loggedOut;

    std::function<void(std::function<void()> onSuccess, std::function<void()> onFailure,
                       AgreementCallback onUpdateAgreement)>
        requestLogin;
    std::function<void(PermissionCallback onPermission, MaintenanceCallback onMaintenance)>
        requestMaintenance;
    std::function<void(std::function<void()> onEnd)> notifyLogout;
    // With a target the body goes to its file, and onSuccess is handed no bytes.
    std::function<void(std::string url, std::optional<Http::DownloadTarget> target, BodyCallback onSuccess,
                       ProgressCallback onProgress, CancelAction onError)>
        downloadByCdn;

    static NetworkLinks& Current() { return Engine::Session::Current().Get<NetworkLinks>(); }

    // The composition root's set-up, run once the wrapper is made in a session, so that every binding
    // (these links among them) exists before the first server call. The root registers it as its library
    // loads: the wrapper lies below it and cannot name it.
    using SetUp = void (*)();
    static SetUp& RegisteredSetUp() {
        static SetUp setUp = nullptr;
        return setUp;
    }
};

}  // namespace Brevant::Core::Manager
