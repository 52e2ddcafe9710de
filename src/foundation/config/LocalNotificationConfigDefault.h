/*
 * Supplies a fixed upper limit of 64 as the default for local notifications.
 */
#pragma once

#include "foundation/config/ILocalNotificationConfig.h"

namespace Solvane::LocalNotification {

class LocalNotificationConfigDefault : public ILocalNotificationConfig {
public:
    std::int32_t GetNotificationUpperLimit() override { return 64; }
};

}  // namespace Solvane::LocalNotification
