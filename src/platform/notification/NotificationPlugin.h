#pragma once

#include "platform/ServiceSlot.h"
#include "platform/notification/INotificationPlugin.h"
#include "platform/notification/LocalNotificationPlugin.h"

namespace Platform {

using NotificationPlugin = ServiceSlot<INotificationPlugin, LocalNotificationPlugin>;

}  // namespace Platform
