/*
 * Registers the device at the push service with the app code and project number of the bound
 * IPushwooshConfig, and routes the service's three kinds of answer back to that same config.
 * Register resolves the config, so it must be bound first; Unregister does not need it.
 */
#include "foundation/bridges/push/SolvanePushwoosh.h"

#include <memory>

#include "foundation/config/IPushwooshConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "platform/push/PushService.h"

namespace Solvane::SolvanePushwoosh {

void SolvanePushwoosh::Register() {
    const std::shared_ptr<IPushwooshConfig> config = Common::DefaultContainer::Resolve<IPushwooshConfig>();
    Platform::IPushService& service = Platform::PushService::Get();
    service.Initialize(config->GetAppCode(), config->GetGcmProjectNumber());
    service.RegisterForPushNotifications();
    // Each callback captures the shared pointer by value, which keeps the config alive for as long
    // as the service holds the listeners.
    service.SetListeners({
        [config](const std::string& token) { config->OnRegisteredForPushNotifications(token); },
        [config](const std::string& error) { config->OnFailedToRegisteredForPushNotifications(error); },
        [config](const std::string& payload) { config->OnPushNotificationsReceived(payload); },
    });
}

void SolvanePushwoosh::Unregister() {
    Platform::PushService::Get().UnregisterForPushNotifications();
}

}  // namespace Solvane::SolvanePushwoosh
