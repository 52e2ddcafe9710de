#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/quenta/AgeVerification.h"
#include "platform/quenta/Balance.h"
#include "platform/quenta/IPaymentPlugin.h"
#include "platform/quenta/MigrationCodeVerifyResult.h"
#include "platform/quenta/Order.h"
#include "platform/quenta/PaymentAnswer.h"
#include "platform/quenta/PaymentError.h"
#include "platform/quenta/Product.h"
#include "platform/quenta/ProductList.h"
#include "platform/quenta/PurchaseAlert.h"
#include "platform/quenta/PurchaseAlertSetting.h"
#include "platform/quenta/Ticket.h"
#include "platform/quenta/TransactionHistory.h"

namespace QuentaGameLib {

// The class-wide facade of the payment and account service: the device account, request signing, the
// meaning of the service's error codes, and the asynchronous operations, whose answers arrive later on
// the main thread: the record read from the service's JSON (numbers sent as text read as integers, 0
// when they are not one), or onFailure(code, description). Without an installed plugin it uses the local
// stand-in (LocalPaymentPlugin). Main thread only.
class Payment {
public:
    using OnFailure = PaymentAnswer::OnFailure;
    using OnDone = std::function<void()>;
    using OnText = std::function<void(const std::string& text)>;

    // The failure of queryXUserIdWithRetry when every try came back without an xuid.
    static constexpr std::int32_t XuidRetryLimit = 3000;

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

    static void authorize(const std::string& payload, OnDone onSuccess, OnFailure onFailure);
    static void updateUserToken(OnDone onSuccess, OnFailure onFailure);
    // onSuccess gets the xuid text, which is empty while the service has none for the account.
    static void queryXuid(OnText onSuccess, OnFailure onFailure);
    // queryXuid again, up to retryCount more times, while it fails or answers an empty xuid. The last
    // failure passes on; an xuid still empty after the last try fails with XuidRetryLimit.
    static void queryXUserIdWithRetry(std::int32_t retryCount, OnText onSuccess, OnFailure onFailure);
    // onSuccess gets the account's transfer code; renew other than 0 asks for a new one.
    static void requestMigrationCode(std::int32_t renew, OnText onSuccess, OnFailure onFailure);
    static void registerMigrationPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure);
    static void verifyMigrationCode(const std::string& code, const std::string& password,
                                    std::function<void(const MigrationCodeVerifyResult&)> onSuccess,
                                    OnFailure onFailure);
    // Moves the verified account to this device.
    static void requestMigration(const MigrationCodeVerifyResult& result, OnDone onSuccess,
                                 OnFailure onFailure);
    static void queryBalance(std::int32_t days, std::function<void(const Balance&)> onSuccess,
                             OnFailure onFailure);
    static void queryRefundBalance(std::function<void(const Balance&)> onSuccess, OnFailure onFailure);

    using OnOrder = std::function<void(const Order& order)>;

    // Purchases; each query answers exactly one of its callbacks, once.
    // birthDay: "yyyy-MM-dd".
    static void registerAge(bool isMinor, const std::string& birthDay, OnDone onSuccess, OnFailure onFailure);
    static void verifyAge(std::function<void(const AgeVerification&)> onSuccess, OnFailure onFailure);
    static void queryProductList(std::function<void(const ProductList&)> onSuccess, OnFailure onFailure);
    // Opens an order for the product. An order whose buyer must be warned goes to onSuccessNeedCaution,
    // or to onSuccess when that is not set.
    static void queryOrder(const std::string& productId, OnOrder onSuccess, OnFailure onFailure,
                           OnOrder onSuccessNeedCaution = {});
    // Completes the store purchase of the order, so that its jewels are granted.
    static void submit(const Order& order, OnDone onSuccess, OnFailure onFailure);
    // An order that was paid but not completed.
    static void queryUnfinishedOrder(OnOrder onSuccess, OnFailure onFailure);
    // Completes the orders that were paid but not completed.
    static void restoreOrder(OnDone onSuccess, OnFailure onFailure);
    // One page of the jewel history, newest first.
    static void queryTransactionHistory(std::int32_t offset, std::int32_t limit,
                                        std::function<void(const TransactionHistory&)> onSuccess,
                                        OnFailure onFailure);
    static void queryPurchaseAlert(const Product& product,
                                   std::function<void(const PurchaseAlert&)> onSuccess, OnFailure onFailure);
    static void queryPurchaseAlertSetting(std::function<void(const PurchaseAlertSetting&)> onSuccess,
                                          OnFailure onFailure);
    static void updatePurchaseAlertSetting(const PurchaseAlertSetting& setting, OnDone onSuccess,
                                           OnFailure onFailure);
    static void queryTicketStatus(std::function<void(const std::vector<Ticket>&)> onSuccess,
                                  OnFailure onFailure);
};

}  // namespace QuentaGameLib
