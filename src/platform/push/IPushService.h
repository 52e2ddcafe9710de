#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

// What the remote push service tells the app: the device token after a registration, the reason a
// registration failed, and the payload of a notification that arrived.
struct PushListeners {
    std::function<void(const std::string& token)> onRegistered;
    std::function<void(const std::string& error)> onFailedToRegister;
    std::function<void(const std::string& payload)> onNotificationReceived;
};

// The outside remote push service. The device registers under the app's code and sender number; tags
// on the device let the server side choose whom a push reaches.
class IPushService {
public:
    virtual ~IPushService() = default;

    virtual void Initialize(const std::string& appCode, const std::string& senderNumber) = 0;
    virtual void RegisterForPushNotifications() = 0;
    virtual void UnregisterForPushNotifications() = 0;
    // Replaces the listeners set before.
    virtual void SetListeners(PushListeners listeners) = 0;
    virtual void SetIntTag(const std::string& name, std::int32_t value) = 0;
    virtual void SetStringTag(const std::string& name, const std::string& value) = 0;
};

}  // namespace Platform
