#pragma once

#include <map>
#include <string>

#include "platform/quenta/IPaymentPlugin.h"
#include "platform/quenta/PaymentError.h"

namespace QuentaGameLib {

// The local stand-in of the service's native half. The device account's uuid is derived from the app
// id and the device's identifier (setting "device.unique_identifier"), so it is the same on every run;
// a signature is the Base64 of HMAC-SHA256 of the data under the setting "quenta.sign_secret", which
// the local game server checks with the same secret. Tests script failures: InjectFailure makes the
// next call of a named operation fail with a code, and getError then reports the given level.
class LocalPaymentPlugin : public IPaymentPlugin {
public:
    void initializePayment(const std::string& appId, const std::string& appSecret,
                           const std::map<std::string, std::string>& config) override;
    // Empty until initialised.
    std::string getUuid() override;
    bool isAuthorized() override { return authorized_; }
    void resetAuthorization() override;
    std::string sign(const std::string& data) override;
    bool isDeviceChanged() override { return deviceChanged_; }
    // A code never injected reports level Error.
    std::string getError(std::int32_t code) override;

    // operation is the native name ("sign", "getUuid", "initializePayment", ...).
    void InjectFailure(const std::string& operation, std::int32_t code, ErrorLevel level);
    void SetDeviceChanged(bool changed) { deviceChanged_ = changed; }

private:
    void failIfInjected(const std::string& operation);

    std::string uuid_;
    bool authorized_ = false;
    bool deviceChanged_ = false;
    std::map<std::string, std::int32_t> pendingFailures_;
    std::map<std::int32_t, ErrorLevel> levels_;
};

}  // namespace QuentaGameLib
