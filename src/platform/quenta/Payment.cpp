#include "platform/quenta/Payment.h"

#include <optional>
#include <utility>

#include "engine/core/Session.h"
#include "platform/quenta/AnswerJson.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/QGLLog.h"

namespace QuentaGameLib {
namespace {

struct InstalledPlugin {
    std::shared_ptr<IPaymentPlugin> plugin;
};

std::shared_ptr<IPaymentPlugin>& installed() {
    return Engine::Session::Current().Get<InstalledPlugin>().plugin;
}

PaymentAnswer::OnRecord done(Payment::OnDone onSuccess) {
    return [onSuccess = std::move(onSuccess)](const nlohmann::json&) {
        if (onSuccess) {
            onSuccess();
        }
    };
}

PaymentAnswer::OnRecord text(const char* key, Payment::OnText onSuccess) {
    return [key, onSuccess = std::move(onSuccess)](const nlohmann::json& record) {
        if (onSuccess) {
            onSuccess(AnswerJson::Text(record, key));
        }
    };
}

// The record of the answer read by the type's reader.
template <class Record, auto read>
PaymentAnswer::OnRecord reading(std::function<void(const Record&)> onSuccess) {
    return [onSuccess = std::move(onSuccess)](const nlohmann::json& record) {
        if (onSuccess) {
            onSuccess(read(record));
        }
    };
}

void queryXuidWithRetries(std::int32_t retriesLeft, Payment::OnText onSuccess, Payment::OnFailure onFailure) {
    auto again = [retriesLeft, onSuccess, onFailure](std::int32_t code, const std::string& description) {
        if (retriesLeft > 0) {
            queryXuidWithRetries(retriesLeft - 1, onSuccess, onFailure);
        } else {
            PaymentAnswer::Fail(onFailure, code, description);
        }
    };
    Payment::queryXuid(
        [onSuccess, again](const std::string& xuid) {
            if (xuid.empty()) {
                again(Payment::XuidRetryLimit, "no x_uid within the retries");
            } else if (onSuccess) {
                onSuccess(xuid);
            }
        },
        again);
}

}  // namespace

void Payment::SetPlugin(std::shared_ptr<IPaymentPlugin> plugin) {
    installed() = std::move(plugin);
}

IPaymentPlugin& Payment::Plugin() {
    if (!installed()) {
        installed() = std::make_shared<LocalPaymentPlugin>();
    }
    return *installed();
}

void Payment::initialize(const std::string& appId, const std::string& appSecret,
                         const std::map<std::string, std::string>& config) {
    QGLLog::Call("initializePayment");
    Plugin().initializePayment(appId, appSecret, config);
}

std::string Payment::getUUID() {
    return Plugin().getUuid();
}
bool Payment::isAuthorized() {
    return Plugin().isAuthorized();
}
void Payment::resetAuthorization() {
    QGLLog::Call("resetAuthorization");
    Plugin().resetAuthorization();
}
std::string Payment::sign(const std::string& data) {
    return Plugin().sign(data);
}
bool Payment::isDeviceChanged() {
    return Plugin().isDeviceChanged();
}

PaymentError Payment::getError(std::int32_t code) {
    // An answer that cannot be read must not make a failure pass as information.
    std::optional<nlohmann::json> answer = AnswerJson::Parse(Plugin().getError(code));
    if (!answer) {
        return PaymentError{code, ErrorLevelType::Error};
    }
    return PaymentError{AnswerJson::Integer(*answer, "error_code"),
                        static_cast<ErrorLevelType>(AnswerJson::Integer(*answer, "error_level"))};
}

void Payment::authorize(const std::string& payload, OnDone onSuccess, OnFailure onFailure) {
    Plugin().authorize(payload,
                       PaymentAnswer::For("authorize", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::updateUserToken(OnDone onSuccess, OnFailure onFailure) {
    Plugin().updateUserToken(
        PaymentAnswer::For("updateUserToken", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryXuid(OnText onSuccess, OnFailure onFailure) {
    Plugin().queryXuid(
        PaymentAnswer::For("queryXuid", text("x_uid", std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryXUserIdWithRetry(std::int32_t retryCount, OnText onSuccess, OnFailure onFailure) {
    queryXuidWithRetries(retryCount, std::move(onSuccess), std::move(onFailure));
}

void Payment::requestMigrationCode(std::int32_t renew, OnText onSuccess, OnFailure onFailure) {
    Plugin().requestMigrationCode(
        renew, PaymentAnswer::For("requestMigrationCode", text("migration_code", std::move(onSuccess)),
                                  std::move(onFailure)));
}

void Payment::registerMigrationPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure) {
    Plugin().registerMigrationPassword(
        password,
        PaymentAnswer::For("registerMigrationPassword", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::verifyMigrationCode(const std::string& code, const std::string& password,
                                  std::function<void(const MigrationCodeVerifyResult&)> onSuccess,
                                  OnFailure onFailure) {
    auto verified = [onSuccess = std::move(onSuccess)](const nlohmann::json& record) {
        if (onSuccess) {
            onSuccess(MigrationCodeVerifyResult::FromJson(record));
        }
    };
    Plugin().verifyMigrationCode(
        code, password, PaymentAnswer::For("verifyMigrationCode", std::move(verified), std::move(onFailure)));
}

void Payment::requestMigration(const MigrationCodeVerifyResult& result, OnDone onSuccess,
                               OnFailure onFailure) {
    Plugin().requestMigration(
        result.ToJson(),
        PaymentAnswer::For("requestMigration", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryBalance(std::int32_t days, std::function<void(const Balance&)> onSuccess,
                           OnFailure onFailure) {
    Plugin().queryBalance(
        days, PaymentAnswer::For("queryBalance", reading<Balance, &Balance::FromJson>(std::move(onSuccess)),
                                 std::move(onFailure)));
}

void Payment::queryRefundBalance(std::function<void(const Balance&)> onSuccess, OnFailure onFailure) {
    Plugin().queryRefundBalance(PaymentAnswer::For("queryRefundBalance",
                                                   reading<Balance, &Balance::FromJson>(std::move(onSuccess)),
                                                   std::move(onFailure)));
}

void Payment::registerAge(bool isMinor, const std::string& birthDay, OnDone onSuccess, OnFailure onFailure) {
    Plugin().registerAge(isMinor, birthDay,
                         PaymentAnswer::For("registerAge", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::verifyAge(std::function<void(const AgeVerification&)> onSuccess, OnFailure onFailure) {
    Plugin().verifyAge(PaymentAnswer::For(
        "verifyAge", reading<AgeVerification, &AgeVerification::FromJson>(std::move(onSuccess)),
        std::move(onFailure)));
}

void Payment::queryProductList(std::function<void(const ProductList&)> onSuccess, OnFailure onFailure) {
    Plugin().queryProductList(PaymentAnswer::For(
        "queryProductList", reading<ProductList, &ProductList::FromJson>(std::move(onSuccess)),
        std::move(onFailure)));
}

void Payment::queryOrder(const std::string& productId, OnOrder onSuccess, OnFailure onFailure,
                         OnOrder onSuccessNeedCaution) {
    auto opened = [onSuccess = std::move(onSuccess),
                   onSuccessNeedCaution = std::move(onSuccessNeedCaution)](const nlohmann::json& record) {
        const OnOrder& deliver = AnswerJson::Flag(record, "need_caution") && onSuccessNeedCaution
                                     ? onSuccessNeedCaution
                                     : onSuccess;
        if (deliver) {
            deliver(Order::FromJson(record));
        }
    };
    Plugin().queryOrder(nlohmann::json{{"product_id", productId}}.dump(),
                        PaymentAnswer::For("queryOrder", std::move(opened), std::move(onFailure)));
}

void Payment::submit(const Order& order, OnDone onSuccess, OnFailure onFailure) {
    Plugin().submit(order.ToJson(),
                    PaymentAnswer::For("submit", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryUnfinishedOrder(OnOrder onSuccess, OnFailure onFailure) {
    Plugin().queryUnfinishedOrder(PaymentAnswer::For("queryUnfinishedOrder",
                                                     reading<Order, &Order::FromJson>(std::move(onSuccess)),
                                                     std::move(onFailure)));
}

void Payment::restoreOrder(OnDone onSuccess, OnFailure onFailure) {
    Plugin().restorePurchaseTransaction(
        PaymentAnswer::For("restorePurchaseTransaction", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryTransactionHistory(std::int32_t offset, std::int32_t limit,
                                      std::function<void(const TransactionHistory&)> onSuccess,
                                      OnFailure onFailure) {
    Plugin().queryHistory(
        offset, limit,
        PaymentAnswer::For("queryHistory",
                           reading<TransactionHistory, &TransactionHistory::FromJson>(std::move(onSuccess)),
                           std::move(onFailure)));
}

void Payment::queryPurchaseAlert(const Product& product, std::function<void(const PurchaseAlert&)> onSuccess,
                                 OnFailure onFailure) {
    Plugin().queryPurchaseAlert(
        product.ToJson(),
        PaymentAnswer::For("queryPurchaseAlert",
                           reading<PurchaseAlert, &PurchaseAlert::FromJson>(std::move(onSuccess)),
                           std::move(onFailure)));
}

void Payment::queryPurchaseAlertSetting(std::function<void(const PurchaseAlertSetting&)> onSuccess,
                                        OnFailure onFailure) {
    Plugin().queryPurchaseAlertSetting(PaymentAnswer::For(
        "queryPurchaseAlertSetting",
        reading<PurchaseAlertSetting, &PurchaseAlertSetting::FromJson>(std::move(onSuccess)),
        std::move(onFailure)));
}

void Payment::updatePurchaseAlertSetting(const PurchaseAlertSetting& setting, OnDone onSuccess,
                                         OnFailure onFailure) {
    Plugin().updatePurchaseAlertSetting(
        setting.ToJson(),
        PaymentAnswer::For("updatePurchaseAlertSetting", done(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryTicketStatus(std::function<void(const std::vector<Ticket>&)> onSuccess,
                                OnFailure onFailure) {
    Plugin().queryTicketStatus(PaymentAnswer::For(
        "queryTicketStatus", reading<std::vector<Ticket>, &Ticket::ListFromJson>(std::move(onSuccess)),
        std::move(onFailure)));
}

}  // namespace QuentaGameLib
