#pragma once

#include <string>

#include "foundation/bridges/notification/LocalNotificationData.h"

namespace Solvane::LocalNotification {

// The calls into the maker's local-notification plugin. A call the device refuses throws the plugin's
// NativeCallFailure to the caller.
class LocalNotificationAndroid {
public:
    // Hands the plugin the bound configuration's upper limit.
    static void Init();
    // A notice without a title or body gets a single space there, which the device needs to show it;
    // the notices then go to the plugin as one JSON text.
    static void SetLocalNotification(LocalNotificationData data);
    static void RemoveLocalNotification(const std::string& notificationId);
    static void RemoveAllLocalNotifications();
};

}  // namespace Solvane::LocalNotification
