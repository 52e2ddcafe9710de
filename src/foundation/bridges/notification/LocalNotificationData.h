#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"

namespace Solvane::LocalNotification {

// One notice for the device to show at a given time. Texts that are not set travel as null.
struct LocalNotificationInfo {
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::optional<std::string> sound;
    std::optional<std::string> action;
    std::optional<std::string> s_icon;  // small icon name
    std::optional<std::string> l_icon;  // large icon name
    std::int64_t time = 0;              // when to show it, Unix seconds
    std::optional<std::string> repeat;
    std::int64_t start = 0;
    std::int64_t end = 0;

    SOLVANE_RECORD(LocalNotificationInfo, id, title, body, sound, action, s_icon, l_icon, time, repeat, start,
                   end)
};

struct LocalNotificationData {
    std::vector<LocalNotificationInfo> localNotifications;

    SOLVANE_RECORD(LocalNotificationData, localNotifications)
};

}  // namespace Solvane::LocalNotification
