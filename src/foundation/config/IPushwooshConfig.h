#pragma once

#include <string>

namespace Solvane::SolvanePushwoosh {

// The remote push service's settings and what the app does with its answers.
class IPushwooshConfig {
public:
    virtual ~IPushwooshConfig() = default;

    virtual std::string GetAppCode() = 0;
    virtual std::string GetGcmProjectNumber() = 0;
    virtual void OnRegisteredForPushNotifications(const std::string& token) = 0;
    virtual void OnFailedToRegisteredForPushNotifications(const std::string& error) = 0;
    virtual void OnPushNotificationsReceived(const std::string& payload) = 0;
};

}  // namespace Solvane::SolvanePushwoosh
