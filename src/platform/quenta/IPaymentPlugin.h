#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/quenta/NativeAnswer.h"

namespace QuentaGameLib {

// The native half of the payment and account service, one operation per native method (the names are
// the native ones). Answers that the native side gives as JSON stay JSON text here; the facades read
// them. A refused synchronous call throws PaymentFailure; an asynchronous one answers through its
// NativeAnswer, later, on the main thread.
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

    // payload: the device's facts as a JSON object.
    virtual void authorize(const std::string& payload, NativeAnswer answer) = 0;
    virtual void updateUserToken(NativeAnswer answer) = 0;
    // {"x_uid"}; empty while the service has none for the account yet.
    virtual void queryXuid(NativeAnswer answer) = 0;
    // {"migration_code"}; renew other than 0 replaces the account's code with a new one.
    virtual void requestMigrationCode(std::int32_t renew, NativeAnswer answer) = 0;
    virtual void registerMigrationPassword(const std::string& password, NativeAnswer answer) = 0;
    // {"migration_token", "src_uuid", "src_x_uid", "balance_charge_gem", "balance_free_gem"}.
    virtual void verifyMigrationCode(const std::string& code, const std::string& password,
                                     NativeAnswer answer) = 0;
    // result: the verification's answer as JSON.
    virtual void requestMigration(const std::string& result, NativeAnswer answer) = 0;
    // {"balance_charge_gem", "balance_free_gem"}.
    virtual void queryBalance(std::int32_t days, NativeAnswer answer) = 0;
    virtual void queryRefundBalance(NativeAnswer answer) = 0;

    // The keyword filter: the list is fetched once and then kept in the plugin's cache while it is on.
    virtual void queryKeywordList(NativeAnswer answer) = 0;
    virtual void setCacheEnabled(bool on) = 0;
    // Whether a feature of the app ("chat") is closed to this player.
    virtual bool isRestricted(const std::string& name) = 0;
    // text: Base64 of the UTF-8 text; {"filter_status"}: 0 forbidden, 1 doubtful, 2 fine.
    virtual void filterWithBase64EncodedString(const std::string& text, NativeAnswer answer) = 0;
};

}  // namespace QuentaGameLib
