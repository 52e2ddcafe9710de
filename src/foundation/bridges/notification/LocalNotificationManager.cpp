/*
 * Readies the notification plugin when the component is created and then forwards each request to
 * LocalNotificationAndroid, keeping no list of notices itself.
 */
#include "foundation/bridges/notification/LocalNotificationManager.h"

#include <utility>

#include "foundation/bridges/notification/LocalNotificationAndroid.h"

namespace Solvane::LocalNotification {

void LocalNotificationManager::OnCreate() {
    SingletonComponent::OnCreate();
    // Init resolves ILocalNotificationConfig, so that has to be bound before this component is
    // created.
    LocalNotificationAndroid::Init();
}

void LocalNotificationManager::SetLocalNotification(LocalNotificationData data) {
    LocalNotificationAndroid::SetLocalNotification(std::move(data));
}

void LocalNotificationManager::RemoveLocalNotification(const std::string& notificationId) {
    LocalNotificationAndroid::RemoveLocalNotification(notificationId);
}

void LocalNotificationManager::RemoveAllLocalNotifications() {
    LocalNotificationAndroid::RemoveAllLocalNotifications();
}

}  // namespace Solvane::LocalNotification
