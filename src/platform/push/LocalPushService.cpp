/*
 * Stands in for a push service by recording calls: the setters append to one ordered call log and
 * update the state that the accessors return. Nothing comes back on its own; the Deliver methods
 * play the service's side and hand their argument straight to a listener.
 */
#include "platform/push/LocalPushService.h"

#include "engine/core/Log.h"

namespace Platform {

void LocalPushService::Initialize(const std::string& appCode, const std::string& senderNumber) {
    calls_.push_back({"Initialize", {appCode, senderNumber}});
    appCode_ = appCode;
    senderNumber_ = senderNumber;
}

// Only the flag changes here and no token follows, so a test that expects one calls DeliverToken
// itself.
void LocalPushService::RegisterForPushNotifications() {
    calls_.push_back({"RegisterForPushNotifications", {}});
    registered_ = true;
}

void LocalPushService::UnregisterForPushNotifications() {
    calls_.push_back({"UnregisterForPushNotifications", {}});
    registered_ = false;
}

void LocalPushService::SetIntTag(const std::string& name, std::int32_t value) {
    calls_.push_back({"SetIntTag", {name, std::to_string(value)}});
    // The tag keeps its type: 7 is stored as an integer, though the call log and the run's log
    // show it as "7".
    tags_[name] = value;
    announceTag(name, std::to_string(value));
}

void LocalPushService::SetStringTag(const std::string& name, const std::string& value) {
    calls_.push_back({"SetStringTag", {name, value}});
    tags_[name] = value;
    announceTag(name, value);
}

// The run's log is the only place a person watching a local run sees what the service would hold.
void LocalPushService::announceTag(const std::string& name, const std::string& value) {
    Engine::Log::Info("Push tag " + name + " = " + value);
}

void LocalPushService::DeliverToken(const std::string& token) const {
    // A listener that was never set is skipped, and the registered flag isn't consulted.
    if (listeners_.onRegistered) {
        listeners_.onRegistered(token);
    }
}

void LocalPushService::DeliverRegistrationFailure(const std::string& error) const {
    if (listeners_.onFailedToRegister) {
        listeners_.onFailedToRegister(error);
    }
}

void LocalPushService::DeliverNotification(const std::string& payload) const {
    if (listeners_.onNotificationReceived) {
        listeners_.onNotificationReceived(payload);
    }
}

}  // namespace Platform
