#include "platform/quenta/Payment.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "platform/quenta/LocalPaymentPlugin.h"

namespace QuentaGameLib {
namespace {

std::shared_ptr<IPaymentPlugin>& installed() {
    static std::shared_ptr<IPaymentPlugin> plugin;
    return plugin;
}

// The service sends some numbers as text; those read as integers, and as 0 when they are not one.
std::int32_t readInteger(const nlohmann::json& answer, const char* key) {
    auto found = answer.find(key);
    if (found == answer.end()) {
        return 0;
    }
    if (found->is_number_integer()) {
        return found->get<std::int32_t>();
    }
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        std::int32_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    return 0;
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
    Plugin().initializePayment(appId, appSecret, config);
}

std::string Payment::getUUID() {
    return Plugin().getUuid();
}
bool Payment::isAuthorized() {
    return Plugin().isAuthorized();
}
void Payment::resetAuthorization() {
    Plugin().resetAuthorization();
}
std::string Payment::sign(const std::string& data) {
    return Plugin().sign(data);
}
bool Payment::isDeviceChanged() {
    return Plugin().isDeviceChanged();
}

PaymentError Payment::getError(std::int32_t code) {
    const nlohmann::json answer = nlohmann::json::parse(Plugin().getError(code));
    return PaymentError{readInteger(answer, "error_code"),
                        static_cast<ErrorLevel>(readInteger(answer, "error_level"))};
}

}  // namespace QuentaGameLib
