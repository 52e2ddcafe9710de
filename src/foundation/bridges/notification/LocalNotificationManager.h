#pragma once

#include <string>

#include "foundation/bridges/notification/LocalNotificationData.h"
#include "foundation/locator/SingletonComponent.h"

namespace Solvane::LocalNotification {

// The entry the game schedules and cancels local notices through. Creating it readies the plugin.
class LocalNotificationManager : public Common::SingletonComponent<LocalNotificationManager> {
public:
    void SetLocalNotification(LocalNotificationData data);
    void RemoveLocalNotification(const std::string& notificationId);
    void RemoveAllLocalNotifications();

protected:
    void OnCreate() override;
};

}  // namespace Solvane::LocalNotification
