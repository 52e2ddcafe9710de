#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/NativeCall.h"
#include "platform/push/IPushService.h"

namespace Platform {

// The local stand-in of the remote push service: it reaches no server. It keeps the app's code, whether
// the device is registered and the tags as the service would hold them (a tag set again takes the new
// value), and every call in order; each tag set is logged. Tests play the service's side: a token, a
// failed registration or an arriving notification goes to the listeners set at that moment.
class LocalPushService : public IPushService {
public:
    using TagValue = std::variant<std::int32_t, std::string>;

    void Initialize(const std::string& appCode, const std::string& senderNumber) override;
    void RegisterForPushNotifications() override;
    void UnregisterForPushNotifications() override;
    void SetListeners(PushListeners listeners) override { listeners_ = std::move(listeners); }
    void SetIntTag(const std::string& name, std::int32_t value) override;
    void SetStringTag(const std::string& name, const std::string& value) override;

    void DeliverToken(const std::string& token) const;
    void DeliverRegistrationFailure(const std::string& error) const;
    void DeliverNotification(const std::string& payload) const;

    const std::vector<NativeCall>& Calls() const { return calls_; }
    const std::map<std::string, TagValue>& Tags() const { return tags_; }
    const std::string& AppCode() const { return appCode_; }
    const std::string& SenderNumber() const { return senderNumber_; }
    bool IsRegistered() const { return registered_; }

private:
    static void announceTag(const std::string& name, const std::string& value);

    std::vector<NativeCall> calls_;
    std::map<std::string, TagValue> tags_;
    PushListeners listeners_;
    std::string appCode_;
    std::string senderNumber_;
    bool registered_ = false;
};

}  // namespace Platform
