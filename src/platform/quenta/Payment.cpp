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

PaymentAnswer::OnRecord balance(std::function<void(const Balance&)> onSuccess) {
    return [onSuccess = std::move(onSuccess)](const nlohmann::json& record) {
        if (onSuccess) {
            onSuccess(Balance::FromJson(record));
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
        days, PaymentAnswer::For("queryBalance", balance(std::move(onSuccess)), std::move(onFailure)));
}

void Payment::queryRefundBalance(std::function<void(const Balance&)> onSuccess, OnFailure onFailure) {
    Plugin().queryRefundBalance(
        PaymentAnswer::For("queryRefundBalance", balance(std::move(onSuccess)), std::move(onFailure)));
}

}  // namespace QuentaGameLib
