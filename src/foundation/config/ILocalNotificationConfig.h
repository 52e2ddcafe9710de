#pragma once

#include <cstdint>

namespace Solvane::LocalNotification {

class ILocalNotificationConfig {
public:
    virtual ~ILocalNotificationConfig() = default;
    // How many notices the device keeps pending for the app.
    virtual std::int32_t GetNotificationUpperLimit() = 0;
};

}  // namespace Solvane::LocalNotification
