#pragma once

#include <functional>
#include <optional>

#include "network/NetworkLinks.h"
#include "network/wrapper/MaintenanceRes.h"
#include "player/prefs/RedirectCache.h"

namespace Brevant::Core::Manager {

// What the request wrapper's calls mean to the application: the dialogs of a version-up, the login with
// the status document, its terms and maintenance, the logout notice and the content network's token
// downloads. Bound into the wrapper's links by the composition root. Main thread.
class NetworkReactions {
public:
    using PermissionCallback = NetworkLinks::PermissionCallback;
    using MaintenanceCallback = NetworkLinks::MaintenanceCallback;
    using AgreementCallback = NetworkLinks::AgreementCallback;
    using Bytes = NetworkLinks::Bytes;

    static void Bind(NetworkLinks& links);

    // The store-review redirects counted since the last status document that let a login go on; none
    // when there were none.
    static const std::optional<App::ClientData::Prefs::RedirectCache>& RedirectCount();

private:
    static void requestLogin(std::function<void()> onSuccess, std::function<void()> onFailure,
                             AgreementCallback onUpdateAgreement);
    static void requestMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance);
    static void fetchMaintenance(PermissionCallback onPermission, MaintenanceCallback onMaintenance,
                                 std::function<void()> onRedirect);
    static void readMaintenance(const Bytes& body, const PermissionCallback& onPermission,
                                const MaintenanceCallback& onMaintenance,
                                const std::function<void()>& onRedirect);
    // Counts a redirect in memory; the count is stored once a status document lets a login go on.
    static void countRedirect();
    static void storeRedirectCount();
    static void notifyLogout(std::function<void()> onEnd);
};

}  // namespace Brevant::Core::Manager
