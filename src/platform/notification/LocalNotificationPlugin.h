#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/NativeCall.h"
#include "platform/notification/INotificationPlugin.h"

namespace Platform {

// The local stand-in of the local-notification plugin: it shows nothing and keeps the notices that are
// pending, by id, as the device would (a notice handed over again under the same id replaces the first).
// Tests read back every call with its exact JSON text and make the next call of a method fail.
class LocalNotificationPlugin : public INotificationPlugin {
public:
    void init(std::int32_t upperLimit) override;
    // A text that is not the notification JSON throws NativeCallFailure, as the plugin's parser refuses it.
    void setLocalNotification(const std::string& json) override;
    void removeLocalNotification(const std::string& notificationId) override;
    void removeAllLocalNotifications() override;

    void FailNext(const std::string& method) { failures_.insert(method); }

    const std::vector<NativeCall>& Calls() const { return calls_; }
    // The limit the last init gave; none before init.
    std::optional<std::int32_t> UpperLimit() const { return upperLimit_; }
    const std::map<std::string, nlohmann::json>& Pending() const { return pending_; }

private:
    void record(const std::string& method, std::vector<std::string> arguments = {});

    std::vector<NativeCall> calls_;
    std::set<std::string> failures_;
    std::optional<std::int32_t> upperLimit_;
    std::map<std::string, nlohmann::json> pending_;
};

}  // namespace Platform
