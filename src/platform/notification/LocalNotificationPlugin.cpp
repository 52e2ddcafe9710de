/*
 * Calls are logged, or refused once by script, before they touch the pending notices or the limit.
 * The limit is only stored; adding notices does not check it.
 */
#include "platform/notification/LocalNotificationPlugin.h"

#include <utility>

#include "platform/NativeCallFailure.h"

namespace Platform {

void LocalNotificationPlugin::record(const std::string& method, std::vector<std::string> arguments) {
    if (failures_.erase(method) > 0) {
        throw NativeCallFailure(method, "the plugin refused the call");
    }
    calls_.push_back({method, std::move(arguments)});
}

void LocalNotificationPlugin::init(std::int32_t upperLimit) {
    record("init", {std::to_string(upperLimit)});
    upperLimit_ = upperLimit;
}

void LocalNotificationPlugin::setLocalNotification(const std::string& json) {
    record("setLocalNotification", {json});
    // With exceptions turned off, bad text parses to a discarded value that is not an object, so
    // it ends in the same NativeCallFailure as JSON of the wrong shape. The call is already
    // recorded by then.
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object() || !data.contains("localNotifications") || !data["localNotifications"].is_array()) {
        throw NativeCallFailure("setLocalNotification", "not a notification list");
    }
    for (const nlohmann::json& notice : data["localNotifications"]) {
        if (!notice.is_object() || !notice.contains("id") || !notice["id"].is_string()) {
            // Notices ahead of the faulty one have already been stored and stay pending.
            throw NativeCallFailure("setLocalNotification", "a notice without an id");
        }
        pending_[notice["id"].get<std::string>()] = notice;
    }
}

void LocalNotificationPlugin::removeLocalNotification(const std::string& notificationId) {
    record("removeLocalNotification", {notificationId});
    pending_.erase(notificationId);
}

void LocalNotificationPlugin::removeAllLocalNotifications() {
    record("removeAllLocalNotifications");
    pending_.clear();
}

}  // namespace Platform
