#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/quenta/IPaymentPlugin.h"
#include "platform/quenta/PaymentError.h"

namespace QuentaGameLib {

// The class-wide facade of the payment and account service: the device account, request signing and
// the meaning of the service's error codes. Without an installed plugin it uses the local stand-in
// (LocalPaymentPlugin). Main thread only.
class Payment {
public:
    static void SetPlugin(std::shared_ptr<IPaymentPlugin> plugin);
    static IPaymentPlugin& Plugin();

    static void initialize(const std::string& appId, const std::string& appSecret,
                           const std::map<std::string, std::string>& config);
    // The device account's uuid; empty before the service has one.
    static std::string getUUID();
    static bool isAuthorized();
    static void resetAuthorization();
    // The service's signature of data.
    static std::string sign(const std::string& data);
    static bool isDeviceChanged();
    static PaymentError getError(std::int32_t code);
};

}  // namespace QuentaGameLib
