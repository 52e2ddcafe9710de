#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace QuentaGameLib {

// The native half of the payment and account service, one operation per native method (the names are
// the native ones). Answers that the native side gives as JSON stay JSON text here; the Payment facade
// reads them. A refused call throws PaymentFailure.
class IPaymentPlugin {
public:
    virtual ~IPaymentPlugin() = default;

    virtual void initializePayment(const std::string& appId, const std::string& appSecret,
                                   const std::map<std::string, std::string>& config) = 0;
    virtual std::string getUuid() = 0;
    virtual bool isAuthorized() = 0;
    virtual void resetAuthorization() = 0;
    virtual std::string sign(const std::string& data) = 0;
    virtual bool isDeviceChanged() = 0;
    // JSON with "error_code" and "error_level".
    virtual std::string getError(std::int32_t code) = 0;
};

}  // namespace QuentaGameLib
