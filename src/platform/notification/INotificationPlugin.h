#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// The maker's local-notification plugin, one operation per static method of its native bridge class
// (the names are the native ones). Notices are handed over as JSON: one object whose member
// "localNotifications" is an array of notices, each with the members "id", "title", "body", "sound",
// "action", "s_icon", "l_icon", "time" (Unix seconds), "repeat", "start" and "end". A call the device
// refuses throws NativeCallFailure.
class INotificationPlugin {
public:
    virtual ~INotificationPlugin() = default;

    virtual void init(std::int32_t upperLimit) = 0;
    virtual void setLocalNotification(const std::string& json) = 0;
    virtual void removeLocalNotification(const std::string& notificationId) = 0;
    virtual void removeAllLocalNotifications() = 0;
};

}  // namespace Platform
