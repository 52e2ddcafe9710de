#pragma once

#include "engine/core/Settings.h"
#include "foundation/config/IPushwooshConfig.h"

namespace Solvane::SolvanePushwoosh {

// The library's defaults: the build's default app code and sender number (settings
// "push.default_app_code" and "push.default_sender_number"); the service's answers are ignored.
class PushwooshConfigDefault : public IPushwooshConfig {
public:
    std::string GetAppCode() override { return Engine::Settings::Get("push.default_app_code"); }
    std::string GetGcmProjectNumber() override { return Engine::Settings::Get("push.default_sender_number"); }
    void OnRegisteredForPushNotifications(const std::string& /*token*/) override {}
    void OnFailedToRegisteredForPushNotifications(const std::string& /*error*/) override {}
    void OnPushNotificationsReceived(const std::string& /*payload*/) override {}
};

}  // namespace Solvane::SolvanePushwoosh
