/*
 * Prepares notices for the notification plugin and passes cancellations on by id. Init hands over
 * the configured limit; SetLocalNotification fills blank texts and then sends the whole list as
 * JSON.
 */
#include "foundation/bridges/notification/LocalNotificationAndroid.h"

#include "foundation/config/ILocalNotificationConfig.h"
#include "foundation/data/JsonUtilityEx.h"
#include "foundation/locator/DefaultContainer.h"
#include "platform/notification/NotificationPlugin.h"

namespace Solvane::LocalNotification {
namespace {

// Treats an unset text and an empty one alike; a text with any character in it stays untouched.
void fillBlank(std::optional<std::string>& text) {
    if (!text || text->empty()) {
        text = " ";
    }
}

}  // namespace

void LocalNotificationAndroid::Init() {
    // Needs a bound ILocalNotificationConfig: Resolve throws std::out_of_range when there is none.
    const auto config = Common::DefaultContainer::Resolve<ILocalNotificationConfig>();
    Platform::NotificationPlugin::Get().init(config->GetNotificationUpperLimit());
}

// Takes the list by value, so the blanks are filled in this copy and not in a list the caller
// keeps.
void LocalNotificationAndroid::SetLocalNotification(LocalNotificationData data) {
    for (LocalNotificationInfo& info : data.localNotifications) {
        fillBlank(info.title);
        fillBlank(info.body);
    }
    Platform::NotificationPlugin::Get().setLocalNotification(
        Brevant::Extensions::JsonUtilityEx::ToJson(data));
}

void LocalNotificationAndroid::RemoveLocalNotification(const std::string& notificationId) {
    Platform::NotificationPlugin::Get().removeLocalNotification(notificationId);
}

void LocalNotificationAndroid::RemoveAllLocalNotifications() {
    Platform::NotificationPlugin::Get().removeAllLocalNotifications();
}

}  // namespace Solvane::LocalNotification
