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

    // Purchases. birthDay: "yyyy-MM-dd".
    virtual void registerAge(bool isMinor, const std::string& birthDay, NativeAnswer answer) = 0;
    // {"age_group"}: 0 none registered, 1 and 2 minors, 3 adult.
    virtual void verifyAge(NativeAnswer answer) = 0;
    // {"products": [...]}.
    virtual void queryProductList(NativeAnswer answer) = 0;
    // product: {"product_id"}; answers the order, with "need_caution" when the buyer must be warned.
    virtual void queryOrder(const std::string& product, NativeAnswer answer) = 0;
    // order: the order's JSON as queryOrder answered it.
    virtual void submit(const std::string& order, NativeAnswer answer) = 0;
    // An order that was paid but not completed.
    virtual void queryUnfinishedOrder(NativeAnswer answer) = 0;
    // Completes every order that was paid but not completed.
    virtual void restorePurchaseTransaction(NativeAnswer answer) = 0;
    // {"has_next", "transactions": [...]}.
    virtual void queryHistory(std::int32_t offset, std::int32_t limit, NativeAnswer answer) = 0;
    // product: the product's JSON; {"displayAlert"}.
    virtual void queryPurchaseAlert(const std::string& product, NativeAnswer answer) = 0;
    // {"purchaseAlert", "thresholdAmount"}.
    virtual void queryPurchaseAlertSetting(NativeAnswer answer) = 0;
    // setting: {"purchaseAlert", "thresholdAmount"}.
    virtual void updatePurchaseAlertSetting(const std::string& setting, NativeAnswer answer) = 0;
    // {"tickets": [...]}.
    virtual void queryTicketStatus(NativeAnswer answer) = 0;

    // The keyword filter: the list is fetched once and then kept in the plugin's cache while it is on.
    virtual void queryKeywordList(NativeAnswer answer) = 0;
    virtual void setCacheEnabled(bool on) = 0;
    // Whether a feature of the app ("chat") is closed to this player.
    virtual bool isRestricted(const std::string& name) = 0;
    // text: Base64 of the UTF-8 text; {"filter_status"}: 0 forbidden, 1 doubtful, 2 fine.
    virtual void filterWithBase64EncodedString(const std::string& text, NativeAnswer answer) = 0;
};

}  // namespace QuentaGameLib
