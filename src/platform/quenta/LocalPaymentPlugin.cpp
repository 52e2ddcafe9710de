#include "platform/quenta/LocalPaymentPlugin.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>

#include "engine/Settings.h"
#include "platform/quenta/PaymentFailure.h"

namespace QuentaGameLib {
namespace {

// A version-4-shaped uuid made from the SHA-256 of the seed.
std::string uuidFrom(const std::string& seed) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(seed.data(), seed.size(), digest.data(), &length, EVP_sha256(), nullptr);
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x40);
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", digest[static_cast<std::size_t>(i)]);
        text += pair;
    }
    return text;
}

}  // namespace

void LocalPaymentPlugin::initializePayment(const std::string& appId, const std::string& /*appSecret*/,
                                           const std::map<std::string, std::string>& /*config*/) {
    failIfInjected("initializePayment");
    uuid_ = uuidFrom("uuid:" + appId + ":" + Engine::Settings::GetOr("device.unique_identifier", ""));
}

std::string LocalPaymentPlugin::getUuid() {
    failIfInjected("getUuid");
    return uuid_;
}

void LocalPaymentPlugin::resetAuthorization() {
    failIfInjected("resetAuthorization");
    authorized_ = false;
}

std::string LocalPaymentPlugin::sign(const std::string& data) {
    failIfInjected("sign");
    const std::string secret = Engine::Settings::Get("quenta.sign_secret");
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac.data(), &length);
    std::string text(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), mac.data(), static_cast<int>(length));
    return text;
}

std::string LocalPaymentPlugin::getError(std::int32_t code) {
    auto found = levels_.find(code);
    const ErrorLevel level = found == levels_.end() ? ErrorLevel::Error : found->second;
    // The native side sends its numbers as text.
    return nlohmann::json{{"error_code", std::to_string(code)},
                          {"error_level", std::to_string(static_cast<int>(level))}}
        .dump();
}

void LocalPaymentPlugin::InjectFailure(const std::string& operation, std::int32_t code, ErrorLevel level) {
    pendingFailures_[operation] = code;
    levels_[code] = level;
}

void LocalPaymentPlugin::failIfInjected(const std::string& operation) {
    auto found = pendingFailures_.find(operation);
    if (found == pendingFailures_.end()) {
        return;
    }
    const std::int32_t code = found->second;
    pendingFailures_.erase(found);
    throw PaymentFailure(code, "injected failure of " + operation);
}

}  // namespace QuentaGameLib
